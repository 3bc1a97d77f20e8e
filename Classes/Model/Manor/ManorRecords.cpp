/*
 * Renews the manor's daily counters and works out tax income, tax tokens and market reset prices.
 */
#include "Model/Manor/ManorRecords.h"

#include "Manager/GameConstantManager.h"
#include "Util/Util.h"

bool PlayerManorBuild::adjustTime(long) {
    // The stored times must be shifted before they are compared with midnight below.
    shiftServerTimes();
    const int midnight = Util::getUpdateTime();
    if (Util::getCurrentTime() < midnight) return false;

    const bool taxIsStale = m_TaxUpdateTime != 0 && m_TaxUpdateTime < midnight;
    if (taxIsStale) {
        m_TaxTimes = 0;
        m_TaxUpdateTime = midnight;
    }
    // While mining is under way the gold count and its time stay untouched, even past midnight.
    const bool goldIsStale = m_IsMining == 0 && m_GoldUpdateTime < midnight;
    if (goldIsStale) {
        m_GoldTimes = 0;
        m_GoldUpdateTime = midnight;
    }
    return taxIsStale || goldIsStale;
}

int PlayerManorBuild::getTax(int castleLevel) {
    return inSlot(castleLevel, {3000, 5000, 7500, 12500});
}

int PlayerManorBuild::getTaxToken() const {
    constexpr int kCollectionsPerPrice = 5;
    constexpr int kHighestPrice = 5;
    if (m_TaxTimes <= kCollectionsPerPrice) return 1;
    // A count of 6 to 10 gives 2, and from 21 on the price stays at 5.
    return std::min((m_TaxTimes - 1) / kCollectionsPerPrice + 1, kHighestPrice);
}

int PlayerMarket::getCostDiamond() const {
    return nextResetPrice({gameConstant(KEY_MARKET_RESET_COST_1), gameConstant(KEY_MARKET_RESET_COST_2),
                           gameConstant(KEY_MARKET_RESET_COST_3)});
}
