// A new player's first sitting: recruiting (guide 3), the formation (4), the scripted dungeon (12 and 14) and the first
// mission (2).

#include "Manager/Guide/GuideManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Stores.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Hero/RecruitRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Guide/Battle/GuideBattleManager.h"
#include "Scene/Guide/GuideViewLayer.h"
#include "Scene/Guide/Steps/GuideWords.h"
#include "Scene/Hero/HeroScene.h"
#include "Scene/Hub/MajorScene.h"
#include "Scene/Mission/MissionScene.h"
#include "Scene/Recruit/RecruitEffects.h"
#include "Scene/Recruit/RecruitRules.h"
#include "Scene/Recruit/RecruitScene.h"
#include "Scene/Transition/RunningScreen.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace guide {
namespace {

using enum SceneIdentifier;

// ---- Recruiting

constexpr int kLastCardInView = 4;

/// The place of the tutorial's hero on the recruit list.
std::optional<int> recruitIndex() {
    const std::vector<PlayerRecruit*> entries = playerData()->getPlayerRecruitArray();
    // The test is applied to each entry's monster id, and the first match wins. The answer is a
    // zero-based index.
    const auto found = std::ranges::find_if(entries, isTutorialRecruit, &PlayerRecruit::getMonsterId);
    if (found == entries.end()) return std::nullopt;
    return static_cast<int>(found - entries.begin());
}

/// Measured from the middle of that hero's column.
GuidePlace atRecruit(float x, float y) {
    // A function is returned, so the list and the screen's middle are read when the place is asked
    // for, not when the table is built. Columns are 162 apart with column 2 in the middle: index 0
    // lies at -324, index 4 at 324, and index 6 is held at column 4. A missing hero counts as
    // index 0.
    return [=] {
        const int column = std::min(recruitIndex().value_or(0), kLastCardInView);
        return ui::visibleCenter() + Vec2(162 * (column - 2) + x, y);
    };
}

// Only a picture for the overlay: a tap is judged by the row's area, not by this node.
Node* heroCard(int monsterId) {
    HeroViewItem* card = HeroViewItem::create();
    card->updateInfo(monsterId);
    return card;
}

Node* recruitButton() {
    Sprite* button = Sprite::create("recruit_btn_recruit_1.png");
    button->setScale(0.9f);
    addRecruitCircle(button, 1);
    return button;
}

/// Without the hero on the list there is nothing left to teach.
void finishUnlessRecruited(GuideViewLayer& overlay) {
    // Tests whether there is an index, not its value, so a hero in first place, index 0, still
    // counts as found. The combined act is built and run at once.
    if (!recruitIndex()) all({send(10), close})(overlay);
}

void goOnIfInTavern(GuideViewLayer& overlay) {
    // Step 304 may open in the town or in the tavern. In the town its layout goes on and a tap
    // leads to the tavern; in the tavern that detour is needless, so step 306 is started at once.
    if (runningScreen() != recruit) return;
    all({local(6), close})(overlay);
    GlobalScheduleManager::sharedInstance()->immediateStart(GLOBAL_EVENT_TYPE::guide, 306);
}

// An index above 4 first has the screen adjusted, since atRecruit holds the place at column 4.
// From index 4 on, the guide is placed 250 to the left of the card, at 324 - 250 = 74 from the
// middle; for index 1 she is placed 160 to its right, at -162 + 160 = -2.
void presentRecruit(GuideViewLayer& overlay) {
    const int index = recruitIndex().value_or(0);
    if (index > kLastCardInView) hook (&RecruitScene::guide3_6Adjust)(overlay);
    const GuideAct say = index >= kLastCardInView ? sayRight("STRING_GUIDE_LABEL_3_3", atRecruit(-250, -35))
                                                  : sayLeft("STRING_GUIDE_LABEL_3_3", atRecruit(160, 25));
    say(overlay);
}

Node* listedRecruitCard() {
    // Needs a list that is not empty, as `at` throws otherwise. Step 306 therefore runs
    // finishUnlessRecruited before it copies this card.
    return heroCard(playerData()->getPlayerRecruitArray().at(recruitIndex().value_or(0))->getMonsterId());
}

// ---- The new hero

/// Four labels that explain the hero's card, one after another.
void explainCard(GuideViewLayer& overlay) {
    constexpr Vec2 kPlaces[] = {{150, 150}, {-174, 160}, {-212, -162}, {0, -200}};
    for (int i = 0; i < std::ssize(kPlaces); ++i) {
        // The labels appear after 0.5, 0.8, 1.1 and 1.4 seconds. They are children of the overlay
        // and go when it goes.
        ui::sprite(&overlay, fmt::format("guide_tips_{}.png", i + 1), ui::visibleCenter() + kPlaces[i])
            .hidden()
            ->runAction(sequence(delay(0.5f + 0.3f * i), showSelf()));
    }
}

Node* employedRecruitCard() {
    // Goes by the player's gender and not by the recruit list; without a player record the female
    // one is taken.
    const PlayerInfo* player = playerData()->getPlayerInfo();
    return heroCard(player && player->getGender() == Gender::male ? kMaleTutorialRecruit : kFemaleTutorialRecruit);
}

void showDueStep(GuideViewLayer&) {
    // Step 400 calls this after post(402), so that the schedule is run with the new event already
    // posted.
    GlobalScheduleManager::sharedInstance()->immediate();
}

void checkForDungeon(GuideViewLayer&) {
    // Called at the end of step 407, this hands over from the formation to the scripted dungeon.
    GuideManager::sharedInstance()->checkGuide12();
}

// ---- The scripted dungeon

void guide12CheckResource(GuideViewLayer& overlay) {
    // Step 1200 does not close the overlay after this act. The battle starts from the fetch's
    // callback, which does nothing once the overlay is gone.
    overlay.guide12CheckResource();
}

void pickTarget(GuideViewLayer& overlay) {
    // The overlay stores the tap's point before it runs the tap acts, so this is the touch being
    // answered, in the coordinates of Touch::getLocation.
    GuideBattleManager::sharedInstance()->guideBattleStep2(overlay.getTapPoint());
}

/// The picture of the first slot's skill, of the two kinds that it may hold; no picture for any other.
std::string firstSkillPicture() {
    const PlayerManorSkill* skills = playerData()->getPlayerManorSkill();
    // Whole division drops the last digit: 104 gives kind 10 and castellan_skill_10.png, while 205
    // gives 20 and no picture. A missing record gives kind 0, so no picture either.
    const int kind = skills ? skills->getSkillId1() / 10 : 0;
    return kind == 10 || kind == 11 ? fmt::format("castellan_skill_{}.png", kind) : "";
}

/// The battle has paused to teach the castellan's skill of a slot.
GuideStep skillLesson(int id, int slot, const char* key, int milestoneNumber, std::function<std::string()> pictureOf) {
    // At the slot's own button: slots 4 and 3 lie 130 and 30 below the middle, where the lessons 1404 and 1408 would
    // otherwise point at empty space above it.
    const GuidePlace button = from(Anchor::right, -55, 170 - (slot - 1) * 100);
    // The name is asked for when the copy is drawn, so it follows the skill held then. An empty
    // name still yields a sprite, only a blank one.
    const auto picture = [pictureOf] {
        const std::string name = pictureOf();
        return name.empty() ? Sprite::create() : Sprite::create(name);
    };
    const auto cast = [slot](GuideViewLayer&) { GuideBattleManager::sharedInstance()->castSkill(slot); };
    // The area has no middle of its own and so lies around the marked button. It is 100 high, as
    // far as the buttons are apart: slot 1 at 170 takes 120 to 220 and slot 2 at 70 takes 20 to
    // 120, so neighbours meet but do not overlap.
    return {id,
            shownDirectly,
            {sayRight(key, button + Vec2(-360, -120)), markBelow(button), copy(picture)},
            Area{{100, 100}},
            {cast, close, milestone(milestoneNumber)}};
}

/// One of two values, by how the scripted battle ended.
template <class T>
T ifWon(T won, T lost) {
    // The result is read at each call, not when the table is built, so one row serves both
    // endings. The arguments are passed on as they come, which lets it choose between places,
    // called with none, as well as between acts, called with the overlay. Both values must have
    // the same type.
    return
        [=](auto&... args) { return (GuideBattleManager::sharedInstance()->getBattleResult() ? won : lost)(args...); };
}

void leaveDungeon(GuideViewLayer&) {
    // Step 1410 chooses its milestone by the battle's result after this call, so the result has to
    // outlast it.
    GuideBattleManager::sharedInstance()->returnTouched();
}

// ---- The first mission

Node* firstMissionCard() {
    // Put together from the card's parts; the star strip and the icon are its children, so they
    // scale with it.
    Sprite* card = Sprite::create("mission_item_bg_1.png");
    card->setScale(ui::scaleFactor());
    ui::sprite(card, "mission_item_star_bg.png", ui::midline(card, 20));
    ui::sprite(card, "mission_icon_1.png", ui::midline(card, 122));
    return card;
}

void returnToTown(GuideViewLayer&) {
    // The destination comes first, then the screen being left.
    TransitionScene::switchTo(hub, tutorialBattle);
}

}  // namespace

// A row holds the step's id, where it may open, the acts that lay it out, the area for the tap and
// the acts that answer it. Both lists run from left to right, so their order matters:
// finishUnlessRecruited stands first to stop a layout that is not needed, and a mark must be set
// for an area that names no middle. Rows such as 205, 308 and 407 wait for no screen, because the
// row before leads to them with `next`.
Steps firstSteps() {
    const GuidePlace tavern = from(Anchor::bottom, 0, 164);
    const GuidePlace leaveAfterWin = mid(219, -113);
    const GuidePlace leaveAfterLoss = mid(400, 0) + Vec2(0, 52);
    // The button's place differs between the two endings, and this picks one only when the layout
    // of step 1410 asks for it.
    const GuidePlace leave = ifWon(leaveAfterWin, leaveAfterLoss);
    // clang-format off
    return {
        {300, opensOn(hub),
         {showTown(310), sayRight("STRING_GUIDE_LABEL_3_1", from(Anchor::bottom, -250, 330)), markAbove(tavern),
          copyBuilding(MAJOR_BUILD::recruit, tavern + Vec2(-30, -19))},
         Area{{90, 100}}, {local(2), close, hook(&MajorScene::guideRecruit), post(302), milestone(9)}},
        {302, goesOnAt(recruit),
         {sayLeft("STRING_GUIDE_LABEL_3_2", center(-60, -100)), markBelow(center(-272, 0)),
          copy(recruitButton, center(-273, -34))},
         Area{{190, 200}}, {local(4), close, hook(&RecruitScene::guide3_4Touched), milestone(10)}},
        {304, goesOnAt(recruit, hub),
         {finishUnlessRecruited, goOnIfInTavern, sayRight("STRING_GUIDE_CONTINUE", center(-150, 0)), hideMask},
         anywhere, {local(6), close, hook(&MajorScene::guideRecruit), post(306)}},
        {306, goesOnAt(recruit),
         {finishUnlessRecruited, presentRecruit, markAbove(atRecruit(0, -215)), copy(listedRecruitCard)},
         Area{{162, 220}, atRecruit(0, -195)}, {hook(&RecruitScene::guide3_7Touched), next(308), milestone(11)}},
        {308, shownDirectly,
         {sayLeft("STRING_GUIDE_LABEL_3_4", mid(-180, 20)), markAbove(mid(-312, -174)),
          copyScaled("recruit_btn_employ.png")},
         Area{{134, 58}}, {save(10), close, hook(&RecruitScene::guide3_9Touched), checkGuides, milestone(12)}},

        {400, opensOn(recruit),
         {explainCard, milestone(13)},
         anywhere, {local(2), close, post(402), showDueStep}},
        {402, goesOnAt(recruit),
         {sayLeft("STRING_GUIDE_LABEL_4_1", center(190, -90)), markBelow(center(0, 40)), copy(employedRecruitCard)},
         anywhere, {local(4), close, hook(&RecruitScene::guideHeroTouched), post(404), milestone(14)}},
        {404, goesOnAt(heroes),
         {sayRight("STRING_GUIDE_LABEL_4_2", mid(30, 0) + Vec2(0, 130)), markAbove(top(291, -40)),
          copyPicture("hero_btn_battle_1.png")},
         Area{{130, 54}}, {save(6), close, hook(&HeroScene::guide4_3Touched), milestone(15)}},
        {406, goesOnAt(heroes),
         {sayRight("STRING_GUIDE_LABEL_CLOSE_LAYER", center(20, 90)), markBelow(mid(395, 243)),
          copyPicture("tips_close.png")},
         Area{{130, 54}}, {send(8), hook(&HeroScene::guide4_7Touched), next(407)}},
        {407, shownDirectly,
         {markReturn("STRING_GUIDE_LABEL_8_8", 76)},
         Area{{130, 54}}, {close, hook(&HeroScene::returnTouched), checkForDungeon}},

        // The server moves this guide on, when the dungeon's boss has fallen.
        {1200, opensOn(hub),
         {showTown(-370), sayRight("STRING_GUIDE_LABEL_12_1", center(-250, -130)), markBelow(center(0, 32)),
          copyBuilding(MAJOR_BUILD::dungeon)},
         Area{{90, 100}}, {openSound, guide12CheckResource, milestone(22)}},

        {1400, shownDirectly,
         {sayLeft("STRING_GUIDE_LABEL_14_0", center(160, -50)), markBelow(center(-200, 70)), milestone(23)},
         Area{{100, 100}}, {pickTarget, close, milestone(24)}},
        skillLesson(1402, 1, "STRING_GUIDE_LABEL_14_1", 25, firstSkillPicture),
        skillLesson(1404, 4, "STRING_GUIDE_LABEL_14_2", 26, [] { return "castellan_skill_40.png"; }),
        skillLesson(1406, 2, "STRING_GUIDE_LABEL_14_3", 27, [] { return "castellan_skill_20.png"; }),
        skillLesson(1408, 3, "STRING_GUIDE_LABEL_14_4", 28, [] { return "castellan_skill_30.png"; }),
        {1410, shownDirectly,
         {sayRight("STRING_GUIDE_LABEL_14_6", leave + Vec2(-360, -120)), hideMask, markAbove(leave),
          ifWon(copyScaled("btn_know.png"), copyPicture("btn_know.png"))},
         Area{{133, 119}, ifWon(mid(281, -128), leaveAfterLoss)},
         {close, openSound, leaveDungeon, ifWon(milestone(29), milestone(30))}},

        {202, goesOnAt(hub),
         {showTown(15), sayLeft("STRING_GUIDE_LABEL_2_2", center(220, 0)), markBelow(center(-130, -60)),
          copyBuilding(MAJOR_BUILD::mission, center(-150, -60))},
         Area{{133, 119}, center(-150, -60)},
         {local(4), close, hook(&MajorScene::guideMission, GUIDE_MISSION_ID), post(204)}},
        {204, goesOnAt(missions),
         {sayLeft("STRING_GUIDE_LABEL_2_3", center(-70, -50)), markBelow(top(-278, 49)),
          copy(firstMissionCard, top(-278, 49) + Vec2(2, -22)), milestone(37)},
         Area{{114, 216}}, {hook(&MissionScene::guide2_5Touched), next(205), milestone(38)}},
        {205, shownDirectly,
         {sayRight("STRING_GUIDE_LABEL_2_4", center(10, 50)), markAbove(mid(285, -105)),
          copyPicture("mission_btn_fight.png")},
         Area{{120, 120}}, {send(7), close, hook(&MissionScene::guide2_6Touched)}},

        {20100, goesOnAt(tutorialBattle),
         {sayRight("STRING_GUIDE_LABEL_2_5", mid(400, 0) + Vec2(-260, -70)), markAbove(mid(400, 0) + Vec2(0, 50)),
          copyPicture("battle_btn_return.png")},
         Area{{130, 55}}, {close, openSound, returnToTown}},
    };
    // clang-format on
}

}  // namespace guide
