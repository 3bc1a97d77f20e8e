/*
 * Reads the investment plan and the month card, and answers from the card's times whether it is
 * valid and already used today.
 */
#include "Model/Activity/SubscriptionEvents.h"

#include "Model/Item/ShopRecords.h"
#include "Util/Util.h"

void ActivityPlanParams::initParams() {
    const JsonValue params = parsedParams();
    m_VipRequire = params["vipRequire"].asInt();
    m_Cost = params["cost"].asInt();
    m_Plan = filledRecordsOf<ActivityBasePlan>(params["plan"]);
}

void PlayerActivityPlan::finishReading(const RecordSource& source) {
    m_Plan = filledRecordsOf<ActivityPlan>(source.json("plan"));
}

void ActivityYuekaParams::initParams() {
    const std::optional<JsonValue> params = JsonValue::tryParse(getParams());
    // Leaving here keeps the members as they were.
    if (!params) return;
    m_Duration = (*params)["duration"].asInt();
    m_Effect = (*params)["effect"].asInt();
    m_shopItemInfo = ShopItemInfo::create((*params)["shopItemInfo"]);
}

bool PlayerActivityYueka::isEffect() const {
    const int now = Util::getCurrentTime();
    // The end is exclusive: a card from 100 to 200 is valid at 199 but not at 200.
    return m_StartTime <= now && now < m_EndTime;
}

bool PlayerActivityYueka::isReceive() const {
    // An expired card counts as not received, however late its last receipt.
    return isEffect() && m_UpdateTime > Util::getUpdateTime();
}
