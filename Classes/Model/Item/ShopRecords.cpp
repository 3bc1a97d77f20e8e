/*
 * Restarts the daily purchase count after midnight.
 */
#include "Model/Item/ShopRecords.h"

#include "Model/Shared/DailyReset.h"
#include "Util/Util.h"

void PlayerShopRecord::adjustData() {
    if (m_ShopGoodsType != kDailyGoods || !dayHasTurnedSince(m_UpdateTime, NewDay::atMidnight)) return;
    m_Times = 0;
    // The new stamp keeps today's later purchases from being cleared.
    m_UpdateTime = Util::getCurrentTime();
}
