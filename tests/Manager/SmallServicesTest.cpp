#include "Manager/GameConstantManager.h"
#include "Manager/Reminders/PushManager.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Manager/TouchManager.h"
#include "support/GameFixture.h"

namespace {

using SmallServicesTest = BareGameFixture;

TEST_F(SmallServicesTest, AnUnknownConstantIsZero) {
    EXPECT_EQ(playerData()->getLevelLimit(), 400);
    EXPECT_EQ(gameConstant("_KEY_MARKET_REFRESH_TIME_3"), 21);
    EXPECT_EQ(gameConstant("_KEY_MARKET_REFRESH_TIME_2"), 0);
    const int feedback[] = {0, 1, 1, 1, 4, 10, 20, 30, 40, 50, 60, 80, 100, 120, 150, 0};
    for (int grade = 0; grade < std::ssize(feedback); ++grade)
        EXPECT_EQ(playerData()->getRecruitDisbandFeedback(grade), feedback[grade]) << grade;
}

TEST_F(SmallServicesTest, OnlyTheTwoHighestPostsRunAGuild) {
    const auto may = [](int post, int event) {
        return GameConstantManager::sharedInstance()->getGuildPermission(post, static_cast<GUILD_EVENT>(event));
    };
    EXPECT_TRUE(may(2, 0) && may(3, 7));
    EXPECT_FALSE(may(1, 0) || may(4, 0) || may(2, 8) || may(3, -1));
}

TEST_F(SmallServicesTest, WithoutATextTableEveryTextIsEmptyAndReported) {
    EXPECT_EQ(tr("STRING_PUSH_1"), "");
    EXPECT_THAT(m_missing, testing::Contains("text STRING_PUSH_1"));
}

TEST_F(SmallServicesTest, EachReminderHasItsHourAndText) {
    writeTexts({{"STRING_PUSH_1", "late"}, {"STRING_PUSH_2", "noon"}, {"STRING_PUSH_3", "dusk"}});
    std::vector<std::string> reminders;
    for (const int kind : {1, 2, 3}) {
        const auto [identifier, message] = PushManager::sharedInstance()->addPush(kind);
        EXPECT_EQ(PushManager::sharedInstance()->removePush(kind), identifier);
        reminders.push_back(identifier + " " + message);
    }
    EXPECT_THAT(reminders, testing::ElementsAre("time12 noon", "time18 dusk", "time21 late"));
}

TEST_F(SmallServicesTest, TheFirstFingerIsTheOldestThatIsStillDown) {
    TouchManager* fingers = TouchManager::create();
    Touch* a = make<Touch>(5, Vec2());
    Touch* b = make<Touch>(2, Vec2());
    EXPECT_EQ(fingers->getFirstTouch(), nullptr);
    fingers->setTouches({a});
    fingers->setTouches({b});
    EXPECT_EQ(fingers->getSecondTouch()->getTouch(), b);

    fingers->removeTouches({a});
    EXPECT_EQ(fingers->getTouchCount(), 1);
    EXPECT_EQ(fingers->getFirstTouch()->getTouch(), b);
    EXPECT_EQ(fingers->getSecondTouch(), nullptr);
}

}  // namespace
