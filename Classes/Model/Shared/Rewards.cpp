/*
 * Reads goods from a JSON object and picks one of five reward columns by slot, so that slot 2
 * gives `m_ItemId2`.
 */
#include "Model/Shared/Rewards.h"

Goods Goods::fromJson(const JsonValue& object) {
    return {object["type"].asInt(), object["id"].asInt(), object["count"].asInt()};
}

int FiveItemReward::getItemId(int slot) const {
    return inSlot(slot, {m_ItemId1, m_ItemId2, m_ItemId3, m_ItemId4, m_ItemId5});
}

int FiveItemReward::getItemCount(int slot) const {
    return inSlot(slot, {m_ItemCount1, m_ItemCount2, m_ItemCount3, m_ItemCount4, m_ItemCount5});
}
