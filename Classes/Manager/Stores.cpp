#include "Manager/Stores.h"

#include "Model/Item/ItemRecords.h"

int ownedCount(int itemId) {
    const PlayerItem* item = playerData()->getPlayerItemById(itemId);
    return item ? item->getItemCount() : 0;
}
