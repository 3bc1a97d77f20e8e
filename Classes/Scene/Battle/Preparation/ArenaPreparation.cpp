/*
 * Turns the request for a battle between two hero teams, or for training against dummies, into a
 * finished scene. The functions for duels check their parameters, choose both line-ups with their
 * starting health and hand them to `prepareDuel`, which loads, places, registers and joins them in
 * a fixed order. Training runs similar steps of its own. A null scene means that a parameter, the
 * player's team or the map is missing. `prepareNextRound` makes no scene: it puts two new teams
 * into a match that is already running.
 */
#include "AI/Controller/StatisticsBattleEntity.h"
#include "AI/Controller/TwoTeamBattles.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Item/GameItem.h"
#include "Manager/AudioManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Resources/ResourceManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Mode/ExpeditionRecords.h"
#include "Model/Mode/TeamCompaignRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Battle/Preparation/BattleFiles.h"
#include "Scene/Battle/Preparation/BattlePreparation.h"
#include "Scene/Battle/Preparation/Battles.h"
#include "Scene/Battle/Statistics/StatisticsScene.h"
#include "Scene/Battle/TwoTeams/CompaignBattleScene.h"
#include "Scene/Battle/TwoTeams/ExpeditionBattleScene.h"
#include "Scene/Battle/TwoTeams/GuildCompaignBattleScene.h"
#include "Scene/Battle/TwoTeams/GuildLeagueBattleScene.h"
#include "Scene/Battle/TwoTeams/TeamCompaignBattleScene.h"
#include "Scene/Expedition/ExpeditionRules.h"
#include "Util/RecordLists.h"

namespace screens {
namespace {

using Sheets = BattlePreparation::Sheets;
using Castellan = BattlePreparation::CastellanSkills;

constexpr int kDummyMonsterId = 1;
constexpr int kDummyHealth = 100'000'000;
constexpr int kDummyWarningDistance = 40;
constexpr float kTrainingHealthFactor = 2;

/// What sets one mode of two teams apart. The heroes have the health with which they start.
struct Duel {
    BattleType type;
    HeroList player;
    HeroList opponent;
    // Stays null for a mode that names no sheet of its own.
    const char* ownSheet = nullptr;
    Sheets sheets = Sheets::compact;
};

// The list is a copy, but its heroes are not: the factor is applied to the heroes themselves.
// Scaling the same hero twice by 2 would give four times the health, so the callers start from a
// fresh or refreshed team.
HeroList withHealth(HeroList heroes, float factor) {
    for (PlayerHero* hero : heroes) scaleHealth(*hero, factor);
    return heroes;
}

HeroList heroesOf(const SceneParams& params, const char* key) {
    // Null entries are dropped here because the code after this dereferences each hero unchecked.
    return filtered(borrowed(params.getHeroes(key)), [](const PlayerHero* hero) { return hero != nullptr; });
}

bool hasAll(const SceneParams& params, std::initializer_list<const char*> keys) {
    return std::ranges::all_of(keys, [&params](const char* key) { return params.has(key); });
}

bool loadArenaMap(BattlePreparation& preparation) {
    return preparation.loadMap("map2000", {1000, 1000});
}

/// Both sides' heroes, each side's leader first, before both teams.
void registerBothSides(const BattlePreparation::PlacedHeroes& own, const BattlePreparation::PlacedHeroes& enemy,
                       HeroTeamEntity* player, HeroTeamEntity* opponent) {
    own.registerAll();
    enemy.registerAll();
    EntityManager::sharedInstance()->registerEntity(player);
    EntityManager::sharedInstance()->registerEntity(opponent);
}

// The path that all duels share. `Controller` is the kind of battle to create, and `sceneOf` makes
// the mode's scene from it; it may also complete the battle first, as the team campaign does with
// the heroes of its later rounds.
template <class Controller = TwoTeamBattleEntity>
Scene* prepareDuel(const Duel& duel, const auto& sceneOf) {
    BattlePreparation preparation(duel.type, duel.sheets);
    battleFiles::loadTwoTeams(duel.ownSheet);
    // A side without heroes has no leader to build a team around, so the player's empty team ends
    // the preparation before any model is loaded.
    if (duel.player.empty()) return nullptr;
    preparation.loadModels(duel.player);
    preparation.loadModels(duel.opponent);
    AudioManager::preloadHitEffect();
    // The map has to be there before the heroes are placed, and the controller below is created
    // with it.
    if (!loadArenaMap(preparation)) return nullptr;
    const auto own = preparation.placeHeroEntities(duel.player, TeamLayout::inArena(BattleSide::player));
    HeroTeamEntity* player = HeroTeamEntity::createWithData(own.leader, own.others);
    const auto enemy = preparation.placeHeroEntities(duel.opponent, TeamLayout::inArena(BattleSide::opponent));
    HeroTeamEntity* opponent = HeroTeamEntity::createWithData(enemy.leader, enemy.others);

    Controller* battle = Controller::create(preparation.getMap(), player, opponent);
    // The sounds are loaded after both sides have been placed, so that the fighters of both are
    // known by then.
    preparation.loadFighterSounds();
    registerBothSides(own, enemy, player, opponent);
    preparation.finish(battle, Castellan::skip);
    // In a duel the set-up skills play last, when both teams are registered and the scene exists.
    Scene* scene = sceneOf(battle);
    playSetUpSkills(player);
    playSetUpSkills(opponent);
    return scene;
}

/// The expedition's line-up in the order of its positions, each with the health that it has left. A hero that died on
/// the expedition stays out: it would enter the fight with no health at all.
HeroList expeditionTeam() {
    HeroList team;
    for (const auto& [position, heroId] : playerData()->getCurrentHeroArray()) {
        PlayerHero* hero = playerData()->getPlayerHeroById(heroId);
        const int blood = expeditionRules::bloodOf(heroId);
        // Three cases are left out: a hero the player does not have, one whose own health is zero,
        // and one whose expedition blood is used up. If nobody remains, the empty team makes
        // `prepareDuel` return null.
        if (!hero || hero->getHealthPoint() == 0 || blood <= 0) continue;
        hero->updateEnhanced();
        // The zoom is reduced by the share of blood that is left: with a zoom of 2 and half the
        // blood, the factor is 1.
        scaleHealth(*hero, playerData()->getHpZoom4() * blood / kFullExpeditionBlood);
        team.push_back(hero);
    }
    return team;
}

/// The castellan fights in every round of the team campaign, so each round has a copy of its own.
HeroList roundTeam(int round) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    const PlayerTeamCompaign* standing = playerData()->getPlayerTeamCompaign();
    // The empty team makes `prepareDuel` give up when this happens in the first round.
    if (!player || !standing) return {};

    HeroList team;
    // The clone keeps one round's scaling and damage away from the castellan of the next. The
    // other heroes are used directly, without a copy.
    if (const PlayerHero* castellan = playerData()->getPlayerHeroById(player->getCastellanHeroId()))
        team.push_back(castellan->clone());
    for (const int heroId : standing->getFormation(round)) {
        if (PlayerHero* hero = playerData()->getPlayerHeroById(heroId)) team.push_back(hero);
    }
    // Refreshing comes before scaling, so the zoom applies to the renewed figures.
    return withHealth(refreshed(team), playerData()->getHpZoom3());
}

HeroList roundOpponents(const HeroList& heroes) {
    for (const PlayerHero* hero : heroes) logInfo("player hero id:{}", hero->getId());
    return withHealth(heroes, playerData()->getHpZoom3());
}

/// One that stands alone, and one in a ring of four.
std::vector<Vec2> dummyPositions() {
    constexpr Vec2 kRingCenter{1286, 880};
    std::vector<Vec2> positions{{756, 880}, kRingCenter};
    for (const float degrees : {225, 315, 45, 135}) {
        // Sine gives x and cosine gives y, so the angles count clockwise from straight up. 225
        // degrees lies down and to the left, at about (1215, 809). The centre has a dummy as well,
        // which makes six in all.
        positions.push_back(kRingCenter + Vec2(std::sin(toRadians(degrees)), std::cos(toRadians(degrees))) * 100);
    }
    return positions;
}

MonsterTeamEntity* placeDummies(BattlePreparation& preparation) {
    MonsterTeamEntity* team = makeMonsterTeam();
    for (const Vec2 position : dummyPositions()) {
        // Each dummy gets a copy of its own, so the changes below stay with it.
        MonsterInfo* dummy = copyMonster(kDummyMonsterId);
        // All dummies share one id, so if the first copy fails the others would too. The team then
        // stays empty.
        if (!dummy) break;
        // A dummy is there only to be hit: its attack, hit rate and defence are all zero.
        dummy->setRealAttackPointMin(0);
        dummy->setRealAttackPointMax(0);
        dummy->setRealHitRate(0);
        dummy->setRealDefencePoint(0);
        dummy->setHealthPoint(kDummyHealth);
        dummy->setRealHealthPoint(kDummyHealth);
        // The current health is set along with the other two figures, so the dummy starts full and
        // not with the value it was copied with.
        dummy->setCurHealthPoint(kDummyHealth);
        dummy->setWarningDistance(kDummyWarningDistance);
        preparation.placeMonster(dummy, position, team);
    }
    return team;
}

}  // namespace

Scene* processCompaignBattle(const SceneParams& params) {
    if (!params.has("HeroArray")) return nullptr;
    // Both sides get the same factor, which lengthens or shortens the fight without favouring
    // either.
    const float zoom = playerData()->getHpZoom1();
    return prepareDuel({.type = BattleType::arena,
                        .player = withHealth(freshFormation(), zoom),
                        .opponent = withHealth(heroesOf(params, "HeroArray"), zoom)},
                       CompaignBattleScene::scene);
}

Scene* processExpeditionBattle(const SceneParams& params) {
    if (!hasAll(params, {"HeroArray", "expeditionId"})) return nullptr;
    // Opponents without health are dropped before the scaling, which could not raise a zero
    // anyway.
    const auto isAlive = [](const PlayerHero* hero) { return hero->getHealthPoint() != 0; };
    return prepareDuel(
        {.type = BattleType::expedition,
         .player = expeditionTeam(),
         .opponent = withHealth(filtered(heroesOf(params, "HeroArray"), isAlive), playerData()->getHpZoom4()),
         .ownSheet = "image/ui/battle_expedition-0"},
        [&params](ExpeditionBattleEntity* battle) {
            return ExpeditionBattleScene::scene(battle, params.getInt("expeditionId"));
        });
}

Scene* processGuildCompaignBattle(const SceneParams& params) {
    if (!hasAll(params, {"HeroArray", "oppServerId"})) return nullptr;
    const float zoom = playerData()->getHpZoom2();
    return prepareDuel({.type = BattleType::guildCampaign,
                        .player = withHealth(freshFormation(), zoom),
                        .opponent = withHealth(heroesOf(params, "HeroArray"), zoom),
                        .ownSheet = "image/ui/guild_compaign-0",
                        .sheets = Sheets::fullColor},
                       [&params](GuildCompaignBattleEntity* battle) {
                           return GuildCompaignBattleScene::scene(battle, params.getInt("oppServerId"));
                       });
}

Scene* processGuildLeagueBattle(const SceneParams& params) {
    if (!hasAll(params, {"HeroArray", "hpAdd0", "hpAdd1"})) return nullptr;
    const auto zoomWith = [&params](const char* bonus) {
        // The bonus is a percentage on top of the zoom: with a zoom of 5 and a bonus of 20 the
        // factor is 6. `hpAdd0` belongs to the player's side and `hpAdd1` to the opponent's, so
        // the two factors can differ.
        return playerData()->getHpZoom5() * (100 + params.getInt(bonus)) / 100;
    };
    return prepareDuel({.type = BattleType::guildLeague,
                        .player = withHealth(freshFormation(), zoomWith("hpAdd0")),
                        .opponent = withHealth(heroesOf(params, "HeroArray"), zoomWith("hpAdd1"))},
                       GuildLeagueBattleScene::scene);
}

Scene* processTeamCompaignBattle(const SceneParams& params) {
    if (!hasAll(params, {"heroArray1", "heroArray2", "heroArray3", "oppServerId"})) return nullptr;
    // The last match's sheets are released before the purge, so that their textures go with it: the loading screen
    // purged before they were let go, and so purges once more.
    ResourceManager::sharedInstance()->clearResource();
    assets::purgeUnused();
    const auto sceneOfMatch = [&](TeamCompaignBattleEntity* match) {
        // The opponents of rounds two and three are handed over before the scene is made, and
        // without the health zoom. `prepareNextRound` passes them through `roundOpponents` when
        // their turn comes, so scaling them here as well would count the zoom twice.
        match->setHeroArray(heroesOf(params, "heroArray2"), heroesOf(params, "heroArray3"));
        return TeamCompaignBattleScene::scene(match, params.getInt("oppServerId"));
    };
    return prepareDuel<TeamCompaignBattleEntity>({.type = BattleType::teamCampaign,
                                                  .player = roundTeam(1),
                                                  .opponent = roundOpponents(heroesOf(params, "heroArray1")),
                                                  .ownSheet = "image/ui/team_compaign-0",
                                                  .sheets = Sheets::releasable},
                                                 sceneOfMatch);
}

// Builds both teams for the round that `getRound` names, so the match must already have moved on
// to that round. The map and the scene stay; only the fighters are new.
void prepareNextRound(TeamCompaignBattleEntity& match) {
    // The resources of the last round are released before the new fighters load theirs; after the
    // loading, this would take the new ones as well.
    ResourceManager::sharedInstance()->clearResource();
    BattlePreparation preparation(match.getMap(), Sheets::releasable);
    const auto own =
        preparation.placeHeroEntities(roundTeam(match.getRound()), TeamLayout::inArena(BattleSide::player));
    const auto enemy = preparation.placeHeroEntities(roundOpponents(match.getOpponentHeroArray()),
                                                     TeamLayout::inArena(BattleSide::opponent));
    HeroTeamEntity* player = HeroTeamEntity::createWithData(own.leader, own.others);
    HeroTeamEntity* opponent = HeroTeamEntity::createWithData(enemy.leader, enemy.others);
    preparation.loadFighterSounds();
    registerBothSides(own, enemy, player, opponent);
    preparation.loadSkillEffects();
    // The match takes over the new teams before their set-up skills play, so the skills work on
    // the teams that are now fighting.
    match.updateEntity(player, opponent);
    playSetUpSkills(player);
    playSetUpSkills(opponent);
}

Scene* processStatistics(const SceneParams&) {
    BattlePreparation preparation(BattleType::statistics);
    battleFiles::loadStatistics();
    loadCastellanSkills();
    // Training doubles the heroes' health by a fixed factor, while the duels take theirs from the
    // player's data.
    const HeroList formation = withHealth(freshFormation(), kTrainingHealthFactor);
    if (formation.empty()) return nullptr;
    preparation.loadModels(formation);
    AudioManager::preloadHitEffect();
    if (!loadArenaMap(preparation)) return nullptr;

    HeroTeamEntity* heroes = preparation.placeHeroes(formation, TeamLayout::inArena(BattleSide::player));
    // The map is given to the heroes by hand, before the battle is created with the same one.
    heroes->setMap(preparation.getMap());
    for (HeroEntity* hero : heroes->getAllHeroEntityArray()) hero->getGameItem()->setVisible(true);

    MonsterTeamEntity* dummies = placeDummies(preparation);
    auto* battle = StatisticsBattleEntity::create(preparation.getMap(), heroes, dummies);
    preparation.loadFighterSounds();
    registerSides(heroes, dummies);
    // The castellan's skills came first.
    preparation.finish(battle, Castellan::skip);
    // Only the heroes' set-up skills are played, and here that happens before the scene is made,
    // the reverse of the order in `prepareDuel`.
    playSetUpSkills(heroes);
    return StatisticsScene::scene(battle);
}

}  // namespace screens
