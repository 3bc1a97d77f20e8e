/*
 * Compares what the player has with a price or a need and returns the answer; a refusal also opens
 * a layer or shows a tip. Diamonds and energy open a layer of their own, while the other checks
 * hand their condition to `require`. Nothing is deducted here.
 */
#include "Widget/Kit/Checks.h"

#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/CommitEnergyPotionLayer.h"
#include "Widget/Overlay/CommitLayer.h"

namespace ui {

bool requireDiamonds(int price) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // Missing player data counts as not having enough, so it leads to the same offer.
    if (player && player->getDiamond() >= price) return true;
    CommitDiamondLayer::CommitDiamondOn();
    return false;
}

bool requireEnergy(int cost) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (player && player->getEnergy() >= cost) return true;
    CommitEnergyPotionLayer::CommitEnergyPotionOn();
    return false;
}

bool requireCoins(int price) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    return require(player && player->getCoin() >= price, "STRING_ERROR_COIN_NOT_ENOUGH");
}

bool requireItems(int itemId, int count) {
    const int owned = ownedCount(itemId);
    // `owned > 0` refuses a player who has none even when `count` is 0.
    return require(owned > 0 && owned >= count, "STRING_ERROR_ITEM_NOT_ENOUGH");
}

bool requireBagRoom(int slots) {
    return require(playerData()->getPlayerBagLeft() >= slots, "STRING_ERROR_BAG_NOT_ENOUGH");
}

bool require(bool condition, const char* textKey) {
    if (!condition) tip(textKey);
    return condition;
}

}  // namespace ui
