/*
 * Maps each screen identifier to the function that builds its scene, along with its kind and the
 * armatures to drop on leaving it. Callers look up a row with findScreen and run its process step
 * with the parameters of the switch.
 */
#include "Scene/Transition/ScreenTable.h"

#include "Scene/Battle/Preparation/Battles.h"
#include "Scene/Guide/Battle/GuideBattleManager.h"
#include "Scene/Guide/Battle/GuideScene.h"
#include "Scene/Transition/Screens/Screens.h"

const ScreenRow* findScreen(SceneIdentifier screen) {
    using enum SceneIdentifier;
    using enum ScreenRow::Kind;
    using namespace screens;
    // Built once, on the first call, and kept until the program ends, so the returned pointers
    // stay valid. A screen without listed armatures gets an empty list from the default in
    // ScreenRow.
    static const ScreenRow rows[] = {
        {intro, ordinary, processIntro},
        {start, entry, processStart},
        {newPlayer, entry, processSelect},

        {hub, ordinary, processCity, {kCastellanGlow, kTownEffects}},
        {fort, ordinary, processFort},
        {shop, ordinary, processShop},
        {mail, ordinary, processMessage},
        {heroes, ordinary, processHero, {kCastellanGlow}},
        {recruit, ordinary, processRecruit, {kRecruitHint}},
        {mounts, ordinary, processMounts},
        {missions, ordinary, processMission, {kStageMarker, kGradeUnlocked}},
        {dungeons, ordinary, processDungeon},
        {arena, ordinary, processCompaign},
        {expedition, ordinary, processExpedition},
        {teamCampaign, ordinary, processTeamCompaign},
        {guild, ordinary, processGuild},
        {guildCampaign, ordinary, processGuildCompaign},

        {missionBattle, battle, processBattle},
        {tutorialBattle, battle, [](const SceneParams&) { return processGuide(GuideScene::scene); }},
        {tutorialDungeonBattle, battle,
         [](const SceneParams&) { return processGuideDungeonBattle(*GuideBattleManager::sharedInstance()); }},
        {dungeonBattle, battle, processDungeonBattle},
        {guildBossBattle, battle, processGuildBattle},
        {statisticsBattle, battle, processStatistics},
        {arenaBattle, battle, processCompaignBattle},
        {expeditionBattle, battle, processExpeditionBattle},
        {guildLeagueBattle, battle, processGuildLeagueBattle},
        {guildCampaignBattle, battle, processGuildCompaignBattle},
        {teamCampaignBattle, battle, processTeamCompaignBattle},
    };
    // The search stops at the first match, so a second row for the same screen would never be
    // used.
    const auto found = std::ranges::find(rows, screen, &ScreenRow::screen);
    return found == std::end(rows) ? nullptr : &*found;
}
