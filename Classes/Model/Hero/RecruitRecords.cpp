/*
 * Picks a recruit cost's item id or count by slot number.
 */
#include "Model/Hero/RecruitRecords.h"

int RecruitCostInfo::getItemId(int slot) const {
    return inSlot(slot, {m_ItemId1, m_ItemId2, m_ItemId3});
}

int RecruitCostInfo::getItemCount(int slot) const {
    return inSlot(slot, {m_ItemCount1, m_ItemCount2, m_ItemCount3});
}
