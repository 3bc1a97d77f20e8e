/*
 * Turns the JSON parameters of the gift events into typed members, which each `initParams` fills
 * from `parsedParams()`. The seven-day event makes one model a day, whose own reader gathers a
 * plain and a VIP reward list.
 */
#include "Model/Activity/GiftEvents.h"

namespace {

std::vector<RewardItem> rewardItemsOf(const JsonValue& array) {
    std::vector<RewardItem> items;
    for (const JsonValue& element : array) {
        // Null entries are dropped, so the result can be shorter than the array.
        if (element.isNull()) continue;
        const RewardModel* line = RewardModel::create(element);
        items.push_back({line->getType(), line->getId(), line->getCount()});
    }
    return items;
}

}  // namespace

void ActivityRechargeParams::initParams() {
    m_Reward = filledRecordsOf<ActivityBaseReward>(parsedParams()["reward"]);
}

void ActivitySpecialParams::initParams() {
    const JsonValue params = parsedParams();
    m_Idx = params["idx"].asInt();
    m_MaxTimes = params["max_times"].asInt();
    m_Price = params["price"].asInt();
    m_Reward = filledRecordsOf<ActivityBaseReward>(params["reward"]);
}

bool SevenDayModel::initWithJson(const JsonValue& object) {
    m_RewardSet = rewardItemsOf(object["reward"]);
    m_VipRewardSet = rewardItemsOf(object["vipReward"]);
    return IntegerRecord::initWithJson(object);
}

void SevenDayParams::initParams() {
    for (const JsonValue& element : parsedParams()) {
        if (!element.isObject()) continue;
        SevenDayModel* day = SevenDayModel::create(element);
        // A later entry with the same id replaces the earlier one, and the map keeps the days in
        // order of id.
        m_SevenDayMap[day->getId()] = day;
    }
}
