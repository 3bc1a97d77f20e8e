#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

/// A tab of the shop, which is also the type of its goods.
enum class SHOP_TYPE { recharge = 1, daily = 2, hero = 3, vipPacks = 4 };

// The shop's limits, prices and VIP levels, worked out from the stores.
namespace shop {

enum class Refusal { vipTooLow, limitReached, diamonds, coins };

/// The first reason why the player cannot buy so many of the goods.
std::optional<Refusal> refusalOf(const ShopItemInfo& goods, int count);
int timesBought(const ShopItemInfo& goods);
/// For limited daily and hero goods, whose limit is the VIP level's number of energy potions. It may be negative.
int purchasesLeftToday(const ShopItemInfo& goods);
bool canAfford(const ShopItemInfo& goods, int count);
/// The VIP level whose hint the purchase of that item settles.
std::optional<int> vipHintOf(int itemId);

/// The count dialog's number after a step of 1 or 10 up or down. A step of one up stops at the maximum and one down at
/// 1, leaving a count already past them as it is; ten down goes to 1 from below 12; ten up is capped at the maximum,
/// even when nothing is left to buy.
int steppedCount(int count, int step, int maximum);

/// The way from the player's VIP level to the next, in diamonds recharged.
struct VipProgress {
    int gained = 0;
    int span = 0;

    int missing() const { return span - gained; }
    float percent() const { return span > 0 ? 100.0f * gained / span : 100; }
};

int vipLevel();
/// Nothing at the top level, or where the table lacks a row.
std::optional<VipProgress> vipProgress();

}  // namespace shop
