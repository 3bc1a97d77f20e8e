/*
 * Drives the screens of the arena, dungeons, expedition, team campaign and a mission map with taps
 * and prepared server replies, then checks what is visible and what was sent. A test usually fills
 * the player data, queues a reply, opens the screen through show, taps, and calls deliverAll
 * before it looks. A reply has to be queued before the action that asks for it, and run gives
 * timed effects their frames. Because show empties the list of received requests, later checks see
 * what was sent after the screen opened.
 */
#include "Manager/Resources/Assets.h"
#include "Manager/StringManager.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Mode/ExpeditionRecords.h"
#include "Model/Mode/TeamCompaignRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Dungeon/DungeonCell.h"
#include "Scene/Dungeon/DungeonRules.h"
#include "Scene/Dungeon/DungeonScene.h"
#include "Scene/Expedition/ExpeditionDialogs.h"
#include "Scene/Expedition/ExpeditionHeroCard.h"
#include "Scene/Expedition/ExpeditionItem.h"
#include "Scene/Expedition/ExpeditionRules.h"
#include "Scene/Expedition/ExpeditionScene.h"
#include "Scene/Shared/Ladder/OpponentSearchLayer.h"
#include "Scene/TeamCampaign/TeamCell.h"
#include "Scene/Transition/Screens/Screens.h"
#include "Util/Util.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/EquipmentTipsPanel.h"
#include "Widget/Tips/ItemTips.h"
#include "support/BuildPaths.h"
#include "support/ScreenFixture.h"

#include <fstream>

namespace {

/// The first visible node, in drawing order, that shows the picture.
Node* firstShown(Node* node, const std::string& picture) {
    // A hidden node ends the search for its whole branch, so a visible child of a hidden parent
    // does not count. The node itself is tested before its children, so a parent wins over a
    // descendant with the same picture.
    if (!node->isVisible()) return nullptr;
    if (node->getPictureName() == picture) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = firstShown(child, picture)) return found;
    }
    return nullptr;
}

/// Whether a node within shows the text, seen or not.
bool holdsText(const Node* node, const std::string& text) {
    // Unlike firstShown, this does not ask whether a node is visible, which lets a test read a
    // label that the screen keeps hidden.
    return node->getShownText() == text || std::ranges::any_of(node->getChildren(), [&](const Ref<Node>& child) {
               return holdsText(child.get(), text);
           });
}

/// Whether a node within that shows the picture, seen or not, holds the text.
bool holdsText(const Node* node, const std::string& picture, const std::string& text) {
    // The text may belong to the picture's own node or to any node below it. A matching picture
    // without the text does not end the search: its children and siblings are still tried.
    if (node->getPictureName() == picture && holdsText(node, text)) return true;
    return std::ranges::any_of(node->getChildren(),
                               [&](const Ref<Node>& child) { return holdsText(child.get(), picture, text); });
}

class ModeScreens : public ScreenFixture {
protected:
    // The id is fixed at 1, which the arena and ranking tests use to place the player among other
    // entries. The energy is stamped with the current time, so that no time counts as passed
    // since, and the tests on the border between 9 and 10 energy get the exact amount.
    static void givePlayer(int vipLevel, int energy) {
        const auto json =
            fmt::format(R"({{"id":1,"player_level":30,"vip_level":{},"energy":{},"energy_update_time":{}}})", vipLevel,
                        energy, Util::getCurrentTime());
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(json), false);
    }

    /// The hero's level is its id, which tells its card from the others.
    static void giveHero(int id) {
        // The indexed {0} fills both id and level from one argument. Monster and model are the
        // same for every hero made here, so pictures cannot tell two of them apart, while the
        // level text can.
        playerData()->setPlayerHero(
            fromJson<PlayerHero>(fmt::format(R"({{"id":{0},"level":{0},"monster_id":121,"model_id":121}})", id)));
    }

    // The order matters. The first run lets the new scene start and send its opening request,
    // deliverAll hands it the reply that the test queued beforehand, and takeReceived drops that
    // request, so that anythingSent later reports what the test's own steps caused.
    void show(Scene* screen) {
        Director::shared().replaceScene(screen);
        run(0.1f);
        deliverAll();
        takeReceived();
    }

    void openFirstDungeon(int clearStatus, int resetsUsed) { openDungeon(13, clearStatus, resetsUsed); }

    // The run is stored before the screen is made, so the screen finds it when it opens. It starts
    // at the current time, so none of its time has passed yet.
    void openDungeon(int dungeonId, int clearStatus, int resetsUsed = 0) {
        playerData()->setPlayerDungeon(fromJson<PlayerDungeon>(
            fmt::format(R"({{"dungeon_id":{},"clear_status":{},"reset_times":{},"start_time":{}}})", dungeonId,
                        clearStatus, resetsUsed, Util::getCurrentTime())));
        show(screens::processDungeon({{"dungeonId", dungeonId}, {"fromCity", true}}));
    }

    // Leaves a fixed standing that the tests count on: heroes 41 and 43 in the first team, none in
    // the second, 42 in the third. The heroes are stored before the reply names them, and each
    // formation is a JSON array written inside a string.
    void openTeamCampaign() {
        givePlayer(0, 0);
        for (const int id : {41, 42, 43}) giveHero(id);
        replyNext(R"({"playerTeamCompaign":{"formation_1":"[41,43]","formation_2":"[]","formation_3":"[42]"}})");
        show(screens::processTeamCompaign({{"fromFort", true}}));
    }

    // This is not a plain question: it delivers what is pending and empties the list. A second
    // call reports what was sent since the first.
    bool anythingSent() {
        deliverAll();
        return !takeReceived().empty();
    }
};

TEST_F(ModeScreens, AGradeAfterOneThatTheChapterLacksKeepsItsButtonAsItWas) {
    const auto mission = [](int id, int grade) {
        return Columns{{"id", id},       {"top_mission_id", 90},
                       {"grade", grade}, {"sort_order", 1},
                       {"type", 0},      {"location_point", "mission_icon_1"}};
    };
    // The chapter gets grades 1, 2 and 4, with a hole at 3. The rows are added before
    // preloadCache, so that they are there when the cache is filled.
    addRows("mst_mission_info", {mission(9001, 1), mission(9002, 2), mission(9004, 4)});
    preloadCache();
    // Chapter 90 exists in this test alone, so it borrows the map picture of chapter 1. If that
    // file could not be opened, the iterators would give an empty string and the resource would be
    // written empty, with no error at this point.
    std::ifstream map(BuildPaths::contentDir() + "/package/ResourcesGame/image/mission/mission_map_1.png",
                      std::ios::binary);
    writeResource("image/mission/mission_map_90.png", std::string(std::istreambuf_iterator<char>(map), {}));
    givePlayer(0, 0);
    show(screens::processMission({{"topMissionId", 90}, {"grade", 1}}));
    // The lookup finds the picture, while the button is its parent. The cast is unchecked and
    // relies on that parent being a MenuItem. A grade without a picture gives null, which is how
    // the absence of grade 3 is tested.
    const auto button = [](int grade) {
        Node* picture = shown(fmt::format("mission_btn_grade_{}.png", grade));
        return picture ? static_cast<MenuItem*>(picture->getParent()) : nullptr;
    };
    ASSERT_TRUE(button(2) && button(4));
    EXPECT_FALSE(button(3));
    EXPECT_FALSE(button(2)->isEnabled()) << "the first grade is not cleared";
    EXPECT_TRUE(button(4)->isEnabled()) << "nothing of a third grade decides on the fourth";
}

TEST_F(ModeScreens, TheArenaHasNoFightAgainstOneselfOrAnEmptyPlace) {
    givePlayer(0, 0);
    // The opponent has id 1, which is the player's own. As the reply's single entry it leaves the
    // other places empty, so one list holds both cases that must not lead to a fight.
    replyNext(R"({"playerCompaign":{},"opponent":[{"id":1,"name":"Myself","figure":900,"rank":3}]})");
    show(screens::processCompaign({{"fromCity", true}}));
    EXPECT_TRUE(shown("N/A") && shown("Myself") && shown("---"));
    tap("compaign_btn_battle.png");
    EXPECT_FALSE(shown(tr("STRING_COMPAIGN_SHOP_TIPS_8")));
    // Of several alike, the last one drawn is found, so the tap above met an empty place and
    // brought no tip. Hidden nodes are skipped, so these two lines hide two different buttons, the
    // second being the one before the first. The next tap then meets the player's own entry, for
    // which the tip appears.
    shown("compaign_btn_battle.png")->setVisible(false);
    shown("compaign_btn_battle.png")->setVisible(false);
    tap("compaign_btn_battle.png");
    EXPECT_TRUE(shown(tr("STRING_COMPAIGN_SHOP_TIPS_8")));
    EXPECT_FALSE(anythingSent());
}

TEST_F(ModeScreens, TheArenaMarksTheLuckyRanksAndTellsAnOpponentWhole) {
    givePlayer(0, 0);
    playerData()->getPlayerInfo()->setReputation(321);
    // The player's rank 7 and Ayla's 15 are in the lucky list, while Bran's 2 is not, which gives
    // the two icons counted below. Ayla's win rate of -1 stands for none.
    replyNext(R"({"rank":7,"luckyRankArray":[7,15],"playerCompaign":{},"opponent":[)"
              R"({"id":2,"name":"Ayla","figure":900,"rank":15,"level":21,"battle_power":4444,"win_rate":-1},)"
              R"({"id":3,"name":"Bran","figure":900,"rank":2,"level":22,"battle_power":5555,"win_rate":40}]})");
    show(screens::processCompaign({{"fromCity", true}}));
    EXPECT_TRUE(shown("7") && shown("321"));
    EXPECT_EQ(allShown("compaign_icon_lucky.png").size(), 2u) << "the player's rank and Ayla's";
    EXPECT_TRUE(shown("Ayla") && shown("4444") && shown("Bran") && shown("5555"));
    EXPECT_EQ(allShown("---").size(), 3u) << "the third place is empty";

    const auto tapCell = [](int index) {
        // The places are collected again for each tap, since the screen may have changed. With
        // fewer places than asked for, at throws instead of reading past the end.
        TouchDispatcher::shared().tap(allShown("compaign_castellan_bg.png").at(index)->getWorldBoundingBox().center());
        run(0.5f);
    };
    tapCell(1);
    EXPECT_TRUE(shown("40%") && shown("compaign_rank_2.png")) << "the first ranks have pictures";
    TouchDispatcher::shared().tap(ui::visibleCenter());
    run(0.5f);
    tapCell(0);
    // The empty third place shows three dashes, and the detail adds a fourth for the win rate of
    // -1. Rank 15 appears as a number, in contrast to rank 2 above, which has a picture.
    EXPECT_TRUE(allShown("---").size() == 4u && shown("15") && !shown("compaign_rank_15.png"));

    // Cato's rank 30 is not in the lucky list, so once the opponents are replaced the icon of the
    // player's own rank 7 is the one left. The reply is queued before the button that asks for it
    // is tapped.
    replyNext(R"({"opponent":[{"id":4,"name":"Cato","figure":900,"rank":30}]})");
    TouchDispatcher::shared().tap(ui::visibleCenter());
    run(0.5f);
    tap("compaign_btn_change.png");
    deliverAll();
    run(0.2f);
    EXPECT_TRUE(shown("Cato") && !shown("Ayla") && !shown("Bran"));
    EXPECT_EQ(allShown("compaign_icon_lucky.png").size(), 1u);
}

TEST_F(ModeScreens, TheArenaRankingPutsEachPlayerAtTheirRankAndAsksForTheHeroesOfOneTapped) {
    givePlayer(0, 0);
    replyNext(R"({"rank":30,"luckyRankArray":[7,15],"playerCompaign":{},"opponent":[]})");
    show(screens::processCompaign({{"fromCity", true}}));
    // The entries come in reverse, Bo's rank 2 before Al's rank 1. A list that simply followed the
    // reply would put Bo beside the first picture and fail the checks of the rows.
    replyNext(R"([{"id":12,"name":"Bo","rank":2,"vip_level":4},{"id":11,"name":"Al","rank":1}])");
    tap("compaign_btn_charts.png");
    deliverAll();
    takeReceived();
    run(0.2f);
    // Texts and pictures may hang under different parents, so rows are compared by the height of
    // their centres in world coordinates, within 1. A text that is not shown would give a null
    // pointer here, which is why both names are asserted first.
    const auto rowOf = [](const std::string& text) { return shown(text)->getWorldBoundingBox().center().y; };
    ASSERT_TRUE(shown("Al") && shown("Bo"));
    EXPECT_NEAR(rowOf("Al"), rowOf("compaign_rank_1.png"), 1);
    EXPECT_NEAR(rowOf("Bo"), rowOf("compaign_rank_2.png"), 1);
    EXPECT_NEAR(rowOf("Vip 4"), rowOf("Bo"), 1);
    // Several places may say that nobody holds them, so the test looks for one at the height of
    // the third picture instead of taking whichever is found.
    EXPECT_TRUE(std::ranges::any_of(allShown("暂无"), [&](const Node* nobody) {
        return std::abs(nobody->getWorldBoundingBox().center().y - rowOf("compaign_rank_3.png")) < 1;
    })) << "nobody holds the third rank";
    // The player's own rank is 30 in this reply, so the 7 found by its text is not the player's
    // place.
    EXPECT_NEAR(rowOf("7"), rowOf("100"), 1) << "the first lucky rank and the first reward";
    EXPECT_NEAR(rowOf("15"), rowOf("90"), 1);

    replyNext(R"({"id":11,"name":"Al","figure":900,"rank":1,"win_rate":55})");
    tap("Al");
    deliverAll();
    run(0.5f);
    EXPECT_TRUE(shown("55%")) << "the tapped player's heroes and figures";
}

TEST_F(ModeScreens, ADungeonStartsOnlyWithTenEnergy) {
    // The two amounts lie on either side of the border: with 9 nothing may be sent, with 10 a
    // request must go out. Player, run and screen are set up again in each round, so nothing
    // carries over.
    for (const int energy : {9, 10}) {
        givePlayer(0, energy);
        openFirstDungeon(PlayerDungeon::notStarted, 0);
        // The scene's handler is called directly instead of tapping a button. The unchecked cast
        // holds because openFirstDungeon has just made a DungeonScene the current one.
        static_cast<DungeonScene*>(scene())->guide12_5Touched();
        EXPECT_EQ(anythingSent(), energy == 10);
    }
}

TEST_F(ModeScreens, ADungeonResetNeedsAVipAllowanceAndTwentyEnergy) {
    // The count is the label's text with its leading space. At VIP 3 two resets are allowed, so 1
    // used shows (1/2), and at VIP 0 a bare 0 appears. The third and fourth rows differ in energy
    // alone, 19 against 20, and only the latter is sent.
    const struct {
        int vipLevel, used, energy;
        const char* count;
        bool sent;
    } cases[] = {{0, 0, 20, " 0", false},
                 {3, 2, 20, " (0/2)", false},
                 {3, 1, 19, " (1/2)", false},
                 {3, 1, 20, " (1/2)", true},
                 {3, 0, 21, " (2/2)", true}};
    for (const auto& [vipLevel, used, energy, count, sent] : cases) {
        givePlayer(vipLevel, energy);
        openFirstDungeon(PlayerDungeon::cleared, used);
        tap("dungeon_btn_reset.png");
        // The two colours are judged apart from each other. In the first row the energy suffices
        // but the count is coloured as lacking. In the third, with 1 reset left and 19 energy, it
        // is the other way round.
        const bool resetsLeft = vipLevel > 0 && used < 2;
        EXPECT_EQ(colorOf(count), ui::enoughColor(resetsLeft)) << count;
        EXPECT_EQ(colorOf(fmt::format("{}x20", tr("STRING_ENERGY"))), ui::enoughColor(energy >= 20)) << energy;
        // The button is tapped in the refused cases as well, so a refusal shows in nothing being
        // sent and not in a missing button.
        tap("btn_commit.png");
        EXPECT_EQ(anythingSent(), sent) << count << energy;
    }
}

TEST_F(ModeScreens, EveryDropRowOfADungeonCarriesTheRowsTag) {
    givePlayer(0, 0);
    openFirstDungeon(PlayerDungeon::notStarted, 0);
    const Node* row = shown("dungeon_drop_info.png");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getTag(), 100);
}

TEST_F(ModeScreens, ADungeonsCardIsDrawnAgainFromItsOwnDungeon) {
    givePlayer(0, 0);
    // The card is placed in the scene by itself, without the dungeon screen, so the test loads the
    // sheet with its pictures before making it.
    assets::loadSheet("image/ui/dungeon-0");
    DungeonCell* card = scene()->add(make<DungeonCell>());
    card->updateInfo(13);
    EXPECT_EQ(card->getDungeonId(), 13);
    EXPECT_TRUE(shown(masterData()->getDungeonInfo(13)->getTitle()));
    EXPECT_FALSE(shown("dungeon_flag_clear.png"));

    playerData()->setPlayerDungeon(fromJson<PlayerDungeon>(
        fmt::format(R"({{"dungeon_id":13,"clear_status":2,"start_time":{}}})", Util::getCurrentTime())));
    // Called without an id, updateInfo draws the dungeon that the card was last given, here 13.
    // The flag appears because the run is read again from the player data, where it now counts as
    // cleared.
    card->updateInfo();
    EXPECT_TRUE(shown("dungeon_flag_clear.png"));
}

TEST_F(ModeScreens, ADungeonsDetailOffersWhatItsRunAllowsAndShowsAShortEquipmentInRed) {
    constexpr Color3 kShort{250, 13, 28}, kOngoing{155, 199, 72}, kCleared{252, 62, 29};
    // A null status marks a run that has not started, and the checks below derive the cost and the
    // count-down from it. Dungeon 13 asks for no equipment and hides that line once its run is
    // under way, while 14 asks for some and keeps it.
    const struct {
        int dungeonId, clearStatus;
        const char* button;
        bool equipmentShown;
        const char* status;
    } cases[] = {
        {13, PlayerDungeon::notStarted, "dungeon_btn_start.png", true, nullptr},
        {13, PlayerDungeon::inProgress, "dungeon_btn_continue.png", false, "STRING_DUNGEON_TIPS_3"},
        {13, PlayerDungeon::cleared, "dungeon_btn_reset.png", false, "STRING_DUNGEON_TIPS_4"},
        {14, PlayerDungeon::inProgress, "dungeon_btn_continue.png", true, "STRING_DUNGEON_TIPS_3"},
    };
    givePlayer(0, 50);
    for (const auto& [dungeonId, clearStatus, button, equipmentShown, status] : cases) {
        openDungeon(dungeonId, clearStatus);
        // All three buttons are tried in every case, so the test fails both when the right one is
        // missing and when another is shown beside it. The string_view makes the comparison go by
        // the text and not by the pointer.
        for (const char* each : {"dungeon_btn_start.png", "dungeon_btn_continue.png", "dungeon_btn_reset.png"})
            EXPECT_EQ(shown(each) != nullptr, std::string_view(each) == button) << dungeonId << each;
        EXPECT_EQ(shown("x10") != nullptr, status == nullptr) << "the cost of a start";
        EXPECT_EQ(shown(tr("STRING_DUNGEON_TIPS_2")) != nullptr, status != nullptr) << "the reset's count-down";
        EXPECT_EQ(shown(tr("STRING_DUNGEON_TIPS_1")) != nullptr, equipmentShown) << dungeonId << clearStatus;
        // The first dungeon asks for no equipment, the second for 8 pieces.
        EXPECT_EQ(colorOf(dungeonId == 13 ? "0" : "8"), dungeonId == 13 ? GAME_WHITE : kShort);
        // The guard keeps the null status of a run not yet started away from tr.
        if (status) {
            EXPECT_EQ(colorOf(tr(status)), clearStatus == PlayerDungeon::cleared ? kCleared : kOngoing);
        }
    }
}

TEST_F(ModeScreens, ADungeonsDropOpensTheTipOfItsKind) {
    givePlayer(0, 50);
    openDungeon(13, PlayerDungeon::notStarted);
    const std::vector<Node*> drops = allShown("dungeon_drop_info.png");
    ASSERT_GE(drops.size(), 3u) << "two pieces of equipment, then the items";
    const auto shownTip = [] {
        std::string kind;
        // The lambda calls itself, so it needs the named std::function type. It leaves out hidden
        // branches, and thus a closed tip that is still in the tree does not count. If tips of
        // both kinds were visible, the one visited last would decide.
        const std::function<void(Node*)> visit = [&](Node* node) {
            if (!node->isVisible()) return;
            if (dynamic_cast<ItemTips*>(node)) kind = "item";
            if (dynamic_cast<EquipmentTipsPanel*>(node)) kind = "equipment";
            for (Node* child : node->getChildren()) visit(child);
        };
        visit(scene());
        return kind;
    };
    EXPECT_EQ(shownTip(), "");
    TouchDispatcher::shared().tap(drops[0]->getWorldBoundingBox().center());
    run(0.2f);
    EXPECT_EQ(shownTip(), "equipment");
    // Index 2 is the first drop after the two pieces of equipment, hence the least one that must
    // open the other kind of tip.
    TouchDispatcher::shared().tap(drops[2]->getWorldBoundingBox().center());
    run(0.2f);
    EXPECT_EQ(shownTip(), "item");
}

TEST_F(ModeScreens, TheDungeonListLocksWhatTheLevelDoesNotReachAndFlagsWhatIsCleared) {
    givePlayer(0, 50);
    // This replaces the level 30 that givePlayer sets, and has to happen before the screen is
    // made. Level 8 reaches the dungeons of levels 6 and 8, so two locks fewer than there are
    // dungeons are expected.
    playerData()->getPlayerInfo()->setPlayerLevel(8);
    playerData()->setPlayerDungeon(fromJson<PlayerDungeon>(fmt::format(
        R"({{"dungeon_id":14,"clear_status":{},"start_time":{}}})", PlayerDungeon::cleared, Util::getCurrentTime())));
    show(screens::processDungeon({{"fromCity", true}}));
    EXPECT_EQ(allShown("dungeon_lock.png").size(), masterData()->getDungeonInfoArray().size() - 2)
        << "all but those of levels 6 and 8";
    // The border is inclusive: at level 8 the dungeon of level 8 is open, so the text that asks
    // for a level appears for 10 but not for 8.
    EXPECT_TRUE(shown(tr("STRING_DUNGEON_TIPS_13", 10)) && !shown(tr("STRING_DUNGEON_TIPS_13", 8)));
    EXPECT_EQ(allShown("dungeon_flag_clear.png").size(), 1u);

    const auto tapCell = [&](int index) {
        std::vector<Node*> cells = allShown("dungeon_top_bg.png");
        ASSERT_GT(cells.size(), static_cast<size_t>(index));
        TouchDispatcher::shared().tap(cells[index]->getWorldBoundingBox().center());
        run(0.2f);
    };
    // The third cell is the first locked one. Its own text already asks for level 10, and the tap
    // adds a tip with the same words, hence the count of two. The tap sends nothing.
    tapCell(2);
    EXPECT_TRUE(shown(tr("STRING_DUNGEON_TIPS_13", 10)) && allShown(tr("STRING_DUNGEON_TIPS_13", 10)).size() == 2u);
    EXPECT_FALSE(anythingSent());

    // The player data hold a run for dungeon 14 but none for 13. Opening the first cell therefore
    // has to fetch a run from the server, and this reply supplies one that has not started.
    replyNext(fmt::format(R"({{"playerDungeon":{{"dungeon_id":13,"clear_status":0,"start_time":{}}}}})",
                          Util::getCurrentTime()));
    tapCell(0);
    deliverAll();
    const std::vector<Received> asked = takeReceived();
    ASSERT_EQ(asked.size(), 1u) << "the first dungeon has no run yet";
    // Only the start of the query is compared, because further parameters follow the dungeon's id.
    EXPECT_THAT(asked[0].query, testing::StartsWith("dungeonId=13&"));
    run(0.5f);
    EXPECT_TRUE(shown("dungeon_btn_start.png"));
}

TEST_F(ModeScreens, MinionsAreFetchedWithTheirDungeon) {
    givePlayer(0, 0);
    // What a dungeon needs comes in two sets. For 20 the model 87 is already in the set fetched
    // ahead. For 34 the model 103 is missing there and appears in the needs of the run, so the
    // first set alone would not cover that run's models.
    EXPECT_TRUE(dungeonRules::needsAhead(20).models.contains(87));
    EXPECT_FALSE(dungeonRules::needsAhead(34).models.contains(103));
    EXPECT_TRUE(dungeonRules::needsOfRun(34).models.contains(103));
}

TEST_F(ModeScreens, EachDungeonFetchesItsOwnSkillsAhead) {
    // Each entry gives the exact set expected for a dungeon. A dungeon without an entry, such as
    // 15 to 19, is expected to need no skills ahead.
    const std::map<int, std::set<int>> skills{
        {1, {7100, 1200, 1300}},
        {2, {300, 400}},
        {3, {2700, 2800, 6300}},
        {4, {1100}},
        {5, {500, 600}},
        {6, {1500, 1600, 2000}},
        {7, {4600, 4700}},
        {8, {4800, 4900, 5000}},
        {9, {5100, 5200}},
        {10, {5300, 5400, 5500}},
        {11, {5100, 5600}},
        {12, {4300, 4400, 4500, 5500}},
        {13, {3800}},
        {14, {6300}},
        {20, {9511, 9911, 10011}},
        {21, {10111, 10211}},
        {22, {10311, 10411}},
        {23, {10511, 10611, 10711, 10811, 10911, 11011, 11111}},
        {24, {11211, 11311, 11411}},
        {25, {5011, 10411, 9511}},
        {26, {11611, 2805}},
        {27, {11911, 11711, 11811}},
        {28, {9011, 1311, 9111, 5600}},
        {29, {11311, 11211, 12002}},
        {30, {12111, 5105}},
        {31, {10905, 12805, 1305}},
        {32, {13005, 12905}},
        {33, {13105, 13205}},
        {34, {13305, 13405}},
        {35, {13505, 9105, 6905}},
    };
    // The range starts below the table's first key and ends above its last, so it also covers the
    // gap and both ends. A dungeon added to the rules within this range fails here until the table
    // has it too.
    for (int dungeon = 0; dungeon <= 36; ++dungeon) {
        const auto found = skills.find(dungeon);
        EXPECT_EQ(dungeonRules::needsAhead(dungeon).skills, found == skills.end() ? std::set<int>() : found->second)
            << dungeon;
    }
}

TEST_F(ModeScreens, TheStoredExpeditionTeamKeepsItsPlacesAndTheDeadButNotTheSold) {
    for (const int id : {1, 2, 3}) giveHero(id);
    for (const char* record : {R"({"hero_id":1,"position":4,"blood":1})", R"({"hero_id":2,"position":2,"blood":0})",
                               R"({"hero_id":3,"position":1,"blood":9})", R"({"hero_id":4,"position":3,"blood":9})"})
        playerData()->setPlayerExpeditionHero(fromJson<PlayerExpeditionHero>(record));
    // Position 1 is index 0. Hero 3 goes to index 0, hero 2 to index 1 although its blood is 0,
    // and hero 1 to index 3. Hero 4 is not among the player's heroes, so its place at index 2
    // stays 0.
    EXPECT_EQ(expeditionRules::storedTeam(), (std::vector{3, 2, 0, 1, 0, 0}));
}

TEST_F(ModeScreens, TheHeroesBehindARemovedOneMoveUpToTheFirstGap) {
    using expeditionRules::withoutPlace;
    EXPECT_EQ(withoutPlace({7, 8, 9, 0, 0, 0}, 0), (std::vector{8, 9, 0, 0, 0, 0}));
    EXPECT_EQ(withoutPlace({7, 8, 9, 0, 0, 0}, 2), (std::vector{7, 8, 0, 0, 0, 0}));
    // The second argument is an index, not a hero's id. The move ends at the first gap: without 7,
    // hero 8 moves to the front, while 5 and 6 behind the 0 keep their places. In a full team, as
    // in the next line, it runs to the end.
    EXPECT_EQ(withoutPlace({7, 8, 0, 5, 6, 0}, 0), (std::vector{8, 0, 0, 5, 6, 0}));
    EXPECT_EQ(withoutPlace({7, 8, 9, 4, 5, 6}, 3), (std::vector{7, 8, 9, 5, 6, 0}));
}

TEST_F(ModeScreens, ADeadHeroOfTheStoredTeamIsDimmedInTheListButNotInItsPlace) {
    givePlayer(0, 0);
    for (const int id : {21, 22}) giveHero(id);
    playerData()->setPlayerExpeditionHero(fromJson<PlayerExpeditionHero>(R"({"hero_id":21,"position":1,"blood":0})"));
    replyNext(R"({"refresh_times":0})");
    show(screens::processExpedition({}));
    // The team dialog is opened directly and without an opponent, which spares the tap on a node
    // and the request that goes with it.
    static_cast<ExpeditionScene*>(scene())->activateExpeditionHeroLayer(nullptr, 1);
    run(0.1f);

    std::vector<ExpeditionHeroCard*> cards;
    int deadTexts = 0;
    // The walk also enters hidden branches, so the text is counted only where its own node is
    // visible. The bool adds 1 to the count when it is true. Both cards of hero 21 are kept, one
    // from the team and one from the list.
    const std::function<void(Node*)> visit = [&](Node* node) {
        auto* card = dynamic_cast<ExpeditionHeroCard*>(node);
        if (card && card->getPlayerHeroId() == 21) cards.push_back(card);
        deadTexts += node->isVisible() && node->getShownText() == tr("STRING_EXPEDITION_TIP_2");
        for (Node* child : node->getChildren()) visit(child);
    };
    visit(scene());
    ASSERT_EQ(cards.size(), 2u);
    // A card in the team sits directly in a bordered place, a card in the list does not. The
    // parent's picture is what tells the two apart throughout this test.
    const auto inPlace = [](const ExpeditionHeroCard* card) {
        return card->getParent()->getPictureName() == "hero_border_2.png";
    };
    // There are exactly two cards, so unequal answers mean that one is in the team and the other
    // in the list.
    ASSERT_NE(inPlace(cards[0]), inPlace(cards[1]));
    for (const ExpeditionHeroCard* card : cards) {
        EXPECT_EQ(card->getOpacity(), inPlace(card) ? 255 : 100) << "the list dims the frame too";
        EXPECT_EQ(card->getTag(), 21) << "both are tagged with the hero";
        if (inPlace(card)) {
            EXPECT_EQ(card->getParent()->getTag(), 1) << "a place is tagged with its position";
        }
    }
    const auto tick = std::ranges::find_if(cards[0]->getChildren(), [](const Ref<Node>& child) {
        return child->getPictureName() == "expedition_icon_select.png";
    });
    ASSERT_NE(tick, cards[0]->getChildren().end());
    EXPECT_EQ((*tick)->getTag(), 121);
    EXPECT_EQ(deadTexts, 1) << "only the list says the hero is dead";

    // Both pointers are taken before any tap, because the card in the team leaves its place with
    // the first one. That tap takes the dead hero out, and the second, on the list, must not bring
    // it back.
    Node* place = (inPlace(cards[0]) ? cards[0] : cards[1])->getParent();
    ExpeditionHeroCard* listed = inPlace(cards[0]) ? cards[1] : cards[0];
    for (Node* tapped : {place, static_cast<Node*>(listed)}) {
        TouchDispatcher::shared().tap(tapped->getWorldBoundingBox().center());
        run(0.2f);
    }
    EXPECT_TRUE(place->getChildren().empty()) << "taken out, the dead hero cannot be placed again";
    EXPECT_EQ(listed->getOpacity(), 100);
}

TEST_F(ModeScreens, TheExpeditionOpensEachNodeAfterTheOneBeforeAndMarksTheNext) {
    givePlayer(0, 0);
    // Odd ids are fights and even ones chests, and status 1 means done. The first fight is won,
    // its chest is not yet opened, and so the fight after that stays closed.
    for (const char* record : {R"({"expedition_id":1,"status":1})", R"({"expedition_id":2,"status":0,"coin":77})",
                               R"({"expedition_id":3,"status":0})", R"({"expedition_id":4,"status":0,"coin":55})"})
        playerData()->setPlayerExpedition(fromJson<PlayerExpedition>(record));
    replyNext(R"({"refresh_times":0})");
    show(screens::processExpedition({}));
    std::vector<ExpeditionItem*> nodes;
    // The items are found in the order of the children, which puts the node with id n at index n -
    // 1. The requests checked below confirm this: index 0 asks for id 1 and index 1 for id 2.
    const std::function<void(Node*)> visit = [&](Node* node) {
        if (auto* item = dynamic_cast<ExpeditionItem*>(node)) nodes.push_back(item);
        for (Node* child : node->getChildren()) visit(child);
    };
    visit(scene());
    ASSERT_GE(nodes.size(), 6u);
    std::vector<bool> enabled;
    for (int index = 0; index < 6; ++index) enabled.push_back(nodes[index]->isEnabled());
    EXPECT_THAT(enabled, testing::ElementsAre(true, true, false, true, false, true)) << "chests are always touchable";
    EXPECT_TRUE(shown("expedition_chest_2.png")) << "the chest behind a won fight is ready";
    // There are twelve chests, and the one behind the won fight has another picture, which leaves
    // eleven closed ones.
    EXPECT_EQ(allShown("expedition_chest_0.png").size(), 11u);
    const Node* arrow = shown("expedition_icon_arrow.png");
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->getPosition().x, nodes[1]->getPosition().x - 20, 1);
    EXPECT_TRUE(shown("1")) << "one reset left below VIP 8";

    // Returns the path and query of each request that the tap caused. The query is cut at the
    // version, which would differ between builds. Without that parameter, find gives npos and
    // substr keeps the whole query.
    const auto tapNode = [&](int index) {
        TouchDispatcher::shared().tap(nodes[index]->getWorldBoundingBox().center());
        run(0.2f);
        deliverAll();
        std::vector<std::string> queries;
        for (const Received& request : takeReceived())
            queries.push_back(request.path + "?" + request.query.substr(0, request.query.find("&version")));
        return queries;
    };
    replyNext("{}");
    EXPECT_THAT(tapNode(0), testing::ElementsAre("/game/game/expedition/getOpponent?expeditionId=1"));
    // No reply is queued for this tap because it must send nothing. One queued here would be left
    // for the next request, that of the chest with id 2.
    EXPECT_THAT(tapNode(3), testing::IsEmpty()) << "a chest behind a fight not yet won only tells its coins";
    EXPECT_TRUE(shown("55"));
    // The reply brings the chest's new record together with the reward. The reward fills the
    // dialog with x77, and the record's status of 1 turns the ready chest into an opened one.
    replyNext(R"({"playerExpedition":{"expedition_id":2,"status":1,"coin":77},)"
              R"("expeditionReward":{"coin_count":77,"medal_count":0}})");
    EXPECT_THAT(tapNode(1), testing::ElementsAre("/game/game/expedition/getExpeditionReward?expeditionId=2"));
    run(0.5f);
    EXPECT_TRUE(shown("x77"));
    EXPECT_TRUE(shown("expedition_chest_1.png") && !shown("expedition_chest_2.png"));
}

TEST_F(ModeScreens, AnExpeditionOpponentShowsItsStageAndCanBeFoughtOnlyUntilBeaten) {
    givePlayer(0, 0);
    for (int id = 1; id <= 24; ++id) {
        // Ids 1 and 2 are done, so the fight with id 3 is the next one, and the rest are not yet
        // reached.
        playerData()->setPlayerExpedition(
            fromJson<PlayerExpedition>(fmt::format(R"({{"expedition_id":{},"status":{}}})", id, id < 3 ? 1 : 0)));
    }
    replyNext(R"({"refresh_times":0})");
    show(screens::processExpedition({}));
    std::vector<ExpeditionItem*> nodes;
    const std::function<void(Node*)> visit = [&](Node* node) {
        if (auto* item = dynamic_cast<ExpeditionItem*>(node)) nodes.push_back(item);
        for (Node* child : node->getChildren()) visit(child);
    };
    visit(scene());
    ASSERT_GE(nodes.size(), 3u);
    // Index 2 is the node with id 3, the second fight, which is still to be won. Index 0 is the
    // first fight, already won, yet its opponent can still be looked at. That gives (2/12) with a
    // fight button and (1/12) without.
    for (const auto& [index, beaten] : {std::pair(2, false), {0, true}}) {
        replyNext(R"({"opponent":{"player_id":9,"player_name":"Rook","figure":900,"level":33,)"
                  R"("hero_team":[{"id":5,"monster_id":121,"model_id":121}]}})");
        TouchDispatcher::shared().tap(nodes[index]->getWorldBoundingBox().center());
        run(0.2f);
        deliverAll();
        run(0.5f);
        EXPECT_TRUE(shown("Rook") && shown("33"));
        EXPECT_TRUE(shown(beaten ? "(1/12)" : "(2/12)")) << "of twelve fights";
        EXPECT_EQ(shown("expedition_btn_fight.png") != nullptr, !beaten) << index;
        TouchDispatcher::shared().tap(ui::visibleCenter() + Vec2(500, 300));
        tap("tips_close.png");
    }
}

TEST_F(ModeScreens, AnExpeditionResetIsRefusedOnlyWhenNoneIsLeft) {
    // At VIP 0 there is one reset, so the number shown is 1 - used. With 1 used the tap brings the
    // tip and sends nothing. With 0 used it sends a request and shows no tip.
    for (const int used : {1, 0}) {
        givePlayer(0, 0);
        replyNext(fmt::format(R"({{"refresh_times":{}}})", used));
        show(screens::processExpedition({}));
        EXPECT_TRUE(shown(std::to_string(1 - used)));
        tap("expedition_btn_reset.png");
        EXPECT_EQ(anythingSent(), used == 0);
        EXPECT_EQ(shown(tr("STRING_EXPEDITION_TIP_3")) != nullptr, used == 1);
    }
}

TEST_F(ModeScreens, AnExpeditionHeroTakesTheFirstFreePlaceAndOnlyTheLivingAndUnplacedMayBePicked) {
    givePlayer(0, 0);
    for (const int id : {31, 32, 33}) giveHero(id);
    // Position 0 means that hero 33 has no place in the team, and blood 0 that it is dead. The
    // list must refuse it although it is not placed.
    playerData()->setPlayerExpeditionHero(fromJson<PlayerExpeditionHero>(R"({"hero_id":33,"position":0,"blood":0})"));
    replyNext(R"({"refresh_times":0})");
    show(screens::processExpedition({}));
    static_cast<ExpeditionScene*>(scene())->activateExpeditionHeroLayer(nullptr, 1);
    run(0.1f);
    std::map<int, ExpeditionHeroCard*> listed;
    // Returns the heroes in the order of their places and, on the way, fills the map of the list's
    // cards. It therefore has to run once before listed is used, as the first check below does.
    const auto team = [&] {
        std::vector<int> ids;
        const std::function<void(Node*)> visit = [&](Node* node) {
            if (auto* card = dynamic_cast<ExpeditionHeroCard*>(node)) {
                if (card->getParent()->getPictureName() == "hero_border_2.png") {
                    ids.push_back(card->getPlayerHeroId());
                } else {
                    listed[card->getPlayerHeroId()] = card;
                }
            }
            for (Node* child : node->getChildren()) visit(child);
        };
        visit(scene());
        return ids;
    };
    const auto tapCard = [](Node* card) {
        TouchDispatcher::shared().tap(card->getWorldBoundingBox().center());
        run(0.2f);
    };
    EXPECT_THAT(team(), testing::IsEmpty());
    // Hero 32 takes the first place, the dead 33 is refused, 31 takes the second place, and the
    // second tap on 32 changes nothing. That leaves 32, 31.
    tapCard(listed.at(32));
    tapCard(listed.at(33));
    tapCard(listed.at(31));
    tapCard(listed.at(32));
    EXPECT_THAT(team(), testing::ElementsAre(32, 31)) << "the fallen and the placed stay out";
    EXPECT_FALSE(listed.at(32)->isAvailable());
    std::vector<Node*> places;
    for (Node* child : shown("expedition_bk_hero_bottom.png")->getChildren())
        if (child->getPictureName() == "hero_border_2.png") places.push_back(child);
    ASSERT_EQ(places.size(), 6u);
    // The fourth place is empty, so its tap must change nothing. The tap on the first takes out
    // 32, after which 31 moves up and 32 can be chosen again.
    tapCard(places[3]);
    tapCard(places[0]);
    EXPECT_THAT(team(), testing::ElementsAre(31)) << "the heroes behind move up";
    EXPECT_TRUE(listed.at(32)->isAvailable());
    EXPECT_FALSE(listed.at(33)->isAvailable());
}

TEST_F(ModeScreens, AnExpeditionOpponentIsReadWhole) {
    const Ref<ExpeditionOpponent> opponent = fromJson<ExpeditionOpponent>(
        R"({"player_id":9,"player_name":"Rook","gender":2,"figure":900,"level":33,"hero_team":[{"id":5},{"id":6}]})");
    EXPECT_EQ(opponent->getId(), 9);
    EXPECT_EQ(opponent->getGender(), 2);
    EXPECT_EQ(opponent->getName(), "Rook");
    EXPECT_EQ(opponent->getFigure(), 900);
    EXPECT_EQ(opponent->getLevel(), 33);
    // The size is asserted and not merely expected, because the next line reads the second
    // element.
    ASSERT_EQ(opponent->getHeroArray().size(), 2u);
    EXPECT_EQ(opponent->getHeroArray()[1]->getId(), 6);

    const Ref<ExpeditionReward> reward =
        fromJson<ExpeditionReward>(R"({"coin_count":300,"medal_count":4,"items":[{"type":1,"id":7,"count":2}]})");
    EXPECT_EQ(reward->getCoinCount(), 300);
    EXPECT_EQ(reward->getMedalCount(), 4);
    EXPECT_EQ(reward->getItems(), (std::vector<Goods>{{1, 7, 2}}));

    // The dialog holds the opponent until it is closed.
    assets::loadSheet("image/ui/expedition-0");
    auto* tips = scene()->add(make<ExpeditionOpponentTips>());
    tips->activate();
    const Ref<PlayerExpedition> stage = fromJson<PlayerExpedition>(R"({"expedition_id":3,"status":0})");
    // The test's own reference is part of the count, so the checks compare with the count before
    // and not with a fixed number. The dialog adds one reference in updateInfo and must give it
    // back when closed, or the opponent would outlive it.
    const int before = opponent->referenceCount();
    tips->updateInfo(opponent.get(), *stage);
    EXPECT_EQ(opponent->referenceCount(), before + 1);
    tips->onClickClose();
    EXPECT_EQ(opponent->referenceCount(), before);
}

TEST_F(ModeScreens, TheArrowStaysAtItsLastPlaceOnceTheChainIsDone) {
    givePlayer(0, 0);
    playerData()->setPlayerExpedition(fromJson<PlayerExpedition>(R"({"expedition_id":1,"status":0})"));
    replyNext(R"({"refresh_times":0})");
    show(screens::processExpedition({}));
    ASSERT_TRUE(shown("expedition_icon_arrow.png"));

    // The reset serves here as a way to deliver new records while the screen is open. The single
    // node turns from 0 to 1, so there is no next node to point at, and the arrow must remain
    // visible.
    replyNext(R"({"playerExpeditionArray":[{"expedition_id":1,"status":1}]})");
    tap("expedition_btn_reset.png");
    deliverAll();
    EXPECT_TRUE(shown("expedition_icon_arrow.png"));
}

TEST_F(ModeScreens, ACoinTipStaysThroughATapOnANodeAndGoesWithATapBesideIt) {
    givePlayer(0, 0);
    for (const int node : {1, 2})
        playerData()->setPlayerExpedition(
            fromJson<PlayerExpedition>(fmt::format(R"({{"expedition_id":{},"status":0,"coin":70}})", node)));
    replyNext(R"({"refresh_times":0})");
    show(screens::processExpedition({}));
    // The nodes are found by their pictures, and the item to tap is the picture's parent. Many
    // chests look the same, so firstShown is used: the first closed chest is the one with id 2.
    const auto tapNode = [](int id) {
        const std::string picture = id == 1 ? "expedition_camp_1.png" : "expedition_chest_0.png";
        const Node* item = firstShown(scene(), picture)->getParent();
        TouchDispatcher::shared().tap(item->getWorldBoundingBox().center());
        run(0.2f);
    };

    tapNode(2);
    EXPECT_TRUE(shown("70")) << "a chest whose fight is not won shows its coins";
    // The refusal keeps the opponent's dialog from opening, so the tip is the thing to look at
    // after the tap. The message that appears instead has to be closed before the tap beside the
    // nodes can reach the screen.
    answerNext({.body = sealed(R"({"code":2,"msg":"Not now"})")});
    tapNode(1);
    EXPECT_TRUE(shown("70"));
    EXPECT_TRUE(anythingSent()) << "the fight asks for its opponent";
    tap("btn_commit.png");
    tap("expedition_lbl_title.png");
    EXPECT_FALSE(shown("70"));
}

TEST_F(ModeScreens, BeforeItsStandingTheTeamCampaignShowsItsFirstTexts) {
    givePlayer(0, 0);
    // With the request for the standing refused, the screen has no teams or counts and keeps the
    // texts it was built with.
    answerNext({.body = sealed(R"({"code":2,"msg":"Later"})")});
    show(screens::processTeamCompaign({{"fromFort", true}}));
    EXPECT_TRUE(shown("-/-"));
    EXPECT_FALSE(shown("top_bg_diamond_2.png"));
    EXPECT_TRUE(holdsText(scene(), "top_bg_diamond_2.png", "100")) << "the hidden price";

    tap("btn_commit.png");
    tap("team_compaign_btn_set.png");
    const Node* powerTitle = shown("team_compaign_lbl_power.png");
    ASSERT_TRUE(powerTitle);
    // The label for the power has neither a picture nor a fixed text to search for, so it is found
    // by its place, 30 below its title. The iterator is used again after the taps and stays valid
    // as long as the parent's list of children does not change.
    const auto power = std::ranges::find_if(powerTitle->getParent()->getChildren(), [&](const Ref<Node>& node) {
        return node->getPosition() == powerTitle->getPosition() - Vec2(0, 30);
    });
    ASSERT_NE(power, powerTitle->getParent()->getChildren().end());
    EXPECT_EQ((*power)->getShownText(), "") << "no team is shown without the teams";
    EXPECT_TRUE(shown("team_compaign_btn_red.png"));
    EXPECT_TRUE(shown("(0/5)"));
    tap("team_compaign_btn_red.png");
    EXPECT_EQ((*power)->getShownText(), "") << "the tab of the team shown does nothing";
    tap("team_compaign_btn_blue.png");
    // The change from an empty text to 0 shows that the tab did switch. Without it, the check
    // before could not tell a tab that does nothing from a label that is not updated.
    EXPECT_EQ((*power)->getShownText(), "0") << "another tab shows its team";
}

TEST_F(ModeScreens, AHeroOfATeamCarriesItsTeamsBadge) {
    openTeamCampaign();
    tap("team_compaign_btn_set.png");
    const Node* badge = shown("team_compaign_lbl_team_3.png");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->getTag(), 100);
}

TEST_F(ModeScreens, TheTeamEditorMarksEachHerosTeamAndMovesAHeroOnlyWhenAsked) {
    openTeamCampaign();
    tap("team_compaign_btn_set.png");
    run(0.3f);
    std::map<int, LittleHeroViewItem*> cards;
    const std::function<void(Node*)> visit = [&](Node* node) {
        // Empty places have the hero id 0 and are left out. The parent's picture leaves out cards
        // in other parts of the screen, so each hero is kept with the one card that the taps are
        // meant for.
        auto* card = dynamic_cast<LittleHeroViewItem*>(node);
        if (card && card->getPlayerHeroId() != 0 && card->getParent()->getPictureName() == "team_compaign_team_bg.png")
            cards[card->getPlayerHeroId()] = card;
        for (Node* child : node->getChildren()) visit(child);
    };
    visit(scene());
    ASSERT_EQ(cards.size(), 3u);
    const auto badgeOf = [&](int heroId) {
        // The search is limited to the hero's card. Index 23 is the digit right behind the 23
        // characters of team_compaign_lbl_team_, so subtracting '0' turns it into the team's
        // number. A hero without a badge gives 0.
        for (const char* badge :
             {"team_compaign_lbl_team_1.png", "team_compaign_lbl_team_2.png", "team_compaign_lbl_team_3.png"}) {
            if (!allShown(badge, cards.at(heroId)).empty()) return badge[23] - '0';
        }
        return 0;
    };
    const auto tapCard = [&](int heroId) {
        TouchDispatcher::shared().tap(cards.at(heroId)->getWorldBoundingBox().center());
        run(0.3f);
    };
    EXPECT_EQ(badgeOf(41), 1);
    EXPECT_EQ(badgeOf(42), 3);
    EXPECT_EQ(badgeOf(43), 1);
    EXPECT_TRUE(shown("(2/5)") && shown("(0/5)") && shown("(1/5)"));
    EXPECT_EQ(allShown("team_compaign_btn_red.png").size(), 1u) << "the first team is chosen";
    EXPECT_TRUE(shown("team_compaign_btn_next_team.png"));

    // The first team is chosen while 42 belongs to the third, so the tap must ask first and leave
    // the badge alone. After the answer the first team has three heroes, and the other two are
    // empty.
    tapCard(42);
    ASSERT_TRUE(shown("btn_commit.png")) << "a hero of another team moves only when asked";
    EXPECT_EQ(badgeOf(42), 3);
    tap("btn_commit.png");
    EXPECT_EQ(badgeOf(42), 1);
    EXPECT_TRUE(shown("(3/5)") && allShown("(0/5)").size() == 2u);
    tapCard(41);
    EXPECT_EQ(badgeOf(41), 0) << "a hero of the chosen team leaves it";
    EXPECT_TRUE(shown("(2/5)"));

    // Two tabs are blue at this point, and the tap takes the later one, the third team. Hero 41
    // has just left its team, so it joins this one without a question.
    tap("team_compaign_btn_blue.png");
    EXPECT_EQ(allShown("team_compaign_btn_red.png").size(), 1u);
    tapCard(41);
    EXPECT_EQ(badgeOf(41), 3) << "the last tab is the one tapped";
    EXPECT_TRUE(shown("btn_commit.png")) << "the last team's button saves";
}

TEST_F(ModeScreens, EachTeamLeadsWithTheCastellanAndASwapDimsOnlyTheTeamsItMayGoTo) {
    // The castellan is in none of the formations that the reply brings. It must still lead every
    // row, the empty second team included.
    playerData()->setPlayerHero(
        fromJson<PlayerHero>(R"({"id":40,"level":40,"monster_id":121,"model_id":121,"is_castellan":1})"));
    openTeamCampaign();
    std::vector<TeamCell*> rows;
    const std::function<void(Node*)> visit = [&](Node* node) {
        if (auto* row = dynamic_cast<TeamCell*>(node)) rows.push_back(row);
        for (Node* child : node->getChildren()) visit(child);
    };
    visit(scene());
    ASSERT_EQ(rows.size(), 3u);
    // Collects the cards in drawing order, which is the order of the places in the row. The ids
    // below are therefore compared in sequence, after the zeros of the empty places are dropped.
    const auto cardsOf = [](TeamCell* row) {
        std::vector<LittleHeroViewItem*> cards;
        const std::function<void(Node*)> collect = [&](Node* node) {
            if (auto* card = dynamic_cast<LittleHeroViewItem*>(node)) cards.push_back(card);
            for (Node* child : node->getChildren()) collect(child);
        };
        collect(row);
        return cards;
    };
    const auto idsOf = [&](TeamCell* row) {
        std::vector<int> ids;
        for (const LittleHeroViewItem* card : cardsOf(row)) ids.push_back(card->getPlayerHeroId());
        std::erase(ids, 0);
        return ids;
    };
    EXPECT_THAT(idsOf(rows[0]), testing::ElementsAre(40, 41, 43));
    EXPECT_THAT(idsOf(rows[1]), testing::ElementsAre(40)) << "an empty team still has its castellan";
    EXPECT_THAT(idsOf(rows[2]), testing::ElementsAre(40, 42));

    tap("team_compaign_btn_change.png");
    EXPECT_EQ(allShown("team_compaign_btn_changing.png").size(), 3u);
    // The row is passed as the place to search, so that the first team is picked. A plain tap
    // would take the last of the three buttons.
    TouchDispatcher::shared().tap(
        allShown("team_compaign_btn_changing.png", rows[0]).at(0)->getWorldBoundingBox().center());
    run(0.2f);
    EXPECT_EQ(allShown("team_compaign_btn_arrow.png").size(), 2u);
    EXPECT_TRUE(allShown("team_compaign_btn_arrow.png", rows[0]).empty()) << "not onto itself";
    // A row counts as dimmed as soon as one node in it has an opacity of 100, hidden ones
    // included. The expected answer for the picked row is thus that no part of it is dimmed.
    const auto dimmed = [](const Node* row) {
        int parts = 0;
        const std::function<void(const Node*)> count = [&](const Node* node) {
            parts += node->getOpacity() == 100;
            for (const Node* child : node->getChildren()) count(child);
        };
        count(row);
        return parts > 0;
    };
    EXPECT_FALSE(dimmed(rows[0])) << "the team picked";
    EXPECT_TRUE(dimmed(rows[1]) && dimmed(rows[2]));
    tap("team_compaign_btn_cancel_change.png");
    EXPECT_FALSE(shown("team_compaign_btn_arrow.png") || shown("team_compaign_btn_changing.png"));
    EXPECT_FALSE(dimmed(rows[1]) || dimmed(rows[2]));
}

TEST_F(ModeScreens, ARefusedSwapOfTeamsIsTakenBack) {
    openTeamCampaign();
    // The text 42 is the level of hero 42, who is alone in the third team, so its height shows
    // where that team's row stands.
    const auto heightOfLastTeam = [] { return shown("42")->getWorldBoundingBox().minY(); };
    const float home = heightOfLastTeam();
    tap("team_compaign_btn_change.png");
    tap("team_compaign_btn_changing.png");
    // The refusal is queued between picking the team and tapping the arrow, because the arrow is
    // what sends the new order. The row has to be back at its old height after the reply, not
    // merely stay in the order that was tried.
    answerNext({.body = sealed(R"({"code":2,"msg":"Not now"})")});
    tap("team_compaign_btn_arrow.png");
    deliverAll();
    EXPECT_TRUE(shown("Not now"));
    EXPECT_EQ(heightOfLastTeam(), home);
}

TEST_F(ModeScreens, ASecondSwapOfTeamsStartsFromTheOrderShown) {
    openTeamCampaign();
    // Each tap takes the last one drawn of several alike. That picks the third team and then the
    // arrow of the second, as the picked team itself has no arrow.
    const auto swapLastTwo = [this] {
        tap("team_compaign_btn_change.png");
        tap("team_compaign_btn_changing.png");
        tap("team_compaign_btn_arrow.png");
    };
    // The server takes the first swap without sending the record back.
    replyNext("{}");
    swapLastTwo();
    deliverAll();
    swapLastTwo();
    deliverAll();
    const auto saved = takeReceived();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_THAT(saved[0].query, testing::HasSubstr("formation1=[41,43]&formation2=[42]&formation3=[]"));
    // The first swap moves hero 42 from the third team to the second, and the second swap moves it
    // back. Had the second started from the order before the first, it would have sent the same
    // formations as the first again.
    EXPECT_THAT(saved[1].query, testing::HasSubstr("formation1=[41,43]&formation2=[]&formation3=[42]"));
}

TEST_F(ModeScreens, ARankingEntryThatIsNoRecordKeepsItsPlace) {
    openTeamCampaign();
    // The null stands between two records, so the player, with id 1, is the third entry. Skipping
    // it would make the player second. The score of 640 is also taken over into the player's own
    // standing.
    replyNext(R"({"playerTeamCompaignRankArray":[{"player_id":7,"player_name":"Ash"},null,)"
              R"({"player_id":1,"player_name":"Me","score":640}]})");
    tap("team_compaign_btn_rank.png");
    deliverAll();
    EXPECT_TRUE(shown("3"));
    EXPECT_EQ(playerData()->getPlayerTeamCompaign()->getScore(), 640);
    const auto rowOf = [](const char* text) { return shown(text)->getWorldBoundingBox().center().y; };
    // World heights grow upwards, so the lower row has the smaller value.
    EXPECT_LT(rowOf("Me"), rowOf("Ash"));
    EXPECT_NEAR(rowOf("Me"), rowOf("compaign_rank_3.png"), 1);
    EXPECT_TRUE(shown("compaign_rank_1.png") && shown("compaign_rank_2.png")) << "the empty place keeps its number";
}

TEST_F(ModeScreens, ARankingWithoutThePlayerSaysSoAndShowsOnlyARealVipLevel) {
    openTeamCampaign();
    const int score = playerData()->getPlayerTeamCompaign()->getScore();
    // The second entry shares the player's id but names another server, so it must not be taken
    // for the player. The score noted before the request shows that the standing is left as it
    // was.
    replyNext(R"({"playerTeamCompaignRankArray":[{"player_id":7,"player_name":"Ash","vip":3,"score":900},)"
              R"({"player_id":1,"server_id":9,"player_name":"Namesake","vip":0,"score":640}]})");
    tap("team_compaign_btn_rank.png");
    deliverAll();
    EXPECT_TRUE(shown(tr("STRING_GUILD_COMPAIGN__TIPS_1"))) << "the player of the same id on another server";
    EXPECT_EQ(playerData()->getPlayerTeamCompaign()->getScore(), score);
    EXPECT_EQ(allShown("Vip 3").size(), 1u);
    EXPECT_FALSE(shown("Vip 0"));
    EXPECT_TRUE(shown("900") && shown("640"));
}

TEST_F(ModeScreens, ASearchReplyThatIsNoJsonIsShownAsATip) {
    openTeamCampaign();
    // The body is plain text, neither sealed nor JSON, and is shown as it stands. The search must
    // not stay open behind the tip.
    answerNext({.body = "Closed for the night"});
    tap("team_compaign_btn_fight.png");
    deliverAll();
    EXPECT_TRUE(shown("Closed for the night"));
    EXPECT_FALSE(shown("team_compaign_lbl_serach.png"));

    // An empty array can be read as JSON but is not the object that a reply should be. It opens a
    // message with a button, and closing that must not prepare a change of scene.
    answerNext({.body = "[]"});
    tap("team_compaign_btn_fight.png");
    deliverAll();
    EXPECT_FALSE(shown(tr("STRING_ERROR_SERVER_ERROR"))) << "other JSON is a refusal";
    tap("btn_commit.png");
    EXPECT_FALSE(Director::shared().getNextScene()) << "which keeps the player here";
    EXPECT_FALSE(shown("team_compaign_lbl_serach.png"));
}

TEST_F(ModeScreens, AFailedRequestForTheStandingClosesTheSearch) {
    givePlayer(0, 0);
    answerNext({.status = 500});
    Scene* screen = screens::processTeamCompaign({{"fromFort", true}});
    // Shown, as by an earlier search, before the first frame sends the request for the standing.
    for (Node* child : screen->getChildren().front()->getChildren()) {
        if (auto* search = dynamic_cast<OpponentSearchLayer*>(child)) search->activate();
    }
    // The first frame sends the request, and the delivery in show brings back the 500. The search
    // was opened beforehand, because otherwise it would be hidden from the start and the last
    // check would prove nothing.
    show(screen);
    EXPECT_TRUE(shown(tr("STRING_ERROR_NETWORK_1"))) << "the re-send is offered";
    EXPECT_FALSE(shown("team_compaign_lbl_serach.png"));
}

TEST_F(ModeScreens, TheSearchClosesWhenTheLastMatchIsGoneMeanwhile) {
    openTeamCampaign();
    answerNext({.body = R"({"code":1,"data":{"id":2001}})"});
    tap("team_compaign_btn_fight.png");
    deliverAll();
    // The search's own request is dropped here, so that the last check sees what is sent after the
    // opponent was found.
    takeReceived();
    ASSERT_TRUE(shown("team_compaign_lbl_serach.png"));

    // The count changes after the match was found but before the wait of the search ends. The 3.5
    // s carry the screen past that wait, where it has to look at the count again, close the search
    // and send nothing.
    playerData()->getPlayerTeamCompaign()->setCompaignTimes(5);
    run(3.5f);
    EXPECT_FALSE(shown("team_compaign_lbl_serach.png"));
    EXPECT_FALSE(anythingSent());
}

}  // namespace
