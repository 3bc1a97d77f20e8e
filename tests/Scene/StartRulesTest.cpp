/*
 * Checks the rules of the start screen and what the server's first replies leave in the stores.
 * The plain tests call functions that need only their arguments. The fixture tests parse JSON,
 * hand it to a storing function and read the outcome back through the player data or the
 * preferences.
 */
#include "Scene/Start/StartRules.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Player/AccountRecords.h"
#include "Scene/Start/StartReplies.h"
#include "support/GameFixture.h"

using testing::ElementsAre;

TEST(StartRules, ServerBlocksAreCutFromTheEnd) {
    // A block is its first index and its length. Cutting tens from the end leaves the odd 5 of 25
    // at the front; an even 10 leaves no empty block.
    EXPECT_THAT(serverBlocks(25), ElementsAre(ServerBlock{0, 5}, ServerBlock{5, 10}, ServerBlock{15, 10}));
    EXPECT_THAT(serverBlocks(10), ElementsAre(ServerBlock{0, 10}));
    EXPECT_THAT(serverBlocks(0), ElementsAre());
}

TEST(StartRules, AServerNameIsSplitAtItsFirstUnderscore) {
    EXPECT_EQ(ServerName::of("S1_Old_Town").number, "S1");
    EXPECT_EQ(ServerName::of("S1_Old_Town").title, "Old_Town");
    EXPECT_EQ(ServerName::of("Reedholm").number, "");
    EXPECT_EQ(ServerName::of("Reedholm").title, "Reedholm");
}

TEST(StartRules, RegistrationNamesTheFirstFault) {
    // The name is judged before the password, and its length before its characters: "ab-de" breaks
    // both name rules but is refused for having five characters. A null refusal means accepted,
    // which EXPECT_STREQ matches only with another null.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "", "STRING_LOGIN_TIPS_4"},       {"ab-de", "", "STRING_LOGIN_TIPS_5"},
        {"ab-def", "", "STRING_LOGIN_TIPS_8"}, {"abcdeé", "secret", "STRING_LOGIN_TIPS_8"},
        {"abcdE1", "", "STRING_LOGIN_TIPS_6"}, {"abcdE1", "12345", "STRING_LOGIN_TIPS_7"},
        {"abcdE1", "123456", nullptr},
    };
    for (const auto& [name, password, refusal] : cases)
        EXPECT_STREQ(registrationRefusal(name, password), refusal) << name;
}

TEST(StartRules, TheDividingLineLeansLeftAndBelongsToTheMage) {
    constexpr Vec2 kCenter{568, 320};
    // At 112 above the centre the border lies between 59 and 60 to the left; at 112 below, 58 to
    // the right is still the hunter's.
    EXPECT_EQ(figureAt(kCenter + Vec2(-59, 112), kCenter), Castellan::mage);
    EXPECT_EQ(figureAt(kCenter + Vec2(-60, 112), kCenter), Castellan::hunter);
    EXPECT_EQ(figureAt(kCenter + Vec2(58, -112), kCenter), Castellan::hunter);
}

using StartReplies = GameFixture;

TEST_F(StartReplies, TheServerListSetsOnlyTheSwitchesThatItCarries) {
    // The pay list holds 1 as a string here and leaves the switch off; the later list with the
    // number 1 turns it on. hpZoom1 isn't sent and reads 4, while the top-level resource address
    // ends up on the server entry.
    storeServerList(JsonValue::parse(R"({"openPayArray": ["1", 2], "hpZoom2": 2.5, "reourceUrl": "http://res/",
        "serverInfoArray": [{"index": 7, "url": "http://review-2.invalid", "port": 8080}]})"));
    EXPECT_FALSE(playerData()->openNuxPay());
    EXPECT_EQ(playerData()->getHpZoom1(), 4);
    EXPECT_EQ(playerData()->getHpZoom2(), 2.5f);
    EXPECT_EQ(playerData()->getServerInfoById(7)->getReourceUrl(), "http://res/");

    EXPECT_FALSE(isCurrentServerExempt());
    playerData()->setCurrentServerInfo(playerData()->getServerInfoById(7));
    EXPECT_TRUE(isCurrentServerExempt());

    storeServerList(JsonValue::parse(R"({"openPayArray": [2, 1]})"));
    EXPECT_TRUE(playerData()->openNuxPay());
}

TEST_F(StartReplies, TheServersGuideStepFillsOnlyAnEmptySetting) {
    // The first pass fills the empty setting with 3; the second offers 9 and must leave the 3 in
    // place.
    for (const int step : {3, 9}) {
        storePlayerState(Reply(JsonValue::parse(
            fmt::format(R"({{"PlayerInfo": {{"id": 2001}}, "playerGuide": {{"guide_10_id": {}}}}})", step))));
        EXPECT_EQ(PreferenceManager::sharedInstance()->getGuideStep(), 3);
    }
}
