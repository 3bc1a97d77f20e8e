/*
 * Builds the guild's shop screen on two stores: the goods in the order they arrived, and the
 * player's purchases by item id. An accepted reply goes through `takeStock` into both, and
 * `updateInfo` then rebuilds the shelves and the money text from them. The update topic causes the
 * same rebuild while the screen is entered. A tap on goods still in stock hands them, with their
 * purchase record, to the confirmation layer.
 */
#include "Scene/Guild/Shop/GuildShopLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildShopRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/Shop/GuildShopCell.h"
#include "Scene/Guild/Shop/GuildShopCommitLayer.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/List/TabView.h"

namespace {

constexpr int kMenuPriority = -132;
constexpr int kShelvesPriority = -131;
constexpr int kRestockHour = 18;
/// The shelves stand this far right of the middle, while their page dots stay there.
constexpr float kShelvesShift = 160;

int secondsToRestock() {
    return guild::secondsToRestock(Util::getFormationTime(kRestockHour, 0, true), Util::getCurrentTime());
}

}  // namespace

// `updateInfo` comes last because it writes to the money label and the shelves, which
// `addCounters` and `addShelves` create. The stock is still empty here; `initData` asks for it.
GuildShopLayer::GuildShopLayer() {
    addBackground();
    addCounters();
    addRestockClock();
    ui::sprite(background(), "image/ui/common_bg_7.jpg", ui::midline(background(), 0))
        .anchor(Anchor::bottom)
        .scale(1, 1.04f);
    addBorder();
    ui::aplSprite(background(), "image/npc/npcgoblin", {255, 0}).anchor(Anchor::bottom).scale(1.3f);
    addShelves();
    addWayBack({this, &GuildShopLayer::onClickReturn}, kMenuPriority);
    updateInfo();
}

void GuildShopLayer::addCounters() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    Sprite* plate = ui::sprite(background(), "top_bg_vip.png", {330, 603});
    // Without player info the plate shows level 0.
    ui::bitmapLabel(plate, std::to_string(player ? player->getVipLevel() : 0), plate->getContentCenter() + Vec2(46, 2))
        .color(GAME_YELLOW);
    m_money = guild::addCounter(background(), guild::kCoinPicture, {520, 603}, 160).number;
    m_money->setScale(1);
}

void GuildShopLayer::addRestockClock() {
    Sprite* board = addTitle("lbl_title.png");
    const Vec2 place = board->getContentCenter() + Vec2(350, 0);
    ui::label(board, tr("STRING_DUNGEON_TIPS_2"), 18, place, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::right);
    // Starts empty; `updateCountDown` writes the text once `updateInfo` has scheduled it.
    m_restockClock = ui::bitmapLabel(board, "", place + Vec2(8, 0)).anchor(Anchor::left);
}

void GuildShopLayer::addShelves() {
    constexpr Size kSize{630, 455};
    m_shelves = TabView::create(kSize, {}, 2, 3, true, true);
    // The offset is that of the left edge: 160 - 630 / 2 = -155 puts the middle of the list 160
    // right of the screen's middle.
    background()->add(m_shelves, ui::midline(background(), 6, kShelvesShift - kSize.width / 2));
    m_shelves->setTouchPriority(kShelvesPriority);
    m_shelves->setTarget([this](Node* item) { onClickShowDetail(item); });
}

// The shelves have a touch priority of their own, so they are switched together with the rest of
// the screen.
void GuildShopLayer::setTouchEnabled(bool enabled) {
    GuildScreen::setTouchEnabled(enabled);
    m_shelves->setTouchEnabled(enabled);
}

void GuildShopLayer::onEnter() {
    GuildScreen::onEnter();
    // `onExit` takes this back, so the topic reaches the screen only between the two.
    Notifications::observe(Topic::kUpdateGuildShopInfo, this, &GuildShopLayer::updateInfo);
}

void GuildShopLayer::onExit() {
    Notifications::remove(Topic::kUpdateGuildShopInfo, this);
    GuildScreen::onExit();
}

void GuildShopLayer::initData() {
    WebApi::getGuildShop(guild::ownId(), {this, &GuildShopLayer::getShopSuccessed, &GuildShopLayer::apiFailed});
}

void GuildShopLayer::getShopSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A reply that is not accepted leaves the goods and the shelves as they were.
    if (!reply) return;
    takeStock(*reply);
    updateInfo();
}

void GuildShopLayer::clearSet() {
    m_stock.clear();
    m_purchases.clear();
}

void GuildShopLayer::takeStock(const Reply& reply) {
    const auto stock = reply.records<GuildShopInfo>("guildShopInfoArray");
    // A reply without goods keeps the old ones. Otherwise the clearing has to come first, because
    // `setShopInfo` only appends and the goods would pile up.
    if (!stock.empty()) m_stock.clear();
    for (GuildShopInfo* entry : stock) setShopInfo(entry);

    const auto purchases = reply.records<GuildShopRecord>("guildShopRecordArray");
    // Cleared as a whole, so that no record survives which the new list lacks.
    if (!purchases.empty()) m_purchases.clear();
    for (GuildShopRecord* record : purchases) setShopRecord(record);
}

void GuildShopLayer::setShopInfo(GuildShopInfo* entry) {
    m_stock.emplace_back(entry);
}

void GuildShopLayer::setShopRecord(GuildShopRecord* record) {
    // A second record for the same item replaces the first.
    m_purchases[record->getItemId()] = record;
}

GuildShopRecord* GuildShopLayer::purchasesOf(int goodsId) const {
    const auto found = m_purchases.find(goodsId);
    return found == m_purchases.end() ? nullptr : found->second.get();
}

void GuildShopLayer::updateInfo() {
    m_money->setText(Util::getFormatNumber(guild::ownMoney()));

    std::vector<Node*> cells;
    // There are at least as many cells as the storage has places: storage 12 with 8 goods gives 12
    // cells, the last four empty, while 15 goods give 15 cells.
    const int slots = std::max<int>(masterData()->getMaxStorage(), m_stock.size());
    for (int slot = 1; slot <= slots; ++slot) {
        auto* cell = make<GuildShopCell>();
        // Slots count from 1 and the stock from 0.
        GuildShopInfo* entry = slot <= std::ssize(m_stock) ? m_stock[slot - 1].get() : nullptr;
        cell->updateInfo(slot, entry, entry ? purchasesOf(entry->getItemId()) : nullptr);
        cells.push_back(cell);
    }
    m_shelves->updateContent(cells);
    m_shelves->setPageIconOffset({-kShelvesShift, 0});
    schedule(&GuildShopLayer::updateCountDown);
}

void GuildShopLayer::updateCountDown(float) {
    m_restockClock->setText(Util::getFormatTimeStr(secondsToRestock()));
}

void GuildShopLayer::onClickShowDetail(Node* item) {
    const auto* cell = static_cast<GuildShopCell*>(item);
    // Empty and sold-out cells ignore the tap, without a sound.
    if (!cell->getGuildShopInfo() || cell->getGuildShopInfo()->getStockCount() <= 0) return;
    AudioManager::playUIOpenEffect();
    activateGuildShopCommitLayer(cell->getGuildShopInfo(), cell->getGuildShopRecord());
}

void GuildShopLayer::activateGuildShopCommitLayer(GuildShopInfo* entry, GuildShopRecord* purchases) {
    // `m_confirmation` is null until this call has filled it, so it has to come before the update.
    ui::lazyChild(this, m_confirmation, this)->activate();
    m_confirmation->updateInfo(entry, purchases);
}

void GuildShopLayer::apiFailed() {
    Reply::failed();
}
