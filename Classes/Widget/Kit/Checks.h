#pragma once

/// The refusals that many buttons share. Each answers whether the player may go on, and tells them if not:
///
///     if (!ui::requireCoins(price) || !ui::requireBagRoom()) return;
namespace ui {

/// Offers the way to the shop.
bool requireDiamonds(int price);
/// Offers an energy potion.
bool requireEnergy(int cost);
/// These three give a tip.
bool requireCoins(int price);
bool requireItems(int itemId, int count);
bool requireBagRoom(int slots = 1);
/// Gives the tip of `textKey` unless `condition` holds.
bool require(bool condition, const char* textKey);

}  // namespace ui
