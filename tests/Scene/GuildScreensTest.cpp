// What the guild's dungeon, shop and campaign make of replies that the stand-in server never sends.

#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Records.h"
#include "Scene/Arena/CompaignShopLayer.h"
#include "Scene/Expedition/ExpenditonShopLayer.h"
#include "Scene/Guild/Auction/GuildAuctionLayer.h"
#include "Scene/Guild/Buildings/GuildBuildItems.h"
#include "Scene/Guild/Buildings/GuildBuildLayer.h"
#include "Scene/Guild/Buildings/GuildBuilding.h"
#include "Scene/Guild/Buildings/GuildInvestLayer.h"
#include "Scene/Guild/Campaign/GuildCompaignDialogs.h"
#include "Scene/Guild/Campaign/GuildCompaignScene.h"
#include "Scene/Guild/Dungeon/GuildDropLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonCell.h"
#include "Scene/Guild/Dungeon/GuildDungeonListLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonRules.h"
#include "Scene/Guild/Dungeon/GuildRecordLayer.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/Joining/GuildApplyLayer.h"
#include "Scene/Guild/Joining/GuildCreateLayer.h"
#include "Scene/Guild/League/GuildLeagueShopLayer.h"
#include "Scene/Guild/Shop/GuildShopLayer.h"
#include "Scene/Transition/Screens/Screens.h"
#include "Util/Colors.h"
#include "Util/Util.h"
#include "Widget/GraySprite.h"
#include "support/ScreenFixture.h"

namespace {

// Prepares the guild's screens before each test and offers helpers that feed replies to its
// layers. The guild is removed from the shared player data afterwards, so a test that needs one
// has to set it itself.
class GuildScreensTest : public ScreenFixture {
protected:
    GuildScreensTest() { screens::processGuild({}); }
    ~GuildScreensTest() override { playerData()->clearGuildInfo(); }

    /// Shows the first chapter, whose bosses are 1 to 5.
    void showBosses(std::string_view data) {
        // The list is created once and kept, so a second call feeds a new reply to the same list.
        // That lets a test check what survives from the reply before. The reply is queued before
        // updateInfo(), which sends the request for it.
        if (!m_bosses) m_bosses = scene()->add(make<GuildDungeonListLayer>());
        m_bosses->setTopDungeonId(kChapter);
        replyNext(data);
        m_bosses->updateInfo();
        deliverAll();
    }

    // A member takes two records: one that makes the id belong to the guild, and one that gives
    // the id its name. The name goes into the JSON unescaped, so it must not contain quotes or
    // backslashes.
    static void addMember(int playerId, const char* name) {
        playerData()->addGuildMemberInfo(fromJson<PlayerGuildInfo>(fmt::format(R"({{"player_id":{}}})", playerId)));
        playerData()->addGuildPlayerInfo(
            fromJson<PlayerInfo>(fmt::format(R"({{"id":{},"player_name":"{}"}})", playerId, name)));
    }

    /// Slot 1 offers goods of price 4321 whose item the master data lacks.
    template <class Shop>
    void expectItemlessGoodsSell(const char* table, const std::function<void()>& stock) {
        // The row has to be in the table before stock() runs, because the callbacks read the table
        // into the master data. The price 4321 is unusual enough to serve as the text to look for
        // and to tap.
        addRow(table, {{"id", 99}, {"item_id", 999}, {"count", 1}, {"medal", 4321}});
        // The reputation is the money of a shop whose stock() sets no medals, as with the arena's.
        // The bag is given room as well.
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"reputation": 9999, "max_bag_capacity": 10})"), false);
        stock();
        scene()->add(make<Shop>())->activate();
        run(0.5f);
        ASSERT_TRUE(shown("4321"));
        takeReceived();
        tap("4321");
        tap("btn_commit.png");
        deliverAll();
        // One request after the confirmation shows that the sale went through although the goods
        // have no item.
        EXPECT_EQ(takeReceived().size(), 1U);
    }

    static constexpr int kChapter = 3;
    // Stays null until showBosses() has run, so a test that passes the list on to another layer
    // has to call that first.
    GuildDungeonListLayer* m_bosses = nullptr;
};

TEST_F(GuildScreensTest, BossesKeepTheirStatesThroughAnEmptyReplyAndNeedAFightLeft) {
    // The member has no fights left, which is what refuses the start below.
    playerData()->setPlayerGuildInfo(fromJson<PlayerGuildInfo>(R"({"guild_id":5,"guild_value":0})"), false);
    showBosses(R"({"playerGuildDungeon":[{"boss_id":1,"blood":0},{"boss_id":2,"blood":10}]})");
    // An empty list must not wipe the states of the reply before: boss 1, whose blood was 0, still
    // has his mark.
    showBosses(R"({"playerGuildDungeon":[]})");
    EXPECT_TRUE(shown("guild_icon_killed.png"));

    takeReceived();
    tap("guild_btn_start.png");
    deliverAll();
    EXPECT_TRUE(shown(tr("STRING_GUILD_VALUE_NOT_ENOUGH")));
    // The refusal is decided from the known value, without asking the server.
    EXPECT_THAT(takeReceived(), testing::IsEmpty());
}

TEST_F(GuildScreensTest, OnlyTheFirstBossStandingCanBeFoughtAndItsCoolDownCountsDown) {
    playerData()->setGuildInfo(fromJson<GuildInfo>(R"({"id": 5})"));
    // The cool-down started 1000 seconds ago, so about 800 of its 1800 seconds are left.
    playerData()->setPlayerGuildInfo(
        fromJson<PlayerGuildInfo>(fmt::format(R"({{"guild_id": 5, "guild_value": 2, "cd_time": {}}})", kNow - 1000)),
        false);
    showBosses(R"({"playerGuildDungeon": [{"boss_id": 1, "blood": 100}, {"boss_id": 2, "blood": 50}],
                   "guildPlayerDkpArray": [{"top_dungeon_id": 3, "dkp_num": 4321}]})");
    run(1.1f);
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("guildId=5"));
    // Both bosses are alive, but only the first of them may be attacked.
    EXPECT_EQ(allShown("guild_btn_start.png").size(), 1u) << "the second waits for the first";
    EXPECT_FALSE(shown("guild_icon_killed.png"));
    const MonsterInfo* first = guild::bossMonster(1);
    ASSERT_TRUE(first);
    // 100 points of blood as a share of the boss's full health. The 100.0 keeps the division from
    // being done in whole numbers.
    EXPECT_TRUE(shown(fmt::format("{:.2f}%", 100 * 100.0 / first->getEnhancedHealthPoint())));
    EXPECT_TRUE(shown(Util::getFormatNumber(4321)));
    EXPECT_TRUE(shown("2")) << "the fights left";
    // Reckoned from the present clock and not from kNow, because the run above has already moved
    // the time on.
    const std::string coolDown = Util::getFormatTimeStr2(1800 - (Util::getCurrentTime() - (kNow - 1000)));
    EXPECT_TRUE(shown(coolDown)) << "half an hour from its start";

    // With fights left the tap does go to the server, whose check of 0 means that the cool-down
    // still lasts.
    replyNext(R"({"check": 0, "playerGuildInfo": {"guild_id": 5, "guild_value": 2}})");
    tap("guild_btn_start.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).path, testing::HasSubstr("checkCDTime"));
    EXPECT_TRUE(shown(tr("STRING_GUILD_DUNGEON_COLD")));

    showBosses(R"({"playerGuildDungeon": [{"boss_id": 1, "blood": 0}, {"boss_id": 2, "blood": 50}]})");
    run(1.1f);
    EXPECT_EQ(allShown("guild_icon_killed.png").size(), 1u);
    // The space in this picture's name belongs to it; without it the lookup finds nothing.
    EXPECT_EQ(allShown("guild_btn_ auction.png").size(), 1u);
    EXPECT_EQ(allShown("guild_btn_start.png").size(), 1u) << "now the second's turn";
}

TEST_F(GuildScreensTest, ARowWithoutADungeonStaysAsBuilt) {
    auto* bosses = scene()->add(make<GuildDungeonListLayer>());
    // Both pointers that the cell would take its contents from are null. It has to get through its
    // construction and the tap on its button with the values it was built with.
    scene()->add(make<GuildDungeonCell>(bosses, nullptr, nullptr, guild::kNoBossBefore));
    EXPECT_TRUE(shown("0.00%"));
    EXPECT_FALSE(shown("guild_btn_start.png"));
    tap("guild_btn_check.png");
    EXPECT_FALSE(shown("guild_lbl_title_drop.png")) << "no dungeon, no drops";
}

TEST_F(GuildScreensTest, ABossesDropsListItsEquipmentFirstAndThenItsItemsInOrder) {
    // The first boss drops two pieces and then items 41, 43, 48 and 3.
    GuildDungeon* dungeon = masterData()->getGuildDungeonByBossId(1);
    ASSERT_TRUE(dungeon);
    auto* drops = scene()->add(make<GuildDropLayer>());
    drops->setGuildDungeon(dungeon);
    drops->updateInfo();
    drops->activate();
    run(0.5f);
    loadPictures();
    std::vector<std::string> items;
    // Keeps the item pictures only, in the order in which the layer holds them. The expected order
    // is 41, 43, 48, 3, so the items are neither sorted by id nor in some order left open.
    for (const std::string& picture : picturesIn(drops)) {
        if (picture.starts_with("image/item/")) items.push_back(picture);
    }
    EXPECT_THAT(items, testing::ElementsAre("image/item/dj0041.png", "image/item/dj0043.png", "image/item/dj0048.png",
                                            "image/item/dj0003.png"));
    // A drop can be tapped, which opens a description with the item's name.
    tap("image/item/dj0048.png");
    EXPECT_TRUE(shown("Fire Opal"));
}

TEST_F(GuildScreensTest, TheDamageRankingGivesMedalsToThreeAndMarksThePlayersOwnPlace) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 75, "player_name": "Me"})"), false);
    // The formatted name is a temporary that lives until the call ends, and addMember() copies it
    // into its JSON before that.
    for (int id = 71; id <= 75; ++id) addMember(id, id == 75 ? "Me" : fmt::format("M{}", id).c_str());
    // Five records with falling damage put the player, id 75, in fifth place, just behind the
    // medals and one ordinary row. The fourth row thus shows the usual colour and the fifth the
    // colour of the player's own.
    showBosses(R"({"playerGuildRecord": [{"id": 1, "boss_id": 1, "player_id": 71, "hurt": 250000},
                                        {"id": 2, "boss_id": 1, "player_id": 72, "hurt": 900},
                                        {"id": 3, "boss_id": 1, "player_id": 73, "hurt": 800},
                                        {"id": 4, "boss_id": 1, "player_id": 74, "hurt": 700},
                                        {"id": 5, "boss_id": 1, "player_id": 75, "hurt": 600}]})");
    GuildRecordLayer* records = scene()->add(make<GuildRecordLayer>(m_bosses, kChapter));
    records->activate();
    run(0.3f);
    for (int medal = 1; medal <= 3; ++medal) {
        EXPECT_EQ(allShown(fmt::format("guild_icon_record_{}.png", medal)).size(), 1u) << medal;
    }
    EXPECT_FALSE(shown("guild_icon_record_4.png"));
    EXPECT_EQ(colorOf("4"), (Color3{253, 250, 205}));
    EXPECT_EQ(colorOf("5"), (Color3{0, 255, 0})) << "the player's own place";
    EXPECT_TRUE(shown("250K")) << "large damage in thousands";
    EXPECT_TRUE(shown("900"));
    const MonsterInfo* boss = guild::bossMonster(1);
    // The share stands in brackets and is taken from the boss's full health, not from the sum of
    // the damage listed.
    EXPECT_TRUE(shown("(" + guild::percentText(900, boss->getEnhancedHealthPoint()) + ")"));
    EXPECT_TRUE(shown(tr("STRING_GUILD_DUNGEON_RECORD_TIP"))) << "the rows after the last record";
}

TEST_F(GuildScreensTest, DamageHasAPageForEachBossAndLeavesOutFormerMembers) {
    showBosses("{}");
    GuildRecordLayer* records = scene()->add(make<GuildRecordLayer>(m_bosses, kChapter));
    records->activate();
    run(0.3f);
    // Without records the button must do nothing, and the title stays as it is.
    tap("guild_hurt_btn_pre.png");
    EXPECT_TRUE(shown("Damage-Cinder Deep")) << "there are no pages to turn";

    addMember(71, "Ada");
    addMember(72, "Bede");
    // Player 70 did the most damage but is not among the members, so his row is left out and Ada
    // leads the page of boss 1.
    showBosses(R"({"playerGuildRecord":[{"id":1,"boss_id":1,"player_id":70,"hurt":900},
                                        {"id":2,"boss_id":1,"player_id":71,"hurt":800},
                                        {"id":3,"boss_id":2,"player_id":72,"hurt":700}]})");
    // showBosses() refreshes the list of bosses only; the ranking takes over the new records when
    // it is told to.
    records->updateInfo();
    EXPECT_TRUE(shown("Ada"));
    EXPECT_FALSE(shown("900"));
    // Two bosses have records. Turning back from the page with Ada brings up the one with Bede,
    // and turning forward leaves it again.
    tap("guild_hurt_btn_pre.png");
    EXPECT_TRUE(shown("Damage-Old Granite"));
    EXPECT_TRUE(shown("Bede"));
    tap("guild_hurt_btn_next.png");
    EXPECT_TRUE(shown("Damage-Slagtail"));
}

TEST_F(GuildScreensTest, AnAuctionShowsEachLotsStandingAndTakesBidsOnlyWhileOpenAndAffordable) {
    playerData()->setGuildInfo(fromJson<GuildInfo>(R"({"id": 5})"));
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 70, "player_name": "Me"})"), false);
    addMember(70, "Me");
    addMember(71, "Ada");
    // Boss 1 is of the third chapter; item 40 opens at 5 DKP and rises by 1.
    const std::string lots = fmt::format(
        R"("playerGuildDkpArray": [
            {{"id": 1, "boss_id": 1, "item_type": 1, "item_id": 40, "item_count": 1, "create_time": {0}}},
            {{"id": 2, "boss_id": 1, "item_type": 1, "item_id": 40, "player_id": 70, "dkp_count": 9, "create_time": {0}}},
            {{"id": 3, "boss_id": 1, "item_type": 1, "item_id": 40, "player_id": 71, "dkp_count": 12, "status": 1}}])",
        kNow - 3600);
    auto* auction = scene()->add(make<GuildAuctionLayer>(nullptr));
    auction->setInfo(1);
    replyNext("{" + lots + R"(, "guildPlayerDkpArray": [{"top_dungeon_id": 3, "dkp_num": 4}]})");
    auction->activate();
    run(0.5f);
    deliverAll();
    const auto sent = takeReceived();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].query, testing::HasSubstr("guildId=5&bossId=1"));

    EXPECT_TRUE(shown(tr("STRING_GUILD_AUCTION_TIPS_1")));
    EXPECT_EQ(shown(tr("STRING_GUILD_AUCTION_TIPS_2_1"))->getColor(), GAME_FLAG_GREEN);
    EXPECT_TRUE(shown(tr("STRING_GUILD_AUCTION_TIPS_2_2")));
    EXPECT_EQ(shown("Me")->getColor(), GAME_FLAG_GREEN) << "the player's own bid";
    EXPECT_EQ(shown("Ada")->getColor(), GAME_DEFAULT_CONTENT_COLOR_1);
    // A lot without a bidder shows its opening price, 5, and the others the bids that stand, 9 and
    // 12.
    for (const char* price : {"5", "9", "12"}) EXPECT_TRUE(shown(price)) << price;
    EXPECT_EQ(allShown("guild_btn_auction_2.png").size(), 2u) << "the sold lot takes no bids";
    EXPECT_TRUE(shown("guild_label_left_auction_time.png"));

    // 4 DKP is below the opening bid, but with the 9 of the player's own bid it reaches the next one.
    const auto bidOn = [](int row) {
        TouchDispatcher::shared().tap(allShown("guild_btn_auction_2.png")[row]->getWorldBoundingBox().center());
        run(0.3f);
    };
    bidOn(0);
    EXPECT_TRUE(shown(tr("STRING_GUILD_AUCTION_TIPS_7")));
    // Lets the notice disappear, as the check after the next tap would otherwise find the old one.
    run(3);
    bidOn(1);
    EXPECT_FALSE(shown(tr("STRING_GUILD_AUCTION_TIPS_7")));

    // The bid starts one above the standing 9 and goes as far as the 13 at hand.
    ASSERT_TRUE(shown("guild_btn_auction_3.png"));
    // The picture itself cannot be disabled; its parent is the menu item that holds the state.
    const auto enabled = [](const char* picture) {
        return dynamic_cast<const MenuItem*>(shown(picture)->getParent())->isEnabled();
    };
    EXPECT_TRUE(shown("10"));
    // 10 is the lowest bid allowed, so there is nothing to take off yet.
    EXPECT_FALSE(enabled("btn_minus_1.png"));
    // Three taps raise the bid from 10 to 13. The fourth meets a disabled button and must change
    // nothing.
    for (int step = 0; step < 4; ++step) tap("btn_plus_1.png");
    EXPECT_TRUE(shown("13"));
    EXPECT_FALSE(enabled("btn_plus_1.png"));
    tap("btn_minus_1.png");
    EXPECT_TRUE(shown("12"));
    EXPECT_TRUE(enabled("btn_minus_1.png"));
    takeReceived();
    replyNext(R"({"result": 0})");
    tap("guild_btn_auction_3.png");
    deliverAll();
    const auto bid = takeReceived();
    ASSERT_EQ(bid.size(), 1u);
    // The bid names the lot by its own id, 2, and carries the total of 12, not the raise over the
    // standing 9.
    EXPECT_THAT(bid[0].query, testing::HasSubstr("id=2&dkpCount=12"));
}

TEST_F(GuildScreensTest, AnAuctionWithoutOpenLotsIsOver) {
    playerData()->setGuildInfo(fromJson<GuildInfo>(R"({"id": 5})"));
    auto* auction = scene()->add(make<GuildAuctionLayer>(nullptr));
    auction->setInfo(1);
    // The one lot has been closed, so a reply with lots alone does not keep the auction going.
    replyNext(R"({"playerGuildDkpArray": [{"id": 3, "boss_id": 1, "item_type": 1, "item_id": 40, "status": 1}]})");
    auction->activate();
    run(0.5f);
    deliverAll();
    EXPECT_TRUE(shown(tr("STRING_GUILD_AUCTION_TIPS_6")));
    EXPECT_FALSE(shown("guild_label_left_auction_time.png"));
    EXPECT_FALSE(shown("guild_btn_auction_2.png"));
}

TEST_F(GuildScreensTest, TheShopCountsEachMembersShareAndTheStockAndSellsForExactlyEnoughCoins) {
    // Goods 1 are 5 exp potions for 40 guild coins, 3 to a member; goods 2 are mount feed for 60, 2 to a member.
    playerData()->setGuildInfo(fromJson<GuildInfo>(R"({"id": 5})"));
    // The 40 coins match the price of goods 1 exactly, so a comparison that asks for more than the
    // price would fail here.
    playerData()->setPlayerGuildInfo(fromJson<PlayerGuildInfo>(R"({"guild_id": 5, "guild_money": 40})"), false);
    playerData()->getPlayerInfo()->setMaxBagCapacity(10);
    GuildShopLayer* shop = scene()->add(make<GuildShopLayer>());
    // One of three potions is bought, which leaves 2/3. Of the mount feed both are bought, which
    // leaves 0/2, and the stock is empty too, so its slot is the one that bears the sold mark.
    replyNext(R"({"guildShopInfoArray": [{"item_id": 1, "stock_count": 4}, {"item_id": 2, "stock_count": 0}],
                  "guildShopRecordArray": [{"item_id": 1, "buy_count": 1}, {"item_id": 2, "buy_count": 2}]})");
    shop->initData();
    deliverAll();
    run(0.3f);
    EXPECT_EQ(colorOf("2/3"), (Color3{255, 255, 0}));
    EXPECT_EQ(colorOf("4"), (Color3{0, 255, 0}));
    EXPECT_EQ(colorOf("0/2"), (Color3{255, 0, 0})) << "the member's share is used up";
    EXPECT_EQ(colorOf("0"), (Color3{255, 0, 0})) << "none in stock";
    EXPECT_EQ(allShown("icon_sold.png").size(), 1u);
    EXPECT_TRUE(shown("40"));

    takeReceived();
    // The reply to the purchase brings the new stock, the new count and the emptied purse. The
    // shelf shows 1/3 and 3 from it without another request.
    replyNext(R"({"guildShopInfoArray": [{"item_id": 1, "stock_count": 3}, {"item_id": 2, "stock_count": 0}],
                  "guildShopRecordArray": [{"item_id": 1, "buy_count": 2}],
                  "playerGuildInfo": {"guild_id": 5, "guild_money": 0}})");
    tap("Exp Potions");
    tap("btn_commit.png");
    deliverAll();
    run(0.3f);
    // The ampersand ends the number, so an id that merely starts with 1 would not match.
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("shopItemId=1&"));
    EXPECT_TRUE(shown("1/3"));
    EXPECT_TRUE(shown("3"));

    // The confirmation still opens without coins; it is the commit that is refused, before a
    // request is sent.
    tap("Exp Potions");
    tap("btn_commit.png");
    EXPECT_TRUE(shown(tr("STRING_GUILD_SHOP_TIP6"))) << "no coins left";
    EXPECT_TRUE(takeReceived().empty());
}

TEST_F(GuildScreensTest, TheShopsRestockClockStartsWithTheNextFrame) {
    scene()->add(make<GuildShopLayer>());
    // Expected is the time left until 18:00, worked out before the frame runs. The run is only a
    // small part of a second, so that the clock still shows the same text.
    const std::string left =
        Util::getFormatTimeStr(guild::secondsToRestock(Util::getFormationTime(18, 0, true), Util::getCurrentTime()));
    EXPECT_FALSE(shown(left));
    run(0.05f);
    EXPECT_TRUE(shown(left));
}

TEST_F(GuildScreensTest, TheShopSellsNeitherWhatIsSoldOutNorToAFormerMember) {
    playerData()->setPlayerGuildInfo(fromJson<PlayerGuildInfo>(R"({"guild_id":5,"guild_money":60})"), false);
    playerData()->getPlayerInfo()->setMaxBagCapacity(10);
    GuildShopLayer* shop = scene()->add(make<GuildShopLayer>());
    // Goods 1 are out of stock and goods 2 have one piece left, for which the 60 coins suffice.
    // The first must not open a confirmation at all.
    replyNext(R"({"guildShopInfoArray":[{"item_id":1,"stock_count":0},{"item_id":2,"stock_count":1}]})");
    shop->initData();
    deliverAll();
    tap("icon_sold.png");
    EXPECT_FALSE(shown("btn_commit.png"));

    tap("Mount Feed");
    // This answer says that the player is no longer a member. It brings no shop data, so the
    // shelves and the open confirmation have to stay.
    replyNext(R"({"notexist":1})");
    tap("btn_commit.png");
    deliverAll();
    EXPECT_TRUE(shown(tr("STRING_GUILD_BUILD_TIPS_6")));
    EXPECT_TRUE(shown("btn_commit.png"));
    EXPECT_TRUE(shown("Mount Feed")) << "the shelves stay as they were";
}

TEST_F(GuildScreensTest, TheCampaignShowsTheGradeOfTheScoreAndTheDaysResultsWhileItIsOpen) {
    screens::processGuildCompaign({});
    // The same reply is played once with the campaign open and once closed. Only the day's
    // results, the fight button and the opening hours may differ between the rounds.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        // Knight is 900 to 1299; Captain follows.
        replyNext(fmt::format(R"({{"canBattle": {}, "playerGuildCompaign": {{"update_time": {}, "score": 1000,
                                   "win_times": 3, "battle_times": 7}}}})",
                              open, kNow));
        // The layer is built after its reply has been queued. The frame before the delivery lets
        // it send its request, the one after lets it lay out the result.
        auto* campaign = scene()->add(make<GuildCompaignLayer>());
        run(0.1f);
        deliverAll();
        run(0.1f);
        EXPECT_EQ(allShown("Knight").size(), 2u) << "the grade and the bar's start";
        EXPECT_TRUE(shown("Captain"));
        EXPECT_TRUE(shown("1000"));
        EXPECT_EQ(shown("3") != nullptr, open);
        // Seven battles less three wins make four losses.
        EXPECT_EQ(shown("4") != nullptr, open) << "the losses";
        EXPECT_EQ(shown("guild_compaign_lbl_time.png") != nullptr, !open) << "the hours when it opens";
        EXPECT_EQ(dynamic_cast<const MenuItem*>(shown("guild_compaign_btn_fight.png")->getParent())->isEnabled(), open);
        // The next round counts pictures and texts in the whole scene, so the first campaign has
        // to be gone by then.
        campaign->removeFromParent();
    }
}

TEST_F(GuildScreensTest, TheCampaignRulesListEveryGradesAndEveryDaysWinsMedals) {
    screens::processGuildCompaign({});
    auto* rules = scene()->add(make<GuildCompaignRuleLayer>());
    rules->activate();
    run(0.5f);
    // The wins run from the open "<=1" to the open ">=5", and their medals from 1 * 30 to 5 * 30 =
    // 150. Only the texts named here have to occur; the layer may hold others.
    const std::vector<std::string> texts = textsIn(rules);
    // Five rewards for 1 to 5 wins, of 30 medals a win; six grades from 300 medals down to 50.
    for (const char* text : {"<=1", "2", "3", "4", ">=5", "30", "60", "90", "120", "150", "Legend", "300", "Recruit"})
        EXPECT_THAT(texts, testing::Contains(text)) << text;
}

TEST_F(GuildScreensTest, ACampaignFightThatIsRefusedAfterTheSearchClosesIt) {
    screens::processGuildCompaign({});
    replyNext(fmt::format(R"({{"canBattle":true,"playerGuildCompaign":{{"update_time":{}}}}})", kNow));
    scene()->add(make<GuildCompaignLayer>());
    run(0.1f);
    deliverAll();

    // Answers the search with an opponent, so that the search gets under way and the refusal can
    // only come afterwards.
    answerNext({.body = fmt::format(R"({{"code":1,"currentTime":{},"data":{{"id":9}}}})", kNow)});
    tap("guild_compaign_btn_fight.png");
    deliverAll();
    ASSERT_TRUE(shown("guild_compaign_lbl_serach.png"));
    // Changes the campaign's time while the search is still on the screen, ten minutes ahead of
    // now. The fight that follows the search is then refused, and the search must not be left
    // standing.
    playerData()->getPlayerGuildCompaign()->setCompaignTime(kNow + 600);
    run(3.3f);
    EXPECT_TRUE(shown(tr("STRING_COMPAIGN_SHOP_TIPS_7")));
    EXPECT_FALSE(shown("guild_compaign_lbl_serach.png"));
}

TEST_F(GuildScreensTest, ARankingEntryThatIsNoRecordMovesNoOtherRank) {
    screens::processGuildCompaign({});
    const PlayerInfo* own = playerData()->getPlayerInfo();
    // The null between the two records keeps its place: the player's own entry is third in the
    // list and has to show 3, not 2. It matches the player by both id and server.
    replyNext(fmt::format(R"({{"playerGuildCompaignRankArray":[{{"player_id":70,"player_name":"Ada"}},null,
                                                                 {{"player_id":{},"server_id":{},"score":5}}]}})",
                          own->getId(), own->getServerId()));
    scene()->add(make<GuildCompaignRankLayer>())->activate();
    run(0.5f);
    deliverAll();
    EXPECT_TRUE(shown("3"));
    EXPECT_TRUE(shown("Ada"));
}

TEST_F(GuildScreensTest, ACampaignLogRowIsWrittenInParchmentWithItsAgeFromTheLeft) {
    // The creation time of 0 gives an age whose text depends on the clock, so the test does not
    // look for it by its words.
    replyNext(R"([{"defender_name":"Bo","defender_level":9,"result":1,"rank_change":0,"create_time":0}])");
    scene()->add(make<GuildCompaignLogLayer>())->activate();
    run(0.5f);
    deliverAll();
    const Node* name = shown("Bo");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getColor(), GAME_DEFAULT_CONTENT_COLOR_1);
    EXPECT_EQ(shown("Lv 9")->getColor(), GAME_DEFAULT_CONTENT_COLOR_1);
    const auto& row = name->getParent()->getChildren();
    // Finds the age among the other nodes of the row by its position, as its text is not known in
    // advance. Moving that label in the layout means changing the point here too.
    const auto age = std::ranges::find(row, Vec2(292, 45), &Node::getPosition);
    ASSERT_NE(age, row.end());
    EXPECT_EQ((*age)->getColor(), GAME_DEFAULT_CONTENT_COLOR_1);
    EXPECT_EQ((*age)->getAnchorPoint(), Anchor::left);
}

TEST_F(GuildScreensTest, TheGuildListShowsEachGuildsTermsAndHowToJoinIt) {
    auto* list = scene()->add(make<GuildApplyLayer>(nullptr));
    list->activate();
    // Three ways of joining: type 0 needs a request, type 1 lets the player in at once, and type 2
    // offers neither button. Cedar leaves out its level, members and announcement as well and must
    // still be listed.
    replyNext(R"({"guildInfoArray": [
        {"id": 11, "guild_name": "Ash", "guild_build_1_level": 3, "member_count": 7, "apply_type": 0,
         "guild_announcement": "We meet at the old mill every evening after supper"},
        {"id": 12, "guild_name": "Birch", "guild_build_1_level": 2, "member_count": 2, "apply_type": 1},
        {"id": 13, "guild_name": "Cedar", "apply_type": 2}]})");
    run(0.5f);
    deliverAll();
    EXPECT_TRUE(shown("(ID:11)"));
    EXPECT_TRUE(shown("Lv 3"));
    // The second number is the room for members that the master data gives for the level of the
    // hall, 3 for Ash and 2 for Birch.
    EXPECT_TRUE(shown(fmt::format("7/{}", masterData()->getGuildBaseInfo(3)->getMemberCount())));
    EXPECT_TRUE(shown(fmt::format("2/{}", masterData()->getGuildBaseInfo(2)->getMemberCount())));
    // Spaces count among the twenty, so the cut falls inside the word "mill".
    EXPECT_TRUE(shown("We meet at the old m...")) << "twenty letters of it";
    EXPECT_EQ(allShown("guild_btn_apply_2.png").size(), 1u) << "Ash asks for a request";
    EXPECT_EQ(allShown("guild_btn_join.png").size(), 1u) << "Birch takes anybody at once";
    EXPECT_TRUE(shown(tr("STRING_GUILD_LABEL_9_2")));
    EXPECT_TRUE(shown(tr("STRING_GUILD_LABEL_9_3")));
    EXPECT_TRUE(shown("(ID:13)")) << "a guild of another kind is listed without a way in";

    takeReceived();
    replyNext("{}");
    tap("guild_btn_join.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("guildId=12"));
    // The picture of an application already made takes the place of the button once the server has
    // answered.
    EXPECT_TRUE(shown("guild_btn_apply_3.png"));

    // The search field is empty, which is refused with a notice and without a request.
    tap("guild_label_search.png");
    EXPECT_TRUE(shown(tr("STRING_GUILD_LABEL_8")));
    EXPECT_TRUE(takeReceived().empty());
}

TEST_F(GuildScreensTest, FoundingAGuildTakesANameTheLevelAndTheDiamonds) {
    // Founding costs 2000 diamonds and needs level 25.
    const auto fieldIn = [](Node* node) {
        std::function<TextField*(Node*)> find = [&](Node* at) -> TextField* {
            if (auto* field = dynamic_cast<TextField*>(at)) return field;
            for (Node* child : at->getChildren()) {
                if (TextField* field = find(child)) return field;
            }
            return nullptr;
        };
        return find(node);
    };
    // 1999 diamonds are one too few and turn the price red, 2000 are exactly enough. The second
    // round leaves behind a player with 2000 diamonds and level 24, and the steps after the loop
    // build on that.
    for (const auto& [diamonds, affordable] : {std::pair{1999, false}, {2000, true}}) {
        playerData()->setPlayerInfo(
            fromJson<PlayerInfo>(fmt::format(R"({{"id": 70, "player_level": 24, "diamond": {}}})", diamonds)), false);
        auto* founding = scene()->add(make<GuildCreateLayer>(nullptr));
        founding->activate();
        run(0.5f);
        EXPECT_EQ(colorOf("2000"), affordable ? GAME_FLAG_GREEN : GAME_FLAG_RED) << diamonds;
        // Takes the layer away so that the next round finds the price of its own layer.
        founding->removeFromParent();
    }
    auto* founding = scene()->add(make<GuildCreateLayer>(nullptr));
    founding->activate();
    run(0.5f);
    takeReceived();
    // Name and level are both lacking here, and it is the name that is complained about first.
    // Once it is filled in, the level of 24 is the next obstacle, and neither attempt sends a
    // request.
    tap("guild_btn_create_2.png");
    EXPECT_TRUE(shown(tr("STRING_GUILD_LABEL_6")));
    run(3);
    fieldIn(founding)->setText("Reeds");
    tap("guild_btn_create_2.png");
    EXPECT_TRUE(shown(tr("STRING_GUILD_LABEL_7", 25)));
    EXPECT_TRUE(takeReceived().empty());
    run(3);
    // 25 is the lowest level that may found a guild, so the same tap now goes through.
    playerData()->getPlayerInfo()->setPlayerLevel(25);
    replyNext(R"({"result": 0})");
    tap("guild_btn_create_2.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("guildName=Reeds&flagId="));
}

TEST_F(GuildScreensTest, OnlyARefusalOrAFailureTakesBackAnApplication) {
    auto* list = scene()->add(make<GuildApplyLayer>(nullptr));
    list->activate();
    replyNext(R"({"guildInfoArray":[{"id":1,"guild_name":"Ash"},{"id":2,"guild_name":"Birch"}]})");
    run(0.5f);
    deliverAll();
    // An answer that cannot be read leaves it open whether the application arrived, so it is kept.
    // The code of 2 below is a clear refusal, and that application is taken back.
    answerNext({.body = "garbled"});
    list->applyGuild(1);
    deliverAll();
    answerNext({.body = sealed(R"({"code":2,"msg":"full"})")});
    list->applyGuild(2);
    deliverAll();
    // Removes the message left over by the failed answers.
    scene()->removeChildByTag(ZORDER_ALERT);
    EXPECT_FALSE(shown("guild_btn_apply_3.png"));

    replyNext("{}");
    list->applyGuild(3);
    // Guild 3 is not in the list, so the marks now seen belong to the two listed guilds: Ash is
    // applied for and Birch can be applied for again. No mark was found before this answer, so it
    // is what brings the rows up to date.
    deliverAll();
    EXPECT_TRUE(shown("guild_btn_apply_3.png") && shown("guild_btn_apply_2.png")) << "the garbled answer kept Ash";
}

TEST_F(GuildScreensTest, ACampaignShelfWithoutAMasterRowKeepsWhatItShowedAndStillOpens) {
    screens::processGuildCompaign({});
    // Reads the shop's table into the master data; the name of row 1 can only be looked up after
    // that.
    masterData()->initAllGuildCompaignShopList();
    const std::string name =
        masterData()->getItemInfo(masterData()->getGuildCompaignShopList(1)->getItemId())->getName();
    playerData()->setPlayerGuildCompaignShop(fromJson<PlayerGuildCompaignShop>(R"({"shop_item_id_1": 1})"));
    auto* shop = scene()->add(make<GuildCompaignShopLayer>());
    shop->activate();
    run(0.5f);
    EXPECT_FALSE(shown(name)) << "nothing changes before the campaign state has come";

    playerData()->setPlayerGuildCompaign(fromJson<PlayerGuildCompaign>(R"({"medal": 500})"));
    shop->updateInfo();
    ASSERT_TRUE(shown(name));
    // No row has the id 999. The shelf still shows the name of row 1 and opens its confirmation,
    // but the commit must not sell the goods shown before.
    playerData()->setPlayerGuildCompaignShop(fromJson<PlayerGuildCompaignShop>(R"({"shop_item_id_1": 999})"));
    shop->updateInfo();
    tap(name);
    EXPECT_TRUE(shown("btn_commit.png"));
    takeReceived();
    tap("btn_commit.png");
    deliverAll();
    EXPECT_THAT(takeReceived(), testing::IsEmpty()) << "the shelf sells nothing";
}

// Every medal shop sells goods that have their row, even when the master data lacks the row's item.
TEST_F(GuildScreensTest, LeagueGoodsWhoseItemIsUnknownShowTheirPriceAndSell) {
    assets::loadSheet("image/ui/guild_league-1");
    assets::loadSheet("image/ui/guild_league_2");
    // The callback reads the table again after the helper has added row 99, puts those goods on
    // the first shelf and hands out 9999 coins, more than the price of 4321.
    expectItemlessGoodsSell<GuildLeagueShopLayer>("mst_guild_league_shop_list", [] {
        masterData()->initAllGuildLeagueShopList();
        playerData()->setPlayerGuildLeagueShop(fromJson<PlayerGuildLeagueShop>(R"({"shop_item_id_1": 99})"));
        playerData()->setPlayerGuildLeagueInfo(fromJson<PlayerGuildLeagueInfo>(R"({"league_money": 9999})"));
    });
}

TEST_F(GuildScreensTest, ALeagueShelfWhoseGoodsGoMissingKeepsItsSoldMark) {
    assets::loadSheet("image/ui/guild_league-1");
    assets::loadSheet("image/ui/guild_league_2");
    addRow("mst_guild_league_shop_list", {{"id", 99}, {"item_id", 999}, {"count", 1}, {"medal", 4321}});
    masterData()->initAllGuildLeagueShopList();
    playerData()->setPlayerGuildLeagueShop(
        fromJson<PlayerGuildLeagueShop>(R"({"shop_item_id_1": 99, "shop_item_sold_1": 1})"));
    auto* shop = scene()->add(make<GuildLeagueShopLayer>());
    shop->activate();
    run(0.5f);
    ASSERT_EQ(allShown("sold_out.png").size(), 1U);

    // The new goods have no row in the master data, and the record does not mark them as sold. The
    // mark stays all the same, because an update without a row leaves the whole shelf alone.
    playerData()->setPlayerGuildLeagueShop(fromJson<PlayerGuildLeagueShop>(R"({"shop_item_id_1": 98765})"));
    shop->updateInfo();
    EXPECT_EQ(allShown("sold_out.png").size(), 1U) << "the shelf is left as it was";
}

TEST_F(GuildScreensTest, CampaignGoodsWhoseItemIsUnknownShowTheirPriceAndSell) {
    // The campaign's screen is prepared first, since the fixture itself prepares only that of the
    // guild.
    screens::processGuildCompaign({});
    expectItemlessGoodsSell<GuildCompaignShopLayer>("mst_guild_compaign_shop_list", [] {
        masterData()->initAllGuildCompaignShopList();
        playerData()->setPlayerGuildCompaignShop(fromJson<PlayerGuildCompaignShop>(R"({"shop_item_id_1": 99})"));
        playerData()->setPlayerGuildCompaign(fromJson<PlayerGuildCompaign>(R"({"medal": 9999})"));
    });
}

TEST_F(GuildScreensTest, ArenaGoodsWhoseItemIsUnknownShowTheirPriceAndSell) {
    screens::loadArenaSheets();
    // Sets no purse of its own, unlike the other shops: the arena is paid in reputation, which the
    // helper has already given to the player.
    expectItemlessGoodsSell<CompaignShopLayer>("mst_compaign_shop_list", [] {
        masterData()->initAllCompaignShopList();
        playerData()->setPlayerCompaignShop(fromJson<PlayerCompaignShop>(R"({"shop_item_id_1": 99})"));
    });
}

TEST_F(GuildScreensTest, ExpeditionGoodsWhoseItemIsUnknownShowTheirPriceAndSell) {
    assets::loadSheet("image/ui/expedition-0");
    assets::loadAplSheet("image/ui/expedition_apl-0");
    // Paid with the medals of the expedition record, which are set here along with the shelf.
    expectItemlessGoodsSell<ExpenditonShopLayer>("mst_expedition_shop_list", [] {
        masterData()->initAllExpenditionShopList();
        playerData()->setPlayerExpenditionShop(fromJson<PlayerExpeditionShop>(R"({"shop_item_id_1": 99})"));
        playerData()->setPlayerExpeditionInfo(fromJson<PlayerExpeditionInfo>(R"({"medal": 9999})"));
    });
}

TEST_F(GuildScreensTest, AHallBelowTheShopsLevelLeavesItClosedAndAnInvestmentIsPaidOnceADay) {
    // The shop opens with the hall's fifth level and the fortress with its tenth; level 4 ends at 600 experience.
    playerData()->setGuildInfo(fromJson<GuildInfo>(R"({"id": 5, "guild_build_1_level": 4, "guild_build_1_exp": 450})"));
    playerData()->setPlayerGuildInfo(fromJson<PlayerGuildInfo>(R"({"guild_id": 5})"), false);
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 70, "coin": 10000, "diamond": 50})"), false);
    auto* buildings = scene()->add(make<GuildBuildLayer>());
    buildings->updateInfo();
    run(0.3f);
    const std::string hall = guild::buildingName(GUILD_BUILD_TYPE::hall);
    EXPECT_TRUE(shown("Lv4"));
    EXPECT_TRUE(shown("150"));
    EXPECT_TRUE(shown(hall + " Lv 5")) << "what the shop waits for";
    EXPECT_TRUE(shown(guild::buildingName(GUILD_BUILD_TYPE::fortress) + " Lv 10"));
    EXPECT_EQ(allShown(tr("STRING_GUILD_OPEN")).size(), 2u);
    EXPECT_EQ(allShown("guild_btn_invest.png").size(), 1u) << "only the hall takes investments";

    tap("guild_btn_invest.png");
    run(0.3f);
    const std::vector<Node*> options = allShown("guild_btn_empty_2.png");
    ASSERT_EQ(options.size(), 4u);
    // 20000 coins, then 20, 100 and 300 diamonds.
    std::vector<Color3> colours;
    // Collects the colour of each option's price. Searching only inside the option's own parent
    // keeps equal texts elsewhere on the screen out, and the order of the colours is that of the
    // options.
    for (const Node* option : options) {
        for (const char* price : {"20000", "20", "100", "300"}) {
            if (const Node* label = shownIn(option->getParent(), price)) colours.push_back(label->getColor());
        }
    }
    // 10000 coins do not reach 20000, 50 diamonds pay for 20 but not for 100 or 300. Only the
    // second option can be afforded.
    EXPECT_THAT(colours, testing::ElementsAre(GAME_FLAG_RED, GAME_WHITE, GAME_FLAG_RED, GAME_FLAG_RED));

    TouchDispatcher::shared().tap(options[0]->getWorldBoundingBox().center());
    run(0.3f);
    EXPECT_TRUE(shown(tr("STRING_ERROR_COIN_NOT_ENOUGH")));
    // An option that cannot be paid for is refused before the confirmation opens.
    EXPECT_FALSE(shown("btn_commit_2.png"));
    run(3);
    TouchDispatcher::shared().tap(options[1]->getWorldBoundingBox().center());
    run(0.5f);
    ASSERT_TRUE(shown("btn_commit_2.png"));
    EXPECT_TRUE(shown(tr("STRING_GUILD_BUILD_TIPS_3", hall, 40)));
    EXPECT_TRUE(shown("2000")) << "the coins that come back";
    takeReceived();
    // The reply records the investment in building 1, and that record is what refuses the second
    // attempt at the end.
    replyNext(R"({"result": 0, "playerGuildBuild": {"player_id": 70, "invest_1": 1}})");
    tap("btn_commit_2.png");
    deliverAll();
    // Options are numbered from 1 for the server, so the second one, options[1], is sent as 2.
    EXPECT_THAT(takeReceived().at(0).query, testing::HasSubstr("buildId=1&investId=2"));
    EXPECT_TRUE(shown(tr("STRING_GUILD_BUILD_TIPS_5")));

    run(3);
    tap("guild_btn_invest.png");
    EXPECT_TRUE(shown(tr("STRING_GUILD_BUILD_TIPS_4")));
}

TEST_F(GuildScreensTest, AnInvestmentNamesOnlyTheHallTheShopAndTheFortress) {
    auto* confirmation = scene()->add(make<GuildInvestCommitLayer>(nullptr));
    confirmation->activate();
    // Investment 1 gives 10 points in each case. The mine has no name in this text, so its place
    // stays empty while the rest of the line is still shown.
    const std::pair<GUILD_BUILD_TYPE, std::string> lines[] = {
        {GUILD_BUILD_TYPE::hall, tr("STRING_GUILD_BUILD_TIPS_3", tr("STRING_GUILD_BUILD_1"), 10)},
        {GUILD_BUILD_TYPE::fortress, tr("STRING_GUILD_BUILD_TIPS_3", tr("STRING_GUILD_BUILD_3"), 10)},
        {GUILD_BUILD_TYPE::mine, tr("STRING_GUILD_BUILD_TIPS_3", "", 10)},
    };
    for (const auto& [type, line] : lines) {
        // The same layer is filled again for each building, so every update has to replace the
        // line of the one before.
        confirmation->updateInfo(type, 1);
        run(0.5f);
        EXPECT_TRUE(shown(line)) << line;
    }
}

TEST_F(GuildScreensTest, TheHallAndTheShopStartInColourAndTheFortressGrey) {
    // Judges a card by the first GraySprite among its direct children. The cards are examined just
    // as built, before updateInfo() or a scene could change their colour.
    const auto isGrey = [](Node* card) {
        for (Node* child : card->getChildren()) {
            if (const auto* picture = dynamic_cast<GraySprite*>(child)) return picture->getIsGray();
        }
        return false;
    };
    EXPECT_FALSE(isGrey(make<GuildBuildGuild>(nullptr)));
    EXPECT_FALSE(isGrey(make<GuildBuildShop>(nullptr)));
    EXPECT_TRUE(isGrey(make<GuildBuildFortress>(nullptr)));
}

TEST_F(GuildScreensTest, AStockedSlotWithoutGoodsStillShowsItsCaptions) {
    playerData()->setPlayerGuildInfo(fromJson<PlayerGuildInfo>(R"({"guild_id":5})"), false);
    GuildShopLayer* shop = scene()->add(make<GuildShopLayer>());
    // Slot 1 is in stock, but no goods have the id 999. The captions come up regardless of the
    // goods, while the stock of 3 is not written.
    replyNext(R"({"guildShopInfoArray":[{"item_id":999,"stock_count":3}]})");
    shop->initData();
    deliverAll();
    EXPECT_TRUE(shown(tr("STRING_GUILD_SHOP_TIP2")));
    EXPECT_TRUE(shown(tr("STRING_GUILD_SHOP_TIP3")));
    EXPECT_FALSE(shown("3")) << "the values stay empty";
}

}  // namespace
