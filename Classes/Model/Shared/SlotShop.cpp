/*
 * Turns a slot number into one of six shop columns, and the count of resets into a price.
 */
#include "Model/Shared/SlotShop.h"

int SlotShop::getShopItemId(int slot) const {
    return inSlot(slot, {m_ShopItemId1, m_ShopItemId2, m_ShopItemId3, m_ShopItemId4, m_ShopItemId5, m_ShopItemId6});
}

int SlotShop::getShopItemSold(int slot) const {
    constexpr int kSold = 1;
    const auto marks = {m_ShopItemSold1, m_ShopItemSold2, m_ShopItemSold3,
                        m_ShopItemSold4, m_ShopItemSold5, m_ShopItemSold6};
    return inSlot(slot, marks, kSold);
}

int SlotShop::nextResetPrice(std::initializer_list<int> prices) const {
    // With prices {10, 20}, a count of 0 gives 10, 1 gives 20, and 2 or -1 gives 0.
    return m_ResetTimes >= 0 && m_ResetTimes < std::ssize(prices) ? prices.begin()[m_ResetTimes] : 0;
}
