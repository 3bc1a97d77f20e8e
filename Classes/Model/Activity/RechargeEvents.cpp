/*
 * Reads the parameters of the recharge events into members: ladders keyed by id, a delay, the
 * turntable and the exchange recipes in the order of the reply.
 */
#include "Model/Activity/RechargeEvents.h"

#include "Util/RecordLists.h"

void ActivityRechargeRewardParams::initParams() {
    m_RechargeItemMap = recordsByIdOf<ActivityRechargeItem>(parsedParams()["rechargeSet"]);
}

void ActivityCumulateParams::initParams() {
    m_CumulateSetMap = recordsByIdOf<ActivityCumulateSetCell>(parsedParams()["cumulateSet"]);
}

void ActivityRebateParams::initParams() {
    m_DelayTime = parsedParams()["delayTime"].asInt();
}

void ActivityLuckyTableParams::initParams() {
    // The whole parameter object is the item here, not one member of it.
    if (const auto params = JsonValue::tryParse(getParams())) m_item = ActivityLuckyTableItem::create(*params);
}

bool ActivityExchangeItem::initWithJson(const JsonValue& object) {
    // The cost lines have no declared key, so they are read here; the base reader fills the rest.
    m_ItemSet = recordsOf<RewardModel>(object["item_set"]);
    return BaseModel::initWithJson(object);
}

void ActivityExchangeParams::initParams() {
    m_DataSet = recordsOf<ActivityExchangeItem>(parsedParams()["dataset"]);
}

ActivityExchangeItem* ActivityExchangeParams::getActivityExchangeItem(int id) const {
    return firstOf(borrowed(m_DataSet), [id](auto* recipe) { return recipe->getId() == id; });
}
