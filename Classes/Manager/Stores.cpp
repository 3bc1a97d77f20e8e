/*
 * Answers two frequent questions about the player from the store, with 0 when the record asked for
 * is absent.
 */
#include "Manager/Stores.h"

#include "Model/Item/ItemRecords.h"
#include "Model/Player/PlayerInfo.h"

int playerLevel() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    return player ? player->getPlayerLevel() : 0;
}

int ownedCount(int itemId) {
    const PlayerItem* item = playerData()->getPlayerItemById(itemId);
    return item ? item->getItemCount() : 0;
}
