/*
 * Draws one shop slot, either as goods with their remaining amounts and price or as a lock with
 * the level that opens it. The constructor lays out captions and empty labels for the goods, and
 * `updateInfo` then fills them or hides the captions. Colours, the sold mark and the lock text are
 * only ever added, never taken back, so a cell cannot be filled a second time.
 */
#include "Scene/Guild/Shop/GuildShopCell.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildShopRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Util/Util.h"
#include "Widget/Icon/ItemIcon.h"

namespace {
constexpr Color3 kLimitColor{255, 255, 0};
constexpr Color3 kStockColor{0, 255, 0};
constexpr Color3 kRunOutColor{255, 0, 0};
constexpr Color3 kLockColor{238, 234, 169};
}  // namespace

GuildShopCell::GuildShopCell() : Sprite("image/ui/guild_shop_cell.png") {
    ui::sprite(this, "icon_shop_corner.png", {20, 192}).flipped();
    ui::sprite(this, "icon_shop_corner.png", {165, 192});
    m_icon = ui::place(this, ItemIcon::create(), ui::midline(this, 140));
    m_name = ui::label(this, "", 20, ui::midline(this, 195));
    m_left = addAmount("STRING_GUILD_SHOP_TIP2", ui::midline(this, 87, 35), kLimitColor);
    m_stock = addAmount("STRING_GUILD_SHOP_TIP3", ui::midline(this, 62, 30), kStockColor);
    // The coin is kept with the captions so that `lock` hides it too; the value labels need no
    // hiding, as they are still empty then.
    m_captions.push_back(ui::sprite(this, guild::kCoinPicture, ui::midline(this, 30, -22)).scale(0.8f));
    m_price = ui::bitmapLabel(this, "", ui::midline(this, 30, 22)).scale(0.85f).color(GAME_DEFAULT_CONTENT_COLOR_1);
}

void GuildShopCell::updateInfo(int slot, GuildShopInfo* entry, GuildShopRecord* purchases) {
    if (!entry) return lock(slot);
    // Kept before the goods are looked up, because `showGoods` reads both members and the getters
    // should answer even without a master row.
    m_entry = entry;
    m_purchases = purchases;
    // The captions and the coin stand even when the goods have no master row, with their values empty.
    if (const GuildShopItem* goods = masterData()->getGuildShopItem(entry->getItemId())) showGoods(*goods);
}

void GuildShopCell::lock(int slot) {
    m_icon->setBg("icon_lock.png");
    for (Node* caption : m_captions) caption->setVisible(false);
    std::string text = tr("STRING_GUILD_SHOP_TIP") + std::to_string(masterData()->getOpenLevel(slot));
    // An underscore in the translated text stands for a line break.
    Util::replaceString(text, "_", "\n");
    ui::label(this, text, 18, ui::midline(this, 40), kLockColor);
}

void GuildShopCell::showGoods(const GuildShopItem& goods) {
    const ItemInfo* item = masterData()->getItemInfo(goods.getItemId());
    m_name->setText(goods.getName());
    // Goods whose item is unknown still show their name, in white instead of a grade's colour.
    m_name->setColor(item ? Util::getGradeColor(item->getGrade()) : GAME_WHITE);
    m_icon->updateInfo(item);
    m_icon->setCount(goods.getCount());

    const int limit = goods.getLimitCount();
    // Without a purchase record nothing counts as bought. A limit of 5 with 2 bought shows "3/5",
    // and with 5 bought "0/5" in red.
    const int left = limit - (m_purchases ? m_purchases->getBuyCount() : 0);
    const int stock = m_entry->getStockCount();
    m_left->setText(fmt::format("{}/{}", left, limit));
    if (left == 0) m_left->setColor(kRunOutColor);
    m_stock->setText(std::to_string(stock));
    if (stock == 0) m_stock->setColor(kRunOutColor);
    m_price->setText(std::to_string(goods.getCoin()));
    // The sold mark depends on the shop's stock alone; a player who has used up the limit sees a
    // red amount but no mark.
    if (stock < 1) ui::sprite(this, "icon_sold.png", {132, 80});
}

// Only the caption is remembered for hiding. It sits 10 left of the middle at the amount's height,
// while the amount is anchored on its left, so longer numbers grow to the right, away from the
// caption.
Label* GuildShopCell::addAmount(const char* captionKey, Vec2 place, Color3 color) {
    m_captions.push_back(ui::label(this, tr(captionKey), 18, ui::midline(this, place.y, -10), color));
    return ui::label(this, "", 18, place, color).anchor(Anchor::left);
}
