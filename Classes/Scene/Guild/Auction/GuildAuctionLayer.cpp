/*
 * Lists the lots of one boss's auction with a countdown and opens the bid dialog from a row. The
 * fetch starts once the dialog has finished opening, and its reply supplies the lots, the guild
 * points and the start time from which the countdown is worked out. When the time runs out the
 * table is rebuilt, and rows whose auction is over lose their bid buttons. A successful bid comes
 * back through updateGuildAuction(), which swaps in the new lot. The dungeon list behind this
 * dialog is refreshed after both, if there is one.
 */
#include "Scene/Guild/Auction/GuildAuctionLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Scene/Guild/Auction/GuildAuctionCell.h"
#include "Scene/Guild/Auction/GuildAuctionDetailLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonListLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonRules.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Util/Codes.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Tips/IconTips.h"

namespace {
constexpr int kLevel = 10;
constexpr int kRowsInView = 4;
constexpr int kTipsZ = 200;
constexpr float kTipsX = 140;
}  // namespace

GuildAuctionLayer::GuildAuctionLayer(GuildDungeonListLayer* list) : DialogLayer(kLevel), m_list(list) {
    addFrame(guild::bare(frames::kWide), "guild_label_auction.png");
    ui::sprite(panel(), "icon_decoration.png", {17, 467}).z(2);
    ui::sprite(panel(), "icon_decoration.png", {821, 467}).flipped().z(2);
    m_timeCaption = ui::sprite(panel(), "guild_label_left_auction_time.png", {574, 432}).z(3).hidden();
    m_timeLeft = ui::bitmapLabel(panel(), "", {694, 432}).z(3);

    const Size row = GuildAuctionCell::kSize;
    // Four rows of 800 by 98 make a table of 800 by 392, and the offset of -400 centres it on the
    // panel.
    const Rect frame(ui::midline(panel(), 15, -row.width / 2), {row.width, kRowsInView * row.height});
    m_table = ui::table(panel(), frame, controlPriority(),
                        {.size = row,
                         .count = [this] { return std::max(kRowsInView, static_cast<int>(m_lots.size())); },
                         .make = [this](int index) { return makeCell(index); },
                         .onTap = [this](int index) { rowTouched(index); },
                         .corner = Vec2()})
                  .z(100);
    ui::sprite(panel(), "common_line_1.png", {frame.minX(), frame.maxY()})
        .anchor(Anchor::bottomLeft)
        .scale(guild::kWideRowStretch, 1);
    m_tips = ui::place(panel(), make<IconTips>(this, TipSide::rightCentered, TipSide::rightCentered)).z(kTipsZ);
    onAnyTouch(weakCall(m_tips, &IconTips::hide));
}

void GuildAuctionLayer::setGuildDungeonListLayer(GuildDungeonListLayer* list) {
    m_list = list;
}

Node* GuildAuctionLayer::makeCell(int index) {
    auto* cell = make<GuildAuctionCell>(this);
    cell->setTag(guild::kRowTag);
    cell->setTouchPriority(controlPriority());
    if (index < std::ssize(m_lots)) cell->updateInfo(m_lots[index]);
    return cell;
}

void GuildAuctionLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    // Without a guild or a chosen boss nothing is fetched, and the countdown is not started
    // either.
    if (guild::ownId() == 0 || m_bossId == 0) return;
    WebApi::getGuildAuctionList(guild::ownId(), m_bossId,
                                {this, &GuildAuctionLayer::getAuctionListSuccess, &GuildAuctionLayer::apiFailed});
}

void GuildAuctionLayer::getAuctionListSuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::guildPlayerDkpArray);
    if (m_list) m_list->updateTopInfo();

    m_lots = reply->records<GuildAuction>("playerGuildDkpArray");
    // Only lots of status 0 count, and the latest of them sets the end: created at 100 and 160,
    // they give 160. If there are none, it stays 0.
    int latestStart = 0;
    for (const GuildAuction* lot : m_lots) {
        if (lot->getStatus() == 0) latestStart = std::max(latestStart, lot->getCreateTime());
    }
    setCountDown(latestStart);
    m_table->reloadData();
}

void GuildAuctionLayer::setCountDown(int latestStart) {
    m_endTime = guild::auctionEnd(latestStart);
    // Scheduled before the direct call, because countDown() unschedules itself once the time is
    // up. In the other order the timer would start after that and run the ending a second time.
    // The direct call shows the time without waiting for the first second.
    schedule(&GuildAuctionLayer::countDown, 1.0f);
    countDown();
}

void GuildAuctionLayer::countDown() {
    // The saturated difference stops at the limits of int where plain subtraction of distant times
    // could overflow and change its sign.
    const int left = saturated::difference(m_endTime, Util::getCurrentTime());
    m_timeCaption->setVisible(left >= 0);
    // A remainder of 0 still counts as running; the ending below begins at -1.
    if (left >= 0) return m_timeLeft->setText(Util::getFormatTimeStr(left));

    unschedule(&GuildAuctionLayer::countDown);
    m_timeLeft->setText(tr("STRING_GUILD_AUCTION_TIPS_6"));
    // Rows decide on their bid button only when filled, so they have to be built again now.
    m_table->reloadData();
}

void GuildAuctionLayer::updateGuildAuction(GuildAuction* lot, bool keepOffset) {
    const auto old = std::ranges::find(m_lots, lot->getId(), &GuildAuction::getId);
    // The new lot takes the place of the old one with the same id, which keeps the order. An
    // unknown id is not added, but the table is still reloaded.
    if (old != m_lots.end()) *old = lot;
    keepOffset ? m_table->reloadKeepingOffset() : m_table->reloadData();
    if (m_list) m_list->updateTopInfo();
}

EquipmentTipsPanel* GuildAuctionLayer::getEquipmentTipsPanel() {
    return m_tips->getEquipmentTipsPanel();
}

ItemTips* GuildAuctionLayer::getItemTips() {
    return m_tips->getItemTips();
}

GuildAuctionDetailLayer* GuildAuctionLayer::getGuildAuctionDetailLayer() {
    return ui::lazyChild(this, m_bidding, this);
}

void GuildAuctionLayer::showAuctionDetail(GuildAuction* lot) {
    // This call sets m_bidding on first use, so it has to precede the next line.
    getGuildAuctionDetailLayer()->activate();
    m_bidding->updateInfo(lot);
}

void GuildAuctionLayer::rowTouched(int index) {
    // Comes before the early return, so a tap on a padding row also hides an open tip.
    hideTips();
    const auto* cell = guild::rowAt<GuildAuctionCell>(m_table, index);
    const GuildAuction* lot = cell ? cell->getGuildAuction() : nullptr;
    if (!lot) return;
    AudioManager::playUIOpenEffect();
    // Stays null for other kinds of goods, and then nothing is placed.
    Node* tip = nullptr;
    if (lot->getItemType() == GoodsKind::item) tip = m_tips->showItem(lot->getItemId(), cell);
    if (lot->getItemType() == GoodsKind::equipment) tip = m_tips->showEquipment(lot->getItemId(), cell);
    if (tip) placeTips(tip, *cell);
}

/// 140 right of the row's origin and at its height, but wholly inside the screen's height.
void GuildAuctionLayer::placeTips(Node* tip, const Node& row) {
    const Vec2 origin = row.toWorldSpace({kTipsX, 0});
    const Size size = tip->getWorldBoundingBox().size;
    const Rect visible = ui::visibleRect();
    // Keeps half the tip's height free at both ends. With a screen from 0 to 640 and a tip 200
    // high, y stays between 100 and 540, so a row at 30 gives 100. std::clamp needs its lower
    // bound not above the upper one, so the tip must not be taller than the visible area.
    const float y = std::clamp(origin.y, visible.minY() + size.height / 2, visible.maxY() - size.height / 2);
    // The place was worked out in world coordinates and is converted into the space of m_tips.
    // Adding half the width puts the left edge of a centred tip at origin.x.
    tip->setPosition(m_tips->toNodeSpace({origin.x + size.width / 2, y}));
}

void GuildAuctionLayer::hideTips() {
    m_tips->hide();
}

void GuildAuctionLayer::leaveGuild() {
    deactivate();
    if (m_list) m_list->viewGuildNewLayer();
}

void GuildAuctionLayer::apiFailed() {
    Reply::failed();
}
