/*
 * Checks how the records turn the server's times into the device's own and which counts they
 * forget when a day or a period ends, all of it under three different clock errors. A test builds
 * a record from server times, moves the device clock with setServerClock(), calls the record's
 * adjust method and compares the result with onDevice(). The constructor has to fix the zone, the
 * device clock and the store's idea of server time before a record is made, because the expected
 * shift is the gap between the last two. Values exactly on a limit and one second beside it pin
 * down which side each rule includes.
 */
#include "Manager/DataManager.h"
#include "Model/Records.h"
#include "support/GameFixture.h"

#include <cstdlib>
#include <ctime>

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 86400;

/// A device in New York whose clock is ahead of the server's by the parameter. Tests speak in server time.
class TimeRules : public BareGameFixture, public testing::WithParamInterface<int> {
protected:
    TimeRules() {
        // EST5 is five hours behind UTC and has no summer time, so every local day lasts exactly
        // kDay seconds. The C library picks up the changed variable through tzset().
        setenv("TZ", "EST5", 1);
        tzset();
        // The device clock is set before the store hears the server's time. The store is then told
        // kNow while the device shows kNow plus the parameter, and that difference is what
        // onDevice() adds.
        setServerClock(kNow);
        m_store.setAdjustTime(kNow);
    }

    // A server time of 1000 is 8200 on the device that is two hours ahead and 970 on the one that
    // is 30 seconds behind.
    static int onDevice(int serverTime) { return serverTime + GetParam(); }
    static void setServerClock(int serverTime) { setClock(onDevice(serverTime)); }

    using Members = std::initializer_list<std::pair<const char*, DbRow::Value>>;

    /// A record as a reply handler leaves it.
    template <class Kind>
    static Kind* received(Members members) {
        JsonValue object = JsonValue::object();
        // The values are variants, so the visit hands set() the type that is held: a number enters
        // the JSON as a number and a text as a text.
        for (const auto& [key, value] : members) std::visit([&](const auto& held) { object.set(key, held); }, value);
        Kind* record = Kind::create(object);
        record->adjustTime();
        return record;
    }

    DataManager& m_store = *DataManager::sharedInstance();
};

// A right clock, one two hours fast and one 30 seconds slow. The fast one enters a new day before
// the server does, the slow one after it.
INSTANTIATE_TEST_SUITE_P(WrongClock, TimeRules, testing::Values(0, 2 * kHour, -30));

}  // namespace

TEST_P(TimeRules, OnlyServerTimesAreShifted) {
    const auto* player = received<PlayerInfo>(
        {{"energy_update_time", 1000}, {"create_time", 2000}, {"login_time", 3000}, {"energy", 5}});
    EXPECT_EQ(player->getEnergyUpdateTime(), onDevice(1000));
    EXPECT_EQ(player->getCreateTime(), onDevice(2000));
    // The login time comes back as it was sent, unlike the two times above, and the energy shows
    // that plain numbers are left alone.
    EXPECT_EQ(player->getLoginTime(), 3000);
    EXPECT_EQ(player->getEnergy(), 5);

    // These records come from fromJson(), and their times are expected to be shifted without a
    // call to adjustTime() here.
    const auto* auction = fromJson<GuildAuction>(R"({"create_time":1000,"status":1})");
    EXPECT_EQ(auction->getCreateTime(), onDevice(1000));
    EXPECT_EQ(auction->getStatus(), 1);

    // With two hours added this is 2140007200, still below the int limit of 2147483647, so it has
    // to be shifted exactly.
    const auto* late = fromJson<GuildAuction>(R"({"create_time":2140000000})");
    EXPECT_EQ(late->getCreateTime(), onDevice(2140000000));
    const auto* last = fromJson<GuildAuction>(R"({"create_time":2147483647})");
    // A positive shift would overflow, so the time stops at the largest int; the slow clock gives
    // 2147483617. The condition also keeps the test from computing the overflowing sum itself.
    EXPECT_EQ(last->getCreateTime(), GetParam() > 0 ? 2147483647 : onDevice(2147483647));
}

TEST_P(TimeRules, LaddersStartANewDayJustAfterTheServersMidnight) {
    constexpr int kNextMidnight = kMidnight + kDay;
    const Members members{{"compaign_times", 5},
                          {"reset_times", 2},
                          {"win_times", 9},
                          {"compaign_time", kNextMidnight + 600},
                          {"update_time", kNextMidnight - 10}};
    auto* arena = received<PlayerCompaign>(members);
    auto* guild = received<PlayerGuildCompaign>(members);
    auto* team = received<PlayerTeamCompaign>(members);
    // The records live on from one reading to the next, so the readings have to go forward in
    // time.
    const auto readAt = [&](int serverTime) {
        setServerClock(serverTime);
        arena->adjustData();
        guild->adjustData();
        team->adjustData();
        return std::array{arena->getCompaignTimes(), guild->getCompaignTimes(), team->getCompaignTimes(),
                          arena->getResetTimes(), guild->getResetTimes()};
    };

    EXPECT_THAT(readAt(kNextMidnight), testing::ElementsAre(5, 5, 5, 2, 2));
    // A minute past midnight is late enough for the slow clock too, which then shows 00:00:30. One
    // second range earlier, at midnight itself, the counts still stood, even on the fast device,
    // whose own date had long turned.
    EXPECT_THAT(readAt(kNextMidnight + 60), testing::Each(0));
    // The new day also pulls the campaign time back from ten past midnight to midnight, and the
    // update time becomes the moment of reading. The wins are no daily count and stay at 9.
    EXPECT_EQ(arena->getCompaignTime(), onDevice(kNextMidnight));
    EXPECT_EQ(arena->getUpdateTime(), onDevice(kNextMidnight + 60));
    EXPECT_EQ(arena->getWinTimes(), 9);

    arena->setCompaignTimes(1);
    // In the day's last second the count set after the reset is still there, so one midnight
    // resets the counts once.
    EXPECT_EQ(readAt(kNextMidnight + kDay - 1)[0], 1);
}

// In the first case the fast device already shows 01:59:59 of the next day, yet the three
// purchases must still count. Types 1 and 3 keep theirs even after five more days.
TEST_P(TimeRules, OnlyDailyGoodsCanBeBoughtAgainAfterMidnight) {
    constexpr int kNextMidnight = kMidnight + kDay;
    const struct {
        int type, readAt, times;
    } cases[] = {
        {2, kNextMidnight - 1, 3},
        // A slow device notices the new day only when its own date turns.
        {2, kNextMidnight + std::max(0, -GetParam()), 0},
        {1, kNextMidnight + 5 * kDay, 3},
        {3, kNextMidnight + 5 * kDay, 3},
    };
    for (const auto& [type, readAt, times] : cases) {
        auto* record = received<PlayerShopRecord>({{"shop_goods_type", type}, {"times", 3}, {"update_time", kNow}});
        setServerClock(readAt);
        record->adjustData();
        EXPECT_EQ(record->getTimes(), times) << "type " << type << " at " << readAt - kNextMidnight;
    }
}

TEST_P(TimeRules, DungeonChestsAreCountedByTheDay) {
    // The clock stays at kNow. Openings last updated an hour before today's midnight are
    // forgotten, those of an hour ago are kept.
    for (const auto& [updated, openTimes] : {std::pair{kMidnight - kHour, 0}, {kNow - kHour, 4}}) {
        auto* chests = PlayerDungeonChest::create(JsonValue().set("open_times", 4).set("update_time", updated));
        chests->adjustData();
        EXPECT_EQ(chests->getOpenTimes(), openTimes);
    }
}

TEST_P(TimeRules, TheManorForgetsYesterdaysCollectionsUnlessItIsMining) {
    const struct {
        int updated, mining, taxTimes, goldTimes;
    } cases[] = {{kMidnight, 0, 3, 2}, {kMidnight - 1, 0, 0, 0}, {kMidnight - 1, 1, 0, 2}};
    for (const auto& [updated, mining, taxTimes, goldTimes] : cases) {
        auto* manor = PlayerManorBuild::create(DbRow{{"tax_times", 3},
                                                     {"gold_times", 2},
                                                     {"is_mining", mining},
                                                     {"tax_update_time", updated},
                                                     {"gold_update_time", updated},
                                                     {"gold_start_time", kNow}});
        // The record is not made by received(), because the answer of adjustTime() is tested here:
        // it is true in the two cases that clear the tax count.
        EXPECT_EQ(manor->adjustTime(), taxTimes == 0);
        EXPECT_EQ(manor->getTaxTimes(), taxTimes);
        EXPECT_EQ(manor->getGoldTimes(), goldTimes);
        EXPECT_EQ(manor->getTaxUpdateTime(), onDevice(kMidnight));
        EXPECT_EQ(manor->getGoldStartTime(), onDevice(kNow));
    }
}

TEST_P(TimeRules, EnergyRegeneratesByWholePeriodsUpToItsMaximum) {
    PlayerInfo::adjustDate();  // harmless before the player is known

    // A period is 360 seconds, and exactly one period gives nothing yet. After 900 seconds two
    // periods count and 180 seconds carry over; 48 plus five periods stops at 50, though all five
    // are counted. At or above the maximum neither the energy nor its time moves.
    const struct {
        int energy, elapsed, regenerated, periodsCounted;
    } cases[] = {{30, 360, 30, 0},  {30, 361, 31, 1},  {30, 900, 32, 2},
                 {48, 1800, 50, 5}, {50, 9000, 50, 0}, {70, 9000, 70, 0}};
    for (const auto& [energy, elapsed, regenerated, periodsCounted] : cases) {
        auto* player =
            received<PlayerInfo>({{"energy", energy}, {"energy_max", 50}, {"energy_update_time", kNow - elapsed}});
        // adjustDate() is static and works on the player in the store, so the player has to be
        // there first.
        m_store.setPlayerInfo(player, false);
        PlayerInfo::adjustDate();
        EXPECT_EQ(player->getEnergy(), regenerated) << energy << " after " << elapsed;
        EXPECT_EQ(player->getEnergyUpdateTime(), onDevice(kNow - elapsed + periodsCounted * 360));
    }
}

TEST_P(TimeRules, EachKindOfFreeRecruitRefillsOnItsOwnClock) {
    auto* record = received<PlayerRecord>({{"recruit_times_1", 3},
                                           {"recruit_update_time_1", kNow},
                                           {"recruit_update_time_2", kNow + 1},
                                           {"recruit_update_time_3", kNow}});
    m_store.setPlayerRecord(record);
    const auto countsAfter = [&](int seconds) {
        setServerClock(kNow + seconds);
        PlayerRecord::adjustDate();
        return std::array{record->getRecruitTimes1(), record->getRecruitTimes2(), record->getRecruitTimes3()};
    };

    // Exactly one day is too early for the first kind; a second later it rises from 3 to 5.
    EXPECT_THAT(countsAfter(kDay), testing::ElementsAre(3, 0, 0));
    EXPECT_THAT(countsAfter(kDay + 1), testing::ElementsAre(5, 0, 0));
    EXPECT_THAT(countsAfter(2 * kDay), testing::ElementsAre(5, 1, 0));
    // The second kind's time becomes the moment of the reading, not its old start plus a whole
    // period. The third kind still has nothing after exactly two days and gains one a second
    // later.
    EXPECT_EQ(record->getRecruitUpdateTime2(), onDevice(kNow + 2 * kDay));
    EXPECT_THAT(countsAfter(2 * kDay + 1), testing::ElementsAre(5, 1, 1));
}

TEST_P(TimeRules, ADungeonStartsAnewAfterWholePeriods) {
    addRows("mst_dungeon_info", {{{"id", 2}, {"refresh_type", 2}}, {{"id", 9}, {"refresh_type", 9}}});
    const auto enter = [](int id) {
        return received<PlayerDungeon>({{"dungeon_id", id},
                                        {"start_time", kNow},
                                        {"monster_status", "[12,15]"},
                                        {"reset_times", 1},
                                        {"clear_status", 2}});
    };
    PlayerDungeon* twoDays = enter(2);

    setServerClock(kNow + 2 * kDay);
    EXPECT_EQ(twoDays->getResetTime(), 0);
    // Two days are up and no time is left, but the dungeon still holds its old state: a monster
    // listed in the status counts as dead until a refresh.
    EXPECT_FALSE(twoDays->refreshPlayerDungeon());
    EXPECT_FALSE(twoDays->isMonsterAlive(12));

    setServerClock(kNow + 5 * kDay + 5);
    EXPECT_TRUE(twoDays->refreshPlayerDungeon());
    // Five days and five seconds contain two whole periods of two days, so the start moves on by
    // four days and the rest counts towards the next period.
    EXPECT_EQ(twoDays->getStartTime(), onDevice(kNow + 4 * kDay));
    EXPECT_TRUE(twoDays->isMonsterAlive(12));
    EXPECT_THAT(twoDays->getSkillStatus(), testing::ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(twoDays->getResetTimes(), 0);
    EXPECT_EQ(twoDays->getClearStatus(), 0);

    EXPECT_FALSE(enter(9)->refreshPlayerDungeon()) << "an unknown refresh type has no periods";
    PlayerDungeon* withoutRow = enter(404);
    EXPECT_TRUE(withoutRow->refreshPlayerDungeon());
    // Without a row the period is one day. Five of them have passed and five seconds of the sixth,
    // which leaves a day less five seconds.
    EXPECT_EQ(withoutRow->getResetTime(), kDay - 5);
}
