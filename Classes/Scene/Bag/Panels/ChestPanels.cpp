/*
 * Runs the panels of three kinds of openable items: a chest that may need a key, a pack that lists
 * its contents, and a dungeon chest with a daily allowance. Each constructor lays out the fixed
 * widgets, showItem refills them for the item, and the open button checks the conditions again
 * before it calls useItem. Display and check draw on the same helpers, such as bag::chestKey and
 * dungeonChestOpenings, so a change to one of those reaches both.
 */
#include "Scene/Bag/Panels/ChestPanels.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Bag/BagRules.h"
#include "Util/Util.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

// The label prints the two as left/perDay; `left` is what may still be opened and does not go
// below 0.
struct Openings {
    int left;
    int perDay;
};

/// Today's dungeon chests; nothing while the VIP row or the player's count is missing.
std::optional<Openings> dungeonChestOpenings() {
    const VipInfo* vip = masterData()->getVipInfo(playerData()->getPlayerInfo()->getVipLevel());
    const PlayerDungeonChest* opened = playerData()->getPlayerDungeonChest();
    if (!vip || !opened) return std::nullopt;
    // An allowance of 5 with 3 opened gives 2 of 5. With 6 opened the difference would be -1, and
    // the clamp makes it 0.
    return Openings{std::max(0, vip->getDungeonChestTimes() - opened->getOpenTimes()), vip->getDungeonChestTimes()};
}

}  // namespace

// The size counts entries and not pieces: two entries of 10 pieces each ask for 2 slots. Without
// contents the && stops before the room check, so no tip about room appears.
bool requireRoomToOpen(const ItemInfo& pack) {
    const auto contents = bag::contentsOf(pack);
    return contents && ui::requireBagRoom(static_cast<int>(contents->size()));
}

// The hint, icon and name of the key all hang on m_keyRow, so that one call hides them together
// for a chest that needs no key.
BagChestLayer::BagChestLayer() : BagItemLayer(Kind::plain), m_keyRow(ui::node(this)) {
    addDescription(390);
    ui::label(m_keyRow, tr("STRING_BAG_TIPS_2"), 18, {88, 338}, textColor()).anchor(Anchor::left);
    m_keyIcon = ui::place(m_keyRow, ItemIcon::create(), {124, 270});
    m_keyName = ui::label(m_keyRow, "", 18, {182, 270}).anchor(Anchor::left);
    addSale();
    addRightButton("bag_btn_open.png", {this, &BagChestLayer::openTouched});
}

void BagChestLayer::showItem(const ItemInfo& chest) {
    const std::optional<Goods> needed = bag::chestKey(chest);
    // The key is only looked up when one is needed, so past the null check below `needed`
    // certainly holds a value and can be dereferenced.
    const ItemInfo* key = needed ? masterData()->getItemInfo(needed->id) : nullptr;
    m_keyRow->setVisible(needed.has_value());
    if (!key) return;

    const int owned = ownedCount(needed->id);
    m_keyIcon->updateInfo(key);
    // The icon shows what is owned and the name line what is needed: with 1 key owned and 2
    // needed, the icon reads 1 in the colour for too few, and the name ends in *2.
    m_keyIcon->setCount(owned);
    m_keyIcon->setCountColor(ui::enoughColor(owned >= needed->count));
    m_keyName->setText(fmt::format("{}*{}", key->getName(), needed->count));
    m_keyName->setColor(Util::getGradeColor(key->getGrade()));
    m_icons.push_back(m_keyIcon);
}

void BagChestLayer::openTouched() {
    if (!item()) return;
    AudioManager::playUIOpenEffect();
    const std::optional<Goods> key = bag::chestKey(*item());
    // The key is checked before the room, so a player short of both is stopped at the key.
    if (key && !ui::requireItems(key->id, key->count)) return;
    if (ui::requireBagRoom()) useItem();
}

BagPackLayer::BagPackLayer()
    : BagItemLayer(Kind::plain, {.unowned = Unowned::stopsAfterName}), m_lines(ui::node(this)) {
    ui::label(this, tr("STRING_BAG_TIPS_3"), 18, {90, 388}, textColor()).anchor(Anchor::left);
    addLeftButton("bag_btn_open.png", {this, &BagPackLayer::openTouched});
}

void BagPackLayer::showItem(const ItemInfo& pack) {
    // Packs differ in their number of entries, so the lines are rebuilt each time; otherwise those
    // of the previous pack would stay beneath the new ones.
    m_lines->removeAllChildren();
    float y = 345;
    // A pack whose contents cannot be read counts as an empty list here. The entries stand at 345,
    // 315, 285 and so on.
    for (const Goods& entry : bag::contentsOf(pack).value_or(std::vector<Goods>())) {
        // An entry without a master row keeps its line empty.
        if (const ItemInfo* content = masterData()->getItemInfo(entry.id)) {
            ui::lineUp({ui::label(m_lines, content->getName(), 18, {}, Util::getGradeColor(content->getGrade())),
                        ui::label(m_lines, fmt::format("*{}", entry.count), 18, {}, GAME_DEFAULT_CONTENT_COLOR_1)},
                       {90, y});
        }
        y -= 30;
    }
}

void BagPackLayer::openTouched() {
    if (!item()) return;
    AudioManager::playUIOpenEffect();
    if (requireRoomToOpen(*item())) useItem();
}

BagDungeonChestLayer::BagDungeonChestLayer()
    : BagItemLayer(Kind::plain), m_vipLine(ui::label(this, "", 18, {88, 300}, textColor()).anchor(Anchor::left)),
      m_openings(ui::bitmapLabel(this, "", {350, 300})),
      m_hint(ui::label(this, "", 18, ui::midline(this, 260), GAME_DEFAULT_TIPS_COLOR_1)) {
    addDescription(390);
    addSale();
    addRightButton("bag_btn_open.png", {this, &BagDungeonChestLayer::openTouched});
}

void BagDungeonChestLayer::showItem(const ItemInfo&) {
    const int vipLevel = playerData()->getPlayerInfo()->getVipLevel();
    m_vipLine->setText(tr("STRING_BAG_TIPS_8", vipLevel));
    if (const auto openings = dungeonChestOpenings()) {
        m_openings->setText(fmt::format("{}/{}", openings->left, openings->perDay));
        m_openings->setColor(ui::enoughColor(openings->left > 0));
    }
    showHint(vipLevel);
}

// The hint disappears at the highest VIP level. Below it, level 0 is told how many chests VIP 1
// allows, and higher levels get a general text.
void BagDungeonChestLayer::showHint(int vipLevel) {
    m_hint->setVisible(vipLevel < gameConstant(KEY_GAME_MAX_VIP_LEVEL));
    if (vipLevel > 0) {
        m_hint->setText(tr("STRING_BAG_TIPS_10_2"));
    } else if (const VipInfo* first = masterData()->getVipInfo(1)) {
        m_hint->setText(tr("STRING_BAG_TIPS_10_1", first->getDungeonChestTimes()));
    }
}

void BagDungeonChestLayer::openTouched() {
    AudioManager::playUIOpenEffect();
    const auto openings = dungeonChestOpenings();
    // The allowance is computed again at the touch, since the text on the panel may be out of
    // date. When it is unknown, nothing is sent.
    if (!item() || !openings) return;
    if (ui::require(openings->left > 0, "STRING_BAG_TIPS_9") && ui::requireBagRoom()) useItem();
}

// Replaces the handler of the base class, so a reply to useItem arrives here. A refused reply
// changes neither the stores nor the bag.
void BagDungeonChestLayer::useSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    storeUseReply(*reply, true);
    refreshBag();
}
