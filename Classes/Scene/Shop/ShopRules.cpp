/*
 * Works out from the stores whether a purchase may go ahead, how many are left, how the count
 * steps and how far the next VIP level is. Nothing is kept between calls, so an answer follows
 * whatever the last reply stored. The player's info must be in the store before the VIP level or a
 * balance is asked for.
 */
#include "Scene/Shop/ShopRules.h"

#include "Manager/GameConstantManager.h"
#include "Manager/Stores.h"
#include "Model/Item/ShopRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"

namespace shop {
namespace {

/// The items that are the packs of the VIP levels, in order.
constexpr int kFirstVipPack = 74;
constexpr int kLastVipPack = 88;

int potionLimit() {
    const VipInfo* vip = masterData()->getVipInfo(vipLevel());
    return vip ? vip->getEnergyPotionLimit() : 0;
}

// No record, or a maximum of 0, means no limit. For daily and hero goods a maximum other than 0
// just marks them as limited: the number itself comes from the VIP level.
bool isUsedUp(const PlayerShopRecord* record) {
    if (!record || record->getMaxTimes() == 0) return false;
    switch (static_cast<SHOP_TYPE>(record->getShopGoodsType())) {
    case SHOP_TYPE::daily:
    case SHOP_TYPE::hero: return record->getTimes() >= potionLimit();
    case SHOP_TYPE::recharge:
    case SHOP_TYPE::vipPacks: return record->getTimes() >= record->getMaxTimes();
    }
    return false;
}

}  // namespace

// The order decides which message the player sees: too low a VIP level hides a used-up limit, and
// that hides a lack of money.
std::optional<Refusal> refusalOf(const ShopItemInfo& goods, int count) {
    if (vipLevel() < goods.getVipLimit()) return Refusal::vipTooLow;
    if (isUsedUp(playerData()->getPlayerShopRecordById(goods.getId()))) return Refusal::limitReached;
    if (canAfford(goods, count)) return std::nullopt;
    if (goods.getMoneyType() == ShopItemInfo::costsDiamonds) return Refusal::diamonds;
    if (goods.getMoneyType() == ShopItemInfo::costsCoins) return Refusal::coins;
    return std::nullopt;
}

int timesBought(const ShopItemInfo& goods) {
    const PlayerShopRecord* record = playerData()->getPlayerShopRecordById(goods.getId());
    return record ? record->getTimes() : 0;
}

int purchasesLeftToday(const ShopItemInfo& goods) {
    return potionLimit() - timesBought(goods);
}

bool canAfford(const ShopItemInfo& goods, int count) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    int balance = 0;
    if (goods.getMoneyType() == ShopItemInfo::costsDiamonds) balance = player->getDiamond();
    if (goods.getMoneyType() == ShopItemInfo::costsCoins) balance = player->getCoin();
    // The product is taken in 64 bits, as 100 times a price of 30,000,000 would overflow an int.
    return balance >= std::int64_t{count} * goods.getMoneyCount();
}

std::optional<int> vipHintOf(int itemId) {
    if (itemId < kFirstVipPack || itemId > kLastVipPack) return std::nullopt;
    // Item 74 gives level 1 and item 88 gives level 15.
    return itemId - kFirstVipPack + 1;
}

int steppedCount(int count, int step, int maximum) {
    switch (step) {
    case 1: return count < maximum ? count + 1 : count;
    case -1: return count >= 2 ? count - 1 : count;
    // From 12 this gives 2; from 11 it gives 1 instead of 1 by subtraction, and from 5 it gives 1
    // instead of -5.
    case -10: return count < 12 ? 1 : count - 10;
    default: return std::min(count + step, maximum);
    }
}

int vipLevel() {
    return playerData()->getPlayerInfo()->getVipLevel();
}

std::optional<VipProgress> vipProgress() {
    if (vipLevel() >= gameConstant(KEY_GAME_MAX_VIP_LEVEL)) return std::nullopt;
    const VipInfo* current = masterData()->getVipInfo(vipLevel());
    const VipInfo* next = masterData()->getVipInfo(vipLevel() + 1);
    // A level that the master table lacks would be read through none; it shows as the last level.
    if (!current || !next) return std::nullopt;
    // The table's costs are running totals. With 100 for this level, 300 for the next and 150
    // recharged, 50 of 200 are gained and 150 are missing.
    return VipProgress{.gained = playerData()->getPlayerInfo()->getVipExp() - current->getCostDiamond(),
                       .span = next->getCostDiamond() - current->getCostDiamond()};
}

}  // namespace shop
