#include "Manager/Assets.h"
#include "Manager/GlobalScheduleManager.h"
#include "Manager/NewItemLogManager.h"
#include "Manager/Notifications.h"
#include "Manager/Stores.h"
#include "Model/Manor/ManorRecords.h"
#include "Model/Player/PlayerRecord.h"
#include "Scene/Transition/RunningScreen.h"
#include "Widget/Overlay/NewItemLog.h"
#include "Widget/ZOrder.h"
#include "support/GameFixture.h"

namespace {

class TimedEventsTest : public GameFixture {
protected:
    TimedEventsTest() {
        Director::shared().setDesignSize({1136, 640});
        Director::shared().setFrameSize({1136, 640});
        assets::loadCommonSheets();
        show(SceneIdentifier::hub);
    }
    ~TimedEventsTest() override { Director::shared().end(); }

    static void run(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 30); ++frame) Director::shared().step(1.0f / 29.99f);
    }

    static void show(SceneIdentifier screen) {
        Director::shared().replaceScene(markScreen(Scene::create(), screen));
        run(0.1f);
    }

    static Scene* scene() { return Director::shared().getRunningScene(); }

    template <class Notice>
    static std::vector<Notice*> notices() {
        std::vector<Notice*> found;
        for (Node* child : scene()->getChildren()) {
            if (auto* notice = dynamic_cast<Notice*>(child); notice && notice->isVisible()) found.push_back(notice);
        }
        return found;
    }

    GlobalScheduleManager* m_events = GlobalScheduleManager::sharedInstance();
};

TEST_F(TimedEventsTest, TheGoldMineIsDueASecondAfterItsEndAndWaitsOutAMission) {
    playerData()->setPlayerManorBuild(
        fromJson<PlayerManorBuild>(fmt::format(R"({{"is_mining": 1, "gold_start_time": {}, "need_time": 60}})", kNow)));
    m_events->initGame();
    setClock(kNow + 60);
    run(0.1f);
    EXPECT_FALSE(scene()->getChildByTag(ZORDER_ALERT));

    show(SceneIdentifier::missionBattle);
    setClock(kNow + 61);
    run(0.1f);
    EXPECT_FALSE(scene()->getChildByTag(ZORDER_ALERT));
    show(SceneIdentifier::shop);
    EXPECT_TRUE(scene()->getChildByTag(ZORDER_ALERT));
}

TEST_F(TimedEventsTest, TheNextFreeRecruitIsTheEarliestOfTheThreeKinds) {
    playerData()->setPlayerRecord(fromJson<PlayerRecord>(
        fmt::format(R"({{"recruit_times_1": 3, "recruit_use_time_1": {0}, "recruit_update_time_1": {0},
                         "recruit_update_time_2": {1}, "recruit_update_time_3": {0}}})",
                    kNow, kNow - 86400 + 100)));
    int posts = 0;
    Notifications::observe(Topic::kPostNotificationRecruit, scene(), [&] { ++posts; });
    m_events->start(GLOBAL_EVENT_TYPE::recruitCoolDown);
    setClock(kNow + 100);
    run(0.1f);
    EXPECT_EQ(posts, 0);
    setClock(kNow + 101);
    run(0.2f);
    EXPECT_EQ(posts, 1);
}

TEST_F(TimedEventsTest, GainNoticesOfOneLookComeOneAtATime) {
    run(2.1f);
    NewItemLogManager* log = NewItemLogManager::sharedInstance();
    log->addLog(NEW_ITEM_TYPE::coin, 0, 50);
    log->addLog(NEW_ITEM_TYPE::diamond, 0, 5);
    log->addLog(NEW_ITEM_TYPE::item, 987654, 1);
    log->addLog(NEW_ITEM_TYPE::itemWithTarget, 20, 1, NEW_ITEM_TATGET::mail);

    run(0.9f);
    ASSERT_EQ(notices<NewItemLog2>().size(), 1u);
    EXPECT_EQ(notices<NewItemLog2>()[0]->getPosition(), Vec2(568, 150));
    EXPECT_EQ(notices<NewItemLog1>().at(0)->getPosition(), Vec2(568, 59));
    run(0.6f);
    EXPECT_EQ(notices<NewItemLog2>().size(), 1u);
    run(1.2f);
    EXPECT_TRUE(scene()->getChildren().empty());
    EXPECT_THAT(m_missing, testing::IsEmpty());
}

}  // namespace
