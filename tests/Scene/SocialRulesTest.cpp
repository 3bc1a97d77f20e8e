/*
 * Calls the social rules directly, without building any panel. A refusal is compared with its
 * translated text, and a result that tests false means that the action is allowed. Several cases
 * break more than one rule at once, which fixes the order in which the rules are checked.
 */
#include "Scene/Social/SocialRules.h"

#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Records.h"
#include "support/GameFixture.h"

namespace {

using SocialRules = GameFixture;

TEST_F(SocialRules, ChatChecksTheIntervalThenTheLevelsThenTheText) {
    // Every rule is broken here, and the interval wins: 3 of the 5 seconds have passed, so the
    // text names the remaining 2.
    EXPECT_EQ(social::chatRefusal({3, 0, 1, 10, true}), tr("STRING_CHAT_TIPS_1", 2));
    EXPECT_EQ(social::chatRefusal({5, 8, 60, 10, true}), tr("STRING_CHAT_TIPS_4", 10, 9));
    // Either level alone is enough to refuse: 8 is below 9 in the case before, 9 is below 10 here,
    // and both give the same text.
    EXPECT_EQ(social::chatRefusal({5, 9, 9, 10, false}), tr("STRING_CHAT_TIPS_4", 10, 9));
    EXPECT_EQ(social::chatRefusal({5, 9, 10, 10, true}), tr("STRING_CHAT_TIPS_2"));
    EXPECT_FALSE(social::chatRefusal({5, 9, 10, 10, false}));
}

TEST_F(SocialRules, OnlyAShownIdCanBeSearched) {
    using Result = std::variant<int, std::string>;
    // The shown id is 5000 above the real one, so 7001 means 2001.
    EXPECT_EQ(social::searchedId("7001"), Result(2001));
    EXPECT_EQ(social::searchedId("70a1"), Result(tr("STRING_FRIEND_TIPS_4")));
    // The third entry is 2^32 + 7001, which would pass for the valid 7001 if it were cut to 32
    // bits.
    for (const char* typed : {"", "7000", "4294974297", "9999999999999999"}) {
        EXPECT_EQ(social::searchedId(typed), Result(tr("STRING_FRIEND_TIPS_5"))) << typed;
    }
}

TEST_F(SocialRules, AGiftNeedsRoomInTheDayBeforeRoomForEnergy) {
    playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"energy": 120, "energy_max": 120})"), false);
    EXPECT_EQ(social::giftRefusal(), tr("STRING_FRIEND_TIPS_2"));
    // Energy is still full, so both rules are broken now and the daily limit has to be named.
    playerData()->setPlayerFriendEnergy(fromJson<PlayerFriendEnergy>(R"({"receive_times": 30})"));
    EXPECT_EQ(social::giftRefusal(), tr("STRING_FRIEND_TIPS_1"));
}

TEST_F(SocialRules, AFriendIsTheSideThatIsNotThePlayer) {
    const auto* friendship = fromJson<PlayerFriend>(R"({"player_id_1": 7, "player_id_2": 8, "player_name_2": "Bo"})");
    EXPECT_EQ(social::otherSideOf(*friendship, 7).name, "Bo");
    EXPECT_EQ(social::otherSideOf(*friendship, 8).id, 7);
    // Player 9 is on neither side, which yields an empty side with id 0.
    EXPECT_EQ(social::otherSideOf(*friendship, 9).id, 0);
}

TEST_F(SocialRules, MailIsOrderedByAttachmentsThenUnreadThenAge) {
    // The last mail's attachment is already received, so it ranks as a plain read mail, and there
    // the newer time 4 precedes 3.
    const std::vector<PlayerMessage*> ordered = {
        fromJson<PlayerMessage>(R"({"annex": "[{\"type\":1,\"id\":5}]", "is_read": 1, "create_time": 1})"),
        fromJson<PlayerMessage>(R"({"is_read": 0, "create_time": 2})"),
        fromJson<PlayerMessage>(R"({"is_read": 1, "create_time": 4})"),
        fromJson<PlayerMessage>(R"({"annex": "[{\"id\":5}]", "is_received": 1, "is_read": 1, "create_time": 3})")};
    // Starting from the reverse order makes the sort move every mail.
    std::vector<PlayerMessage*> mails(ordered.rbegin(), ordered.rend());
    std::ranges::sort(mails, social::messageSort);
    EXPECT_EQ(mails, ordered);
}

TEST_F(SocialRules, BugReportsAreTenMinutesApart) {
    EXPECT_EQ(social::bugReportRefusal("x", kNow, kNow + 599), tr("STRING_BUG_TIPS_2"));
    EXPECT_FALSE(social::bugReportRefusal("x", kNow, kNow + 600));
}

}  // namespace
