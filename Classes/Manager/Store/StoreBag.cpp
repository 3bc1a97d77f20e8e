// The store's merges and queries of equipment, items and the bag.

#include "Manager/CacheManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Store/PlayerState.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/ExchangeSort.h"
#include "Util/Util.h"

namespace {

// Keeps the player's equipment, items and bag entries in the session and hands out sorted views of
// them. A bag entry only points by type and real id at an item or piece, so the bag can fall
// behind the records it stands for. The gap is closed on reading: getPlayerBagItemArray reconciles
// the entries first, and the sorted lists without a parameter build on it. Setters take a zero
// count or stack as a removal, and gains are announced before the new record replaces the old one,
// because the old one supplies the comparison.
constexpr int kBagRefreshInterval = 600;
constexpr int kDiscardedEntryType = 99;
constexpr int kItemOfGuide8 = 20;
constexpr int kItemOfGuide5 = 69;

/// Within a grade, pieces go by slot and then by descending rating.
bool beforeWithinGrade(PlayerEquipment* a, PlayerEquipment* b) {
    if (a->getType() != b->getType()) return a->getType() < b->getType();
    return a->getJudge() > b->getJudge();
}

bool higherGradeFirst(PlayerEquipment* a, PlayerEquipment* b) {
    return a->getGrade() != b->getGrade() ? a->getGrade() > b->getGrade() : beforeWithinGrade(a, b);
}

// Reverses the grade alone; slot and rating keep their direction, so this is not higherGradeFirst
// read backwards.
bool lowerGradeFirst(PlayerEquipment* a, PlayerEquipment* b) {
    return a->getGrade() != b->getGrade() ? a->getGrade() < b->getGrade() : beforeWithinGrade(a, b);
}

bool isUnworn(const PlayerEquipment* piece) {
    return piece && piece->getHeroId() == 0;
}

bool holdsItem(const PlayerBagItem* entry) {
    return entry->getType() == GoodsKind::item;
}

bool holdsEquipment(const PlayerBagItem* entry) {
    return entry->getType() == GoodsKind::equipment;
}

// The type is checked first because a real id means different things: an item id here, the id of
// an owned piece in pieceOf. Null covers both a wrong type and a failed lookup.
const ItemInfo* itemInfoOf(const PlayerBagItem* entry) {
    return holdsItem(entry) ? CacheManager::sharedInstance()->getItemInfo(entry->getRealId()) : nullptr;
}

PlayerEquipment* pieceOf(const PlayerBagItem* entry) {
    return holdsEquipment(entry) ? DataManager::sharedInstance()->getPlayerEquipmentById(entry->getRealId()) : nullptr;
}

// Equipment precedes items, items go by descending sort order, and pieces by descending grade.
// Pairs that fit no case, such as an item without cached info, answer false both ways and so count
// as equal.
bool beforeInBag(const PlayerBagItem* a, const PlayerBagItem* b) {
    if (holdsEquipment(a) && holdsItem(b)) return true;
    if (itemInfoOf(a) && itemInfoOf(b)) return itemInfoOf(a)->getSortOrder() > itemInfoOf(b)->getSortOrder();
    return pieceOf(a) && pieceOf(b) && higherGradeFirst(pieceOf(a), pieceOf(b));
}

std::vector<PlayerBagItem*> inBagOrder(std::vector<PlayerBagItem*> entries) {
    exchangeSort(entries, beforeInBag);
    return entries;
}

/// Lowers an item's stack to what the player holds, and answers whether the entry still stands for something.
bool reconcile(PlayerBagItem* entry) {
    if (entry->getType() == kDiscardedEntryType || entry->getStackSize() < 1) return false;
    if (holdsEquipment(entry)) return isUnworn(pieceOf(entry));
    if (!holdsItem(entry)) return true;

    const PlayerItem* item = DataManager::sharedInstance()->getPlayerItemById(entry->getRealId());
    if (!item) return false;
    entry->setStackSize(std::min(entry->getStackSize(), item->getItemCount()));
    return true;
}

// Must run before the new record is stored, or the count before and the count after would be the
// same. An item not held yet counts from 0.
void announceItemGain(NEW_ITEM_TYPE type, const PlayerItem& item) {
    const PlayerItem* before = DataManager::sharedInstance()->getPlayerItemById(item.getItemId());
    announceGain(type, before ? before->getItemCount() : 0, item.getItemCount(), item.getItemId());
}

}  // namespace

// Equipment

void DataManager::setPlayerEquipment(PlayerEquipment* equipment, bool notify) {
    if (!equipment) return;
    // Only an id not yet in the store is logged, so a change to an owned piece is not announced as
    // new. The test has to precede the set below, which makes the id known.
    if (notify && !m_session->equipment.contains(equipment->getId())) {
        NewItemLogManager::sharedInstance()->addLog(NEW_ITEM_TYPE::equipment, equipment->getEquipmentId(), 1,
                                                    NEW_ITEM_TATGET::bag);
    }
    m_session->equipment.set(equipment->getId(), equipment);
}

std::vector<PlayerEquipment*> DataManager::getPlayerEquipmentArray() const {
    return filtered(getAllPlayerEquipmentArray(), isUnworn);
}

std::vector<PlayerEquipment*> DataManager::getPlayerEquipmentSort1Array() const {
    std::vector<PlayerEquipment*> pieces = getPlayerEquipmentArray();
    exchangeSort(pieces, higherGradeFirst);
    return pieces;
}

std::vector<PlayerEquipment*> DataManager::getPlayerEquipmentSort2Array() const {
    std::vector<PlayerEquipment*> pieces = getPlayerEquipmentArray();
    exchangeSort(pieces, lowerGradeFirst);
    return pieces;
}

// Items

void DataManager::setPlayerItem(PlayerItem* item) {
    if (!item) return;
    if (item->getItemCount() == 0) {
        removePlayerItemById(item->getItemId());
    } else {
        m_session->items.set(item->getItemId(), item);
    }
}

void DataManager::updatePlayerItem(PlayerItem* item, bool notify) {
    if (!item) return;
    if (notify) announceItemGain(NEW_ITEM_TYPE::item, *item);
    setPlayerItem(item);

    // Bag entries go at once when the item runs out. The guide checks follow the store, and only
    // for a count other than 0.
    if (item->getItemCount() == 0) {
        removePlayerBagItemByItemId(item->getItemId());
    } else if (item->getItemId() == kItemOfGuide8) {
        GuideManager::sharedInstance()->checkGuide8();
    } else if (item->getItemId() == kItemOfGuide5) {
        GuideManager::sharedInstance()->checkGuide5();
    }
}

// Leaves the bag entries and guides alone; entries of an item used up here disappear at the next
// getPlayerBagItemArray. A null item is passed on and ignored by setPlayerItem.
void DataManager::updateDungeonPlayerItem(PlayerItem* item, bool notify) {
    if (item && notify) announceItemGain(NEW_ITEM_TYPE::itemWithTarget, *item);
    setPlayerItem(item);
}

// The bag

void DataManager::setPlayerBagItem(PlayerBagItem* entry) {
    if (!entry || entry->getId() == 0) return;
    if (entry->getRealId() == 0 || entry->getStackSize() == 0) {
        removePlayerBagItemById(entry->getId());
    } else {
        m_session->bag.set(entry->getId(), entry);
    }
}

// One item may fill several entries, and all of them go. The type test keeps a piece whose real id
// happens to equal the item id.
void DataManager::removePlayerBagItemByItemId(int itemId) {
    for (const PlayerBagItem* entry : m_session->bag.records()) {
        if (holdsItem(entry) && entry->getRealId() == itemId) removePlayerBagItemById(entry->getId());
    }
}

// Reading changes the bag: stacks are lowered and dead entries removed before the list is
// returned.
std::vector<PlayerBagItem*> DataManager::getPlayerBagItemArray() {
    for (PlayerBagItem* entry : m_session->bag.records()) {
        if (!reconcile(entry)) removePlayerBagItemById(entry->getId());
    }
    return m_session->bag.records();
}

// Sorts a copy and assigns it back, so the returned reference is the caller's own vector. Unlike
// the overload without parameters, it does not reconcile the entries.
std::vector<PlayerBagItem*>& DataManager::getPlayerBagItemSortArray(std::vector<PlayerBagItem*>& entries) const {
    return entries = inBagOrder(entries);
}

std::vector<PlayerBagItem*> DataManager::getPlayerBagItemSortArray() {
    return inBagOrder(getPlayerBagItemArray());
}

std::vector<PlayerBagItem*> DataManager::getPlayerBagItemSortEquipmentArray() {
    return inBagOrder(filtered(getPlayerBagItemArray(), holdsEquipment));
}

std::vector<PlayerBagItem*> DataManager::getPlayerBagItemSortItemArray() {
    return inBagOrder(filtered(getPlayerBagItemArray(), holdsItem));
}

std::vector<PlayerBagItem*> DataManager::getPlayerItemFateArray() {
    return inBagOrder(filtered(getPlayerBagItemArray(), [](const PlayerBagItem* entry) {
        const ItemInfo* item = itemInfoOf(entry);
        return item && item->getType() == ItemKind::fateStone;
    }));
}

// A capacity of 100 with 30 entries leaves 70. The result is not clamped, so it is negative when
// the count exceeds the capacity.
int DataManager::getPlayerBagLeft() const {
    const PlayerInfo* player = getPlayerInfo();
    return player ? player->getMaxBagCapacity() - getPlayerBagItemCount() : 0;
}

// Answering true also restarts the interval, so ask once per refresh. With a last refresh at 1000,
// a call at 1600 answers false and one at 1601 true.
bool DataManager::isNeedBagUpdate() {
    const int now = Util::getCurrentTime();
    if (now - m_session->bagRefreshTime <= kBagRefreshInterval) return false;
    m_session->bagRefreshTime = now;
    return true;
}
