/*
 * Calls the guild's rules directly, with no screen in between, and compares their results at the
 * edges of their ranges. The fixture turns a piece of JSON into a record, which is then handed to
 * the rule in question. The test of the bids also fills the shared player data, because the terms
 * of a bid depend on who the player is, who belongs to the guild and how much DKP is left; it
 * removes the members again at its end.
 */
#include "Scene/Guild/GuildRules.h"

#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Guild/Buildings/GuildBuilding.h"
#include "Scene/Guild/Dungeon/GuildDungeonRules.h"
#include "Util/Json.h"
#include "Util/Util.h"
#include "support/ScreenFixture.h"

namespace {

class GuildRulesTest : public ScreenFixture {
protected:
    // Takes a complete JSON object, braces included. Callers that build the text with fmt::format
    // therefore have to double the outer braces.
    template <class Record>
    static Record* record(std::string_view json) {
        return Record::create(JsonValue::parse(json));
    }
};

TEST_F(GuildRulesTest, AFlagsIdChoosesItsPicture) {
    // Id 0 stands for the default flag, ids up to 9999 use item pictures and 10000 to 19999
    // equipment pictures. From 20000 on there is no picture, which the result says by being empty.
    EXPECT_EQ(guild::flagPicture(0), "image/guild/guild_default_flag.png");
    EXPECT_EQ(guild::flagPicture(9999), "image/item/dj9999.png");
    EXPECT_EQ(guild::flagPicture(10000), "image/equipment/zb10000.png");
    EXPECT_EQ(guild::flagPicture(19999), "image/equipment/zb19999.png");
    EXPECT_EQ(guild::flagPicture(20000), std::nullopt);
}

TEST_F(GuildRulesTest, EachLairFetchesItsOwnSkillsAndSummonsBeforeItsBattle) {
    const std::map<int, std::set<int>> skills{
        {1, {5011, 4811, 4911}},
        {2, {5111, 5205}},
        {3, {5411, 5311, 5511}},
        {4, {5104, 5602}},
        {5, {4411, 4511, 4311, 5511}},
        {6, {9511, 9911, 10011}},
        {7, {10111, 10211}},
        {8, {10411, 10311}},
        {9, {10811, 10911, 11011, 11111, 10511, 10611, 10711}},
        {10, {11211, 11411, 11311}},
        {11, {9511, 9211}},
        {12, {5011, 10411, 9511}},
        {13, {11611, 2805}},
        {14, {11911, 11711, 11811}},
        {15, {9011, 1311, 9111, 5600}},
        {16, {11311, 11211, 12002}},
        {17, {12111, 5105}},
        {18, {10905, 12805, 1305}},
        {19, {13005, 12905}},
        {20, {13105, 13205}},
        {21, {13305, 13405}},
        {22, {13505, 9105, 6905}},
        {23, {13911, 13811}},
        {24, {14011, 10411, 14111}},
        {25, {14311, 14211, 14411}},
        {26, {14711, 14511, 14611}},
        {27, {14811, 14911, 15011, 15111}},
    };
    const std::map<int, std::set<int>> models{{6, {86, 87}},  {21, {103}},    {23, {30, 37}},
                                              {24, {30, 37}}, {25, {30, 37}}, {27, {52}}};
    // A lair without an entry gives an empty set, which is the expected answer for lairs without
    // extra models and for lairs 0 and 28, which lie just outside the table.
    const auto of = [](const std::map<int, std::set<int>>& table, int lair) {
        const auto found = table.find(lair);
        return found == table.end() ? std::set<int>() : found->second;
    };
    for (int lair = 0; lair <= 28; ++lair) {
        EXPECT_EQ(guild::getDungeonSkillSet(lair), of(skills, lair)) << lair;
        EXPECT_EQ(guild::getExtraDungeonModelSet(lair), of(models, lair)) << lair;
    }
}

TEST_F(GuildRulesTest, OnlyOfficersActAndOnlyOnLowerPosts) {
    // Equal and higher posts are refused, so the comparison is strict. The last case has a lower
    // post on the other side but is refused as well, because post 1 is no officer.
    for (const auto& [post, other, allowed] : std::vector<std::tuple<int, int, bool>>{
             {3, 2, true}, {2, 1, true}, {2, 2, false}, {2, 3, false}, {1, 0, false}}) {
        EXPECT_EQ(guild::mayActOn(post, GUILD_EVENT::fireMember, other), allowed) << post << " on " << other;
    }
}

TEST_F(GuildRulesTest, TheShopsInvestmentCountsOnceItHasOpened) {
    // The second argument is the level of the hall. With the hall paid, nothing is open at level
    // 4, while level 5 opens the shop, whose investment is still unpaid. With both paid nothing is
    // left even at level 10. No record at all means that nothing has been paid yet.
    const auto* hallOnly = record<PlayerGuildBuild>(R"({"invest_1":1})");
    EXPECT_TRUE(guild::hasOpenInvestment(nullptr, 1));
    EXPECT_FALSE(guild::hasOpenInvestment(hallOnly, 4));
    EXPECT_TRUE(guild::hasOpenInvestment(hallOnly, 5));
    EXPECT_FALSE(guild::hasOpenInvestment(record<PlayerGuildBuild>(R"({"invest_1":1,"invest_2":1})"), 10));
}

TEST_F(GuildRulesTest, ABuildingNeverLacksLessThanNothingAndEndsAtItsTopLevel) {
    const auto* info =
        record<GuildInfo>(R"({"guild_build_1_level":1,"guild_build_1_exp":9999,"guild_build_2_level":7})");
    // The 9999 points exceed what the first level asks for, so the difference is held at 0 instead
    // of turning negative. The fortress has no level in this record, and its missing experience is
    // empty, which callers must tell apart from 0.
    EXPECT_EQ(guild::BuildingProgress::of(*info, GUILD_BUILD_TYPE::hall).missingExp, 0);
    EXPECT_TRUE(guild::BuildingProgress::of(*info, GUILD_BUILD_TYPE::shop).isTopLevel);
    const auto withoutRow = guild::BuildingProgress::of(*info, GUILD_BUILD_TYPE::fortress);
    EXPECT_FALSE(withoutRow.isTopLevel);
    EXPECT_EQ(withoutRow.missingExp, std::nullopt);
}

TEST_F(GuildRulesTest, TheRestockClockWrapsAtTheRestock) {
    EXPECT_EQ(guild::secondsToRestock(1000, 970), 30);
    // At the very moment of the restock the clock shows a full day and not 0.
    EXPECT_EQ(guild::secondsToRestock(1000, 1000), kSecondsPerDay);
}

TEST_F(GuildRulesTest, LargeDamageIsShortenedAndSharesNeitherOverflowNorDivideByZero) {
    EXPECT_EQ(guild::damageText(99999), "99999");
    // From 100000 on the number is divided by 10000 and gets a unit, so 100000 becomes 10 and the
    // unit.
    EXPECT_EQ(guild::damageText(100000), "10" + tr("STRING_WAN"));
    // Both numbers fit into 32 bits, but a billion times 100 would not, so the share must not be
    // worked out in int. A total of 0 gives a share of 0.
    EXPECT_EQ(guild::percentText(1'000'000'000, 2'000'000'000), "50.00%");
    EXPECT_EQ(guild::percentText(5, 0), "0.00%");
}

TEST_F(GuildRulesTest, AnAuctionRunsSixHoursAtLeastButNeverIntoATuesday) {
    constexpr int kSunday = 1893859200;  // 6 January 2030, 00:00 in UTC+8
    constexpr int kMonday = kSunday + kSecondsPerDay;
    constexpr int kTuesday = kMonday + kSecondsPerDay;
    // The end is the first midnight at least six hours away. From Sunday 18:00 that is exactly the
    // next one; a second later it is a day further. Monday 21:00 plus six hours would reach into
    // Tuesday, so the end is held at Tuesday's midnight.
    EXPECT_EQ(guild::auctionEnd(kSunday + 18 * kSecondsPerHour), kMonday);
    EXPECT_EQ(guild::auctionEnd(kSunday + 18 * kSecondsPerHour + 1), kTuesday);
    EXPECT_EQ(guild::auctionEnd(kMonday + 21 * kSecondsPerHour), kTuesday);

    const auto* lot = record<GuildAuction>(fmt::format(R"({{"create_time":{}}})", kSunday));
    // The closing second itself still belongs to the auction.
    EXPECT_FALSE(guild::isAuctionOver(*lot, kMonday));
    EXPECT_TRUE(guild::isAuctionOver(*lot, kMonday + 1));
}

TEST_F(GuildRulesTest, ABidStartsFromTheStandingBidOfAMember) {
    playerData()->setPlayerInfo(record<PlayerInfo>(R"({"id":7})"), false);
    playerData()->addGuildPlayerInfo(record<PlayerInfo>(R"({"id":7})"));
    playerData()->addGuildPlayerInfo(record<PlayerInfo>(R"({"id":8})"));
    playerData()->setGuildPlayerDkp(record<GuildPlayerDkp>(R"({"top_dungeon_id":3,"dkp_num":50})"));
    // This piece opens at 15 and is raised by 2.
    const auto termsWithBidder = [](int playerId) {
        // The last three braces are the placeholder's closing one and a doubled one that ends the
        // object.
        constexpr auto kLot = R"({{"boss_id":1,"item_type":2,"item_id":312,"dkp_count":100,"player_id":{}}})";
        return guild::BidTerms::of(*record<GuildAuction>(fmt::format(kLot, playerId))).value();
    };

    const guild::BidTerms own = termsWithBidder(7);
    // The player's own bid of 100 stands, and the step of 2 makes 102 the least. He may go up to
    // 150, his 50 DKP plus the 100 bound in the bid he would replace. When member 8 holds the bid,
    // only the 50 are available.
    EXPECT_EQ(own.minimum(), 102);
    EXPECT_EQ(own.refusalOf(101), tr("STRING_GUILD_AUCTION_TIPS_5_2", 2));
    EXPECT_EQ(own.refusalOf(150), std::nullopt);
    EXPECT_EQ(own.refusalOf(151), tr("STRING_GUILD_AUCTION_TIPS_4"));
    EXPECT_EQ(termsWithBidder(8).available, 50);

    // Player 9 is not in the guild, so his bid of 100 no longer counts and the piece starts again
    // from its opening price.
    const guild::BidTerms bidderGone = termsWithBidder(9);
    EXPECT_EQ(bidderGone.refusalOf(14), tr("STRING_GUILD_AUCTION_TIPS_5_1", 15));
    EXPECT_EQ(bidderGone.refusalOf(15), std::nullopt);
    // The members are kept in the shared player data and would otherwise still be there for the
    // next test.
    playerData()->clearGuildMember();
}

}  // namespace
