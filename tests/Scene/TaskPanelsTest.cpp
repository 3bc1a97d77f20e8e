// What the sign-in panel makes of records that the stand-in server never hands out in this order.

#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Task/MainSignLayer.h"
#include "support/ScreenFixture.h"

namespace {

class TaskPanels : public ScreenFixture {
protected:
    /// Every sign-in day, and the first level reward; claimed or waiting.
    static void storeRecords(bool daysClaimed, bool levelClaimed) {
        JsonValue days = JsonValue::array();
        for (const SignUpInfo* day : masterData()->getSignUpInfoArray()) {
            days.append(JsonValue::object().set("reward_id", day->getId()).set("signed", daysClaimed ? 1 : 0));
        }
        const int level = masterData()->getLevelRewardInfoArray().front()->getId();
        const JsonValue levels =
            JsonValue::array().append(JsonValue::object().set("level_id", level).set("signed", levelClaimed ? 1 : 0));
        Reply(JsonValue::object().set("playerSignRewardArray", days).set("playerLevelRewardArray", levels))
            .store(keys::playerSignRewardArray, keys::playerLevelRewardArray);
    }
};

TEST_F(TaskPanels, TheLastTabLeftKeepsTheButtonsAsTheyWereLaidOut) {
    storeRecords(false, false);
    auto* panel = scene()->add(make<MainSignLayer>());
    panel->setShowLevel(true);
    panel->activate();
    run(0.3f);
    ASSERT_TRUE(shown("btn_level_reward.png")) << "the level rewards are preferred";

    storeRecords(true, false);
    Notifications::post(Topic::kUpdateSignUp);
    EXPECT_FALSE(shown("btn_sgin_up.png"));
    EXPECT_TRUE(shown("btn_level_reward_normal.png")) << "only a change of tab selects a button";
}

}  // namespace
