#include "Web/Api/ApiCall.h"
#include "Web/WebApi.h"

void WebApi::getActivityCumulateInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getActivityCumulateInfo"}, {}, callbacks);
}

void WebApi::getActivityCumulateReward(int cumulateId, const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getActivityCumulateReward"}, {{"cumulateId", cumulateId}}, callbacks);
}

void WebApi::getActivityChargeReward(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getActivityChargeReward"}, {}, callbacks);
}

void WebApi::getActivityRebateReward(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getActivityRebateReward"}, {}, callbacks);
}

void WebApi::getActivityRebateCount(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getActivityRebateCount"}, {}, callbacks);
}

void WebApi::getActivityLuckyReward(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getLuckyTableReward"}, {}, callbacks);
}

void WebApi::exchange(int exchangeType, const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/exchange"}, {{"exchangeType", exchangeType}}, callbacks);
}

void WebApi::refreshExchangeTimes(int exchangeType, const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/refreshExchangeTimes"}, {{"exchangeType", exchangeType}}, callbacks);
}

void WebApi::getSaleReward(int times, const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getSaleReward"}, {{"times", times}}, callbacks);
}

void WebApi::getInitialHero(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getInitialHero"}, {}, callbacks);
}

void WebApi::getInitialMounts(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getInitialMounts"}, {}, callbacks);
}

void WebApi::getActivityRankInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getRankInfo"}, {}, callbacks);
}

void WebApi::sevenDaySign(int signDay, int type, const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/signRecord"}, {{"signDay", signDay}, {"type", type}}, callbacks);
}

void WebApi::receiveActivityYueka(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/receiveActivityYueka"}, {}, callbacks);
}

void WebApi::getActivityDungeonDetailInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getActivityDungeonDetailInfo"}, {}, callbacks);
}

void WebApi::getActivityDungeonReward(int dungeonId, int type, const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getActivityDungeonReward"}, {{"dungeonId", dungeonId}, {"type", type}}, callbacks);
}

void WebApi::getActivityPlanInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getActivityPlanInfo"}, {}, callbacks);
}

void WebApi::startActivityPlanInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/startActivityPlan"}, {}, callbacks);
}

void WebApi::receiveActivityPlanInfo(int level, const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/receiveActivityPlan"}, {{"level", level}}, callbacks);
}

void WebApi::getActivityRewardInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getActivityRechargeInfo"}, {}, callbacks);
}

void WebApi::getActivityRechargeReward(const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/getActivityRechargeReward"}, {}, callbacks);
}

void WebApi::sendBugInfo(const std::string& content, const std::string& tel, const std::string& qq,
                         const std::string& phone, const std::string& sys, const WebCallbacks& callbacks) {
    sendApiCall({"game/activity/sendBugInfo"},
                {{"content", content}, {"tel", tel}, {"qq", qq}, {"phone", phone}, {"sys", sys}}, callbacks);
}
