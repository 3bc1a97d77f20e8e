// The guides that wait for a defeat, a level or an item: enhancing (guide 7), the bag and skills (8), the first real
// dungeon (15), the castellan's skills (9), taxes (5), the gold mine (6), the market (13), the arena (11), mounts (16).

#include "Manager/Guide/GuideManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Scene/Bag/BagRules.h"
#include "Scene/Dungeon/DungeonScene.h"
#include "Scene/Guide/GuideViewLayer.h"
#include "Scene/Guide/Steps/GuideWords.h"
#include "Scene/Hero/HeroScene.h"
#include "Scene/Hub/MajorScene.h"
#include "Scene/Mount/MountsScene.h"
#include "Scene/Transition/RunningScreen.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"

namespace guide {
namespace {

using enum SceneIdentifier;

/// The last step of several guides sends the player back to the missions.
GuideStep backToMissions(int id) {
    // The town is scrolled to a fixed offset first, because the mark and the copied building are
    // placed from the centre of the screen and would miss the real building at another scroll
    // position. The id is the caller's, so the same step closes guides 8, 15 and 9 as 813, 1510
    // and 907.
    return {id,
            goesOnAt(hub),
            {hook(&MajorScene::setOriginalOffset, 15), sayLeft("STRING_GUIDE_LABEL_CONTINUE_2", center(220, 0)),
             markBelow(center(-150, -60)), copyBuilding(MAJOR_BUILD::mission)},
            Area{{100, 100}},
            {close, hook(&MajorScene::guideMission, 0)}};
}

// ---- Enhancing, which is taught after each of the first two defeats

void resetEnhanceTimes(GuideViewLayer&) {
    GuideManager::sharedInstance()->resetEnhanceTimes();
}

void leaveForHeroes(GuideViewLayer&) {
    // The cached armatures are dropped before the switch. The running screen is passed along with
    // the target, and `missionBattle` stands in if there is none to name.
    ArmatureCache::removeAll();
    TransitionScene::switchTo(heroes, runningScreen().value_or(missionBattle));
}

// The two calls differ only in their ids: 700 stores sub-step 2 and posts 702, while 704 stores 6
// and posts 706. The count of enhancements is reset on showing, before the player can reach the
// hero screen. In the mark's place, the -210 grows with the screen but the -186 does not.
GuideStep afterDefeat(int id) {
    return {id,
            opensOn(missionBattle, tutorialBattle),
            {resetEnhanceTimes, sayLeft("STRING_GUIDE_LABEL_7_1", mid(80, -120)),
             markAbove(mid(-210, 0) + Vec2(0, -186)), copyPicture("battle_btn_enhance.png")},
            Area{{130, 55}},
            {local(id % 100 + 2), close, openSound, leaveForHeroes, post(id + 2)}};
}

/// The overlay stays: `GuideManager::guideEnhanceUpdate` changes its text and closes it.
GuideStep enhancing(int id) {
    // Progress is sent as soon as the step is shown, not on the tap: 702 sends 4 and 706 sends 8.
    // The tap area is centred 8 scaled points to the right of the mark, so it needs a place of its
    // own.
    return {id,
            goesOnAt(heroes),
            {sayRight("STRING_GUIDE_LABEL_7_2_0", mid(50, 0)), markBelow(top(296, 152)),
             copyScaled("hero_btn_enhance.png"), send(id % 100 + 2)},
            Area{{130, 130}, top(304, 152)},
            {hook(&HeroScene::guide7_5Touched)}};
}

// ---- The bag and skills

constexpr int kCardScrapItem = 20;

/// The cell of the card scraps, counted in the part of the grid that shows once they are scrolled into view.
std::optional<int> scrapsCell() {
    // The index found here is used as a grid position, so this must be the same order in which the
    // bag lays out its cells.
    const std::vector<PlayerBagItem*> entries = playerData()->getPlayerBagItemSortArray();
    const auto found = std::ranges::find_if(entries, [](const PlayerBagItem* entry) {
        // The kind is compared as well as the id, so an entry of another kind that bears the same
        // number is not taken for the scraps.
        return entry->getType() == GoodsKind::item && entry->getRealId() == kCardScrapItem;
    });
    if (found == entries.end()) return std::nullopt;
    const int index = static_cast<int>(found - entries.begin());
    // Whole rows are taken off, so the column is kept and only the row changes. If the grid had 4
    // columns, index 14 with 2 rows to reveal would become 14 - 2 * 4 = 6, still the third cell of
    // its row.
    return index - bag::rowsToReveal(index) * bag::kColumns;
}

/// From the middle of the bag.
Vec2 scrapsOffset() {
    // Cell 0 stands in when there are no scraps, so that the places built on this offset still
    // have a value. Whether the scraps exist has to be asked of `scrapsCell`, not read from this
    // result.
    return ui::gridPosition(scrapsCell().value_or(0), bag::kColumns, {53, 165}, {96, 96});
}

Vec2 atScraps() {
    // The offset is scaled here because the mark has to land on a cell of the scaled bag.
    return ui::visibleCenter() + scrapsOffset() * ui::scaleFactor();
}

Vec2 besideScraps() {
    // The speaking figure takes the offset unscaled. For a cell 100 points right of the centre at
    // scale 0.5, the mark stands at +50 and the figure at 100 - 260 = -160.
    return ui::visibleCenter() + scrapsOffset() + Vec2(-260, -140);
}

void closeWithoutScraps(GuideViewLayer& overlay) {
    if (!scrapsCell()) close(overlay);
}

void pickScraps(GuideViewLayer& overlay) {
    // The bag is searched again on the tap, since its contents may differ from when the step was
    // shown. The early return also keeps `next(804)` from running on an overlay that has just been
    // closed.
    if (!scrapsCell()) return close(overlay);
    // The combined act is built and run on the spot, with the bag's hook first, so that the card
    // is picked before step 804 points at the button for it.
    all({hook(&MajorScene::guideBagTouchedCard), next(804)})(overlay);
}

Node* flaggedSkillTab() {
    Sprite* tab = Sprite::create("hero_btn_skill_1.png");
    // The flag is a child of the tab and is placed from the tab's centre, so it moves with the
    // copy wherever the mark puts it.
    ui::sprite(tab, "image/major/icon_flag.png", tab->getContentCenter() + Vec2(18, 34));
    return tab;
}

GuideAct markSkillTab(const char* key) {
    // Shared by guides 8 and 9, which differ in the text. The copy has no place of its own and
    // lands on the mark, so it comes last.
    return all({sayRight(key, mid(50, -120)), markBelow(top(442, 35)), copy(flaggedSkillTab)});
}

GuideAct markFirstSkill(const char* key) {
    // The mark is at x = 317, while the steps that use it centre their tap area at 331, which is
    // 14 scaled points further right.
    return all({sayRight(key, mid(60, -5)), markBelow(top(317, 137)), copyScaled("hero_btn_level_up.png")});
}

// ---- The first real dungeon

void pointAtBossBar(GuideViewLayer& overlay) {
    // Moves only the arrow and circles nothing. The 260 points above the centre are not scaled.
    // Its step has no tap area, so a tap anywhere ends it.
    overlay.getArrow()->point(GuideArrow::Direction::up, ui::visibleCenter() + Vec2(0, 260), -GuideArrow::kBob);
}

void finishDungeonGuide(GuideViewLayer&) {
    // Runs on the tap, not on showing, so the preference keeps its value until the player has
    // dismissed the text.
    PreferenceManager::sharedInstance()->setGuideDungeonBattle(false);
}

// ---- The manor

void scrollToMine(GuideViewLayer& overlay) {
    // Chooses the offset that brings the town's x = 1500 to the middle of the screen. A visible
    // width of 960 gives 480 - 1500 = -1020, and one of 1136 gives 568 - 1500 = -932. It is a
    // function of its own because the width must be read when the step is shown; a plain `hook` in
    // the table would fix it when the table is built.
    hook(&MajorScene::setOriginalOffset, ui::visibleRect().size.width / 2 - 1500)(overlay);
}

/// Lights up the miners and marks one of the mine's buttons.
GuideAct markMineButton(const GuidePlace& place, const char* picture) {
    // The window over the miners is the same for steps 608 to 614; just the button and its picture
    // change.
    return all({cutOut(mid(-92, 120), {5.9f, 1.85f}), markBelow(place), copyScaled(picture)});
}

}  // namespace

// Rows are found by id, so their order here has no effect. A progress number names the sub-step to
// resume from, not the one just finished: 809 saves 11 and 811 saves 13. `next` keeps the overlay
// and leads to a row that is `shownDirectly`, whereas `post` leads to a row that names its
// screens; a new row has to keep to that pairing.
Steps laterSteps() {
    // These two places are measured from the top right corner and are not scaled. They fit only
    // while the hub's menu is unfolded, which `openMenu` sees to in steps 800 and 900.
    const GuidePlace heroMenuItem = from(Anchor::topRight, -50, -260);
    const GuidePlace bagMenuItem = from(Anchor::topRight, -50, -360);
    // An open panel is closed before the menu is unfolded, so that the marked button is in view.
    const GuideAct openMenu = all({hook(&MajorScene::closeActivateLayer), hook(&MajorScene::setMenuOn)});
    // Steps 610, 612 and 614 each start in a new overlay on the hub, so they scroll to the mine
    // and open its panel themselves. Step 608 does not need this, as the tap on 606 has just
    // opened the panel.
    const GuideAct openMine = all({scrollToMine, hook(&MajorScene::guideMine)});
    // The castle's picture has its own place because the mark of steps 500 and 600 is at the
    // centre of the screen, and the copy would otherwise be drawn there, 68 points too far right
    // and 94 too low.
    const GuideAct copyCastle = copyBuilding(MAJOR_BUILD::castle, center(-68, 94));
    // clang-format off
    return {
        afterDefeat(700),
        enhancing(702),
        afterDefeat(704),
        enhancing(706),

        {800, opensOn(hub),
         {openMenu, sayRight("STRING_GUIDE_LABEL_8_1", from(Anchor::topRight, -420, -450)), markAbove(bagMenuItem),
          copyPicture("main_btn_bag.png")},
         Area{{90, 100}}, {hook(&MajorScene::guideBag), next(802)}},
        {802, shownDirectly,
         {closeWithoutScraps, sayRight("STRING_GUIDE_LABEL_8_2", besideScraps), markBelow(atScraps),
          hook(&MajorScene::guideBagAdjust), copy([] { return ItemIcon::create(kCardScrapItem); })},
         Area{{108, 108}}, {pickScraps}},
        {804, shownDirectly,
         {sayLeft("STRING_GUIDE_LABEL_8_3", center(0, 0)), markAbove(mid(-154, -226)),
          copyScaled("bag_btn_assemble.png")},
         Area{{140, 100}}, {send(6), close, hook(&MajorScene::guideBagTouchedBtn), post(806)}},
        {806, goesOnAt(hub),
         {hook(&MajorScene::closeActivateLayer), sayRight("STRING_GUIDE_LABEL_8_5", from(Anchor::topRight, -420, -400)),
          markAbove(heroMenuItem),
          copyPicture("main_btn_hero.png")},
         Area{{100, 100}}, {local(8), close, hook(&MajorScene::guideHero), post(808)}},
        {808, goesOnAt(heroes),
         {markSkillTab("STRING_GUIDE_LABEL_8_6")},
         Area{{72, 98}}, {hook(&HeroScene::guide8_9Touched), next(809)}},
        {809, shownDirectly,
         {markFirstSkill("STRING_GUIDE_LABEL_8_7")},
         Area{{132, 56}, top(331, 137)}, {save(11), close, hook(&HeroScene::guide8_10Touched)}},
        {811, goesOnAt(heroes),
         {markReturn("STRING_GUIDE_LABEL_8_8", 76)},
         Area{{130, 54}}, {save(13), close, hook(&HeroScene::returnTouched), post(813)}},
        backToMissions(813),

        {1500, opensOn(hub),
         {showTown(-370), sayRight("STRING_GUIDE_LABEL_15_0", center(-250, -130)), markBelow(center(0, 32)),
          copyBuilding(MAJOR_BUILD::dungeon)},
         Area{{100, 100}}, {close, hook(&MajorScene::guideDungeon), post(1502)}},
        {1502, goesOnAt(dungeons),
         {sayLeft("STRING_GUIDE_LABEL_15_1", [] { return from(Anchor::bottomRight, -420 * ui::scaleFactor(), 270)(); }),
          cutOut(top(-245, 82), {4.4f, 2.2f}), markAbove(top(-245, 82))},
         Area{{440, 220}}, {close, hook(&DungeonScene::guide12_3Touched)}},
        {1504, goesOnAt(dungeons),
         {sayRight("STRING_GUIDE_LABEL_15_2", from(Anchor::bottomRight, -420, 270)), markAbove(top(380, 116)),
          copyScaled("dungeon_btn_start.png")},
         Area{{90, 100}, mid(380, 116)}, {close, hook(&DungeonScene::guide12_5Touched), post(1506)}},
        {1506, goesOnAt(dungeonBattle, tutorialDungeonBattle),
         {sayRight("STRING_GUIDE_LABEL_15_3", center(-260, 120)), hideMask, pointAtBossBar},
         anywhere, {finishDungeonGuide, close, post(1508)}},
        {1508, goesOnAt(dungeons),
         {markReturn("STRING_GUIDE_LABEL_CLOSE_LAYER", 79)},
         Area{{130, 54}}, {post(1510), hook(&DungeonScene::returnTouched)}},
        backToMissions(1510),

        {900, opensOn(hub),
         {openMenu, sayRight("STRING_GUIDE_LABEL_9_1", from(Anchor::topRight, -420, -400)), markBelow(heroMenuItem),
          copyPicture("main_btn_hero.png")},
         Area{{90, 100}}, {local(2), close, hook(&MajorScene::guideHero), post(902)}},
        {902, goesOnAt(heroes),
         {markSkillTab("STRING_GUIDE_LABEL_9_2")},
         Area{{98, 98}, top(442, 35) + Vec2(0, 35)}, {hook(&HeroScene::guide9_3Touched), next(903)}},
        {903, shownDirectly,
         {markFirstSkill("STRING_GUIDE_LABEL_9_3")},
         Area{{132, 56}, top(331, 137)}, {save(5), close, hook(&HeroScene::guide9_4Touched)}},
        {905, goesOnAt(heroes),
         {markReturn("STRING_GUIDE_LABEL_CLOSE_LAYER", 79)},
         Area{{130, 54}}, {save(7), close, post(907), hook(&HeroScene::returnTouched)}},
        backToMissions(907),

        {500, opensOn(hub),
         {showTown(-760), sayRight("STRING_GUIDE_LABEL_5_1", center(-250, -130)), markBelow(center(0, 0)), copyCastle},
         Area{{100, 100}}, {hook(&MajorScene::guideCastle), next(502)}},
        {502, shownDirectly,
         {sayRight("STRING_GUIDE_LABEL_5_3", mid(50, 50)), markAbove(mid(301, -99)), copyScaled("manor_btn_tax.png")},
         Area{{124, 96}}, {save(4), close, hook(&MajorScene::guideCastleTaxBtn)}},

        {600, opensOn(hub),
         {showTown(-760), sayRight("STRING_GUIDE_LABEL_6_1", center(-250, -130)), markAbove(center(0, 0)), copyCastle},
         Area{{90, 100}}, {hook(&MajorScene::guideCastle), next(604)}},
        {604, shownDirectly,
         {sayRight("STRING_GUIDE_LABEL_6_3", mid(40, -20)), markBelow(mid(301, 121)),
          copyScaled("manor_btn_build.png")},
         Area{{100, 100}}, {save(6), close, hook(&MajorScene::guideCastleBuildBtn)}},
        {606, goesOnAt(hub),
         {hook(&MajorScene::closeActivateLayer), scrollToMine,
          sayLeft("STRING_GUIDE_LABEL_6_4", from(Anchor::bottomLeft, 480, 394)), markBelow(from(Anchor::left, 196, -40)),
          copyBuilding(MAJOR_BUILD::mine)},
         Area{{100, 100}}, {hook(&MajorScene::guideMine), next(608)}},
        {608, shownDirectly,
         {sayLeft("STRING_GUIDE_LABEL_6_5", mid(360, -150)), markMineButton(mid(310, 124), "manor_btn_recruit.png")},
         Area{{124, 124}}, {save(10), close, hook(&MajorScene::guideMineBtn1)}},
        {610, goesOnAt(hub),
         {openMine, sayLeft("STRING_GUIDE_LABEL_6_6", mid(360, -150)),
          markMineButton(mid(310, 124), "manor_btn_refresh.png")},
         Area{{124, 124}}, {save(12), close, hook(&MajorScene::guideMineBtn2)}},
        {612, goesOnAt(hub),
         {openMine, sayRight("STRING_GUIDE_LABEL_6_7", mid(70, -260)),
          markMineButton(mid(310, -142), "manor_btn_employ.png")},
         Area{{124, 124}}, {save(14), close, hook(&MajorScene::guideMineBtn3)}},
        {614, goesOnAt(hub),
         {openMine, sayRight("STRING_GUIDE_LABEL_6_8", mid(70, -260)),
          markMineButton(mid(310, -142), "manor_btn_immediate.png")},
         Area{{124, 124}}, {save(16), close, hook(&MajorScene::guideMineBtn4)}},

        {1300, opensOn(hub),
         {showTown(-753), sayRight("STRING_GUIDE_LABEL_13_1", center(-250, 0)), markBelow(center(0, -149)),
          copyBuilding(MAJOR_BUILD::market)},
         Area{{90, 100}}, {send(2), close, hook(&MajorScene::guideMarket)}},

        {1100, opensOn(hub),
         {showTown(235), sayRight("STRING_GUIDE_LABEL_11_1", center(-250, -85)), markBelow(center(-86, 60)),
          copyBuilding(MAJOR_BUILD::compaign)},
         Area{{100, 100}}, {save(2), close, hook(&MajorScene::guideCompaign), checkGuides}},

        {1600, goesOnAt(hub),
         {showTown(668), sayRight("STRING_GUIDE_LABEL_16_1", center(-250, -169)), markBelow(center(0, -24)),
          copyBuilding(MAJOR_BUILD::mounts)},
         Area{{100, 100}}, {close, hook(&MajorScene::guideMounts), post(1602)}},
        {1602, goesOnAt(mounts),
         {sayRight("STRING_GUIDE_LABEL_16_2", center(-250, -169)), markBelow(top(-18, -30)),
          copyPicture("mounts_btn_ride.png")},
         Area{{100, 100}}, {close, hook(&MountsScene::guideRide)}},
    };
    // clang-format on
}

}  // namespace guide
