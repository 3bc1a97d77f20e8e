/*
 * Checks when a free recruit may be used again and how a disband's reply is stored. The first test
 * builds a PlayerRecord for each row of a table and asks FreeRecruit::of for its state at kNow.
 * The second passes a reply through storeDisbandPlayerInfo and reads the player back. Both write
 * their times relative to kNow.
 */
#include "Scene/Recruit/RecruitRules.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/PlayerRecord.h"
#include "support/GameFixture.h"

namespace {

using RecruitRules = BareGameFixture;

TEST_F(RecruitRules, FreeRecruitsWaitForTheirCoolDownAndRefill) {
    using enum FreeRecruit::State;
    // A wait must be passed, not just reached: kind 1 with 4 uses left still waits at 600 s, with
    // 0 s to go, and is ready at 601. With no uses left, the refill takes 86400 s for kinds 1 and
    // 2 and 172800 s for kind 3, so kind 3 at 86401 has 86399 s to go.
    const struct {
        int kind;
        int usesLeft;
        int elapsed;
        FreeRecruit::State state;
        int secondsLeft;
    } cases[] = {
        {1, 5, 0, ready, 0},   {1, 4, 100, waiting, 500},     {1, 1, 600, waiting, 0},
        {1, 4, 601, ready, 0}, {1, 0, 86000, waiting, 400},   {1, 0, 86401, refillDue, 0},
        {2, 1, 0, ready, 0},   {2, 0, 86400, waiting, 0},     {2, 0, 86401, refillDue, 0},
        {3, 1, 0, ready, 0},   {3, 0, 86401, waiting, 86399}, {3, 0, 172801, refillDue, 0},
    };
    for (const auto& [kind, usesLeft, elapsed, state, secondsLeft] : cases) {
        const std::string json =
            fmt::format(R"({{"recruit_times_{0}": {1}, "recruit_update_time_{0}": {2}, "recruit_use_time_1": {2}}})",
                        kind, usesLeft, kNow - elapsed);
        const FreeRecruit free = FreeRecruit::of(kind, *fromJson<PlayerRecord>(json), kNow);
        EXPECT_EQ(free.state, state) << json;
        // The seconds count only in the waiting state; for the others the table's 0 is compared
        // with 0.
        EXPECT_EQ(free.state == waiting ? free.secondsLeft : 0, secondsLeft) << json;
    }
}

TEST_F(RecruitRules, ADisbandMovesThePlayersTimesOntoTheDevicesClock) {
    // The offset has to be set before the reply is stored, because storing takes it off each time:
    // kNow - 50 becomes kNow - 150. A plain number such as summon stays as sent.
    playerData()->setAdjustTime(kNow + 100);  // the server's clock is 100 s ahead
    storeDisbandPlayerInfo(Reply(JsonValue::parse(
        fmt::format(R"({{"playerInfo": {{"energy_update_time": {}, "create_time": {}, "summon": 40}}}})", kNow - 50,
                    kNow - 1000))));
    const PlayerInfo* info = playerData()->getPlayerInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->getEnergyUpdateTime(), kNow - 150);
    EXPECT_EQ(info->getCreateTime(), kNow - 1100);
    EXPECT_EQ(info->getSummon(), 40);
}

}  // namespace
