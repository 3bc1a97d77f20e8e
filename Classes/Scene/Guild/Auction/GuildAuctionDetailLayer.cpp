/*
 * Lets the player raise or lower a bid on one lot and send it. updateInfo() has to come first, as
 * it stores the lot and starts the bid at the minimum. Each step and the sending itself work out
 * the limits anew through terms(), so changed points count at once. setBid() keeps the number, its
 * label and the two steppers in agreement. After a successful bid the new records are stored and
 * the lot goes to the auction layer, which is held weakly and may be gone.
 */
#include "Scene/Guild/Auction/GuildAuctionDetailLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Scene/Guild/Auction/GuildAuctionCell.h"
#include "Scene/Guild/Auction/GuildAuctionLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonRules.h"
#include "Scene/Guild/GuildAction.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Icon/BaseIcon.h"

namespace {
constexpr int kLevel = 11;
constexpr Size kPanelSize{508, 320};
}  // namespace

GuildAuctionDetailLayer::GuildAuctionDetailLayer(GuildAuctionLayer* auction) : DialogLayer(kLevel), m_auction(auction) {
    addFrame(guild::bare(frames::kSmall), kPanelSize, "guild_label_auction_price.png");
    m_goods = ui::node(panel());
    addPriceRow();
    addBidRow();
    ui::button(menu(), "guild_btn_auction_3.png", ui::midline(panel(), 44),
               {this, &GuildAuctionDetailLayer::auctionTouched});
}

void GuildAuctionDetailLayer::setGuildAuctionLayer(GuildAuctionLayer* auction) {
    m_auction = auction;
}

void GuildAuctionDetailLayer::addPriceRow() {
    ui::sprite(panel(), "guild_label_cur_price.png", {140, 150});
    Sprite* plate = ui::sprite(panel(), "count_bg.png", {313, 150});
    m_price = ui::bitmapLabel(plate, "", plate->getContentCenter());
    m_dkpIcon = ui::place(panel(), Sprite::create(), {260, 150});
}

void GuildAuctionDetailLayer::addBidRow() {
    constexpr Vec2 kPlace{313, 106};
    ui::sprite(panel(), "guild_label_auction_price_2.png", {140, kPlace.y});
    m_bidLabel = ui::bitmapLabel(panel(), "", kPlace);
    const auto addStepper = [&](const char* picture, float dx, MenuCallback touched) {
        return ui::grayButton(menu(), picture, kPlace + Vec2(dx, 0), std::move(touched)).scale(0.65f);
    };
    m_minus = addStepper("btn_minus_1.png", -70, {this, &GuildAuctionDetailLayer::minusTouched}).enabled(false);
    m_plus = addStepper("btn_plus_1.png", 70, {this, &GuildAuctionDetailLayer::plusTouched});
}

void GuildAuctionDetailLayer::updateInfo(GuildAuction* lot) {
    m_lot = lot;
    const auto terms = guild::BidTerms::of(*lot);
    if (!terms) return;
    showGoods();
    m_dkpIcon->setPicture(guild::dkpPicture(terms->topDungeonId));
    m_price->setText(std::to_string(terms->currentPrice()));
    // The opening bid is the minimum, so setBid() also leaves the minus button disabled.
    setBid(terms->minimum(), *terms);
    m_plus->setEnabled(true);
}

void GuildAuctionDetailLayer::showGoods() {
    constexpr int kIconTag = 100;
    constexpr int kNameTag = 101;
    // The dialog is reused for lot after lot, so the previous icon and name have to go first.
    m_goods->removeAllChildren();
    if (BaseIcon* icon = guild::makeLotIcon(*m_lot)) m_goods->add(icon, {127, 226})->setTag(kIconTag);
    // The parameter is generic because items and equipment have different record types that share
    // getName() and getGrade(). A null record adds no name.
    const auto addName = [this](const auto* goods) {
        if (goods) {
            ui::label(m_goods, goods->getName(), 20, {300, 226}, Util::getGradeColor(goods->getGrade())).tag(kNameTag);
        }
    };
    if (m_lot->getItemType() == GoodsKind::item) addName(masterData()->getItemInfo(m_lot->getItemId()));
    if (m_lot->getItemType() == GoodsKind::equipment) addName(masterData()->getEquipmentInfo(m_lot->getItemId()));
}

std::optional<guild::BidTerms> GuildAuctionDetailLayer::terms() const {
    auto terms = m_lot ? guild::BidTerms::of(*m_lot) : std::nullopt;
    // Terms without known points are dropped here, though updateInfo() accepts them: the price can
    // then still be shown, but the bid can be neither stepped nor sent.
    return terms && terms->available ? terms : std::nullopt;
}

void GuildAuctionDetailLayer::setBid(int bid, const guild::BidTerms& terms) {
    m_bid = bid;
    m_bidLabel->setText(std::to_string(bid));
    // With a minimum of 60 and 62 points available, a bid of 60 allows only plus, 61 allows both
    // and 62 only minus. Unknown points count as 0 and disable plus.
    m_minus->setEnabled(terms.minimum() < bid);
    m_plus->setEnabled(bid < terms.available.value_or(0));
}

void GuildAuctionDetailLayer::plusTouched() {
    AudioManager::playUIOpenEffect();
    // The cap holds the bid at the available points: with 62 of them, a step from 62 gives min(63,
    // 62) = 62.
    if (const auto limits = terms()) setBid(std::min(m_bid + 1, limits->available.value_or(0)), *limits);
}

void GuildAuctionDetailLayer::minusTouched() {
    AudioManager::playUIOpenEffect();
    // The minimum is read afresh, so minus can even raise the bid: from 61, with a minimum that
    // has grown to 65, max(60, 65) gives 65.
    if (const auto limits = terms()) setBid(std::max(m_bid - 1, limits->minimum()), *limits);
}

void GuildAuctionDetailLayer::auctionTouched() {
    AudioManager::playUIOpenEffect();
    const auto limits = terms();
    if (!limits) return;
    // A value here is the reason for refusing, and the request is then not sent.
    if (const auto refusal = limits->refusalOf(m_bid)) return TipsLayer::TipsOn(*refusal);
    WebCallbacks callbacks = guild::answeredBy({.dialog = this,
                                                .onDone = [this](const Reply& reply) { auctionSuccess(reply); },
                                                .onNotMember = [this](const Reply&) { guildLost(); }});
    // Replaces the failure handler in the callbacks that answeredBy() has returned, so it has to
    // be set after that call.
    callbacks.failure = [](const char*, HttpResponse*) { apiFailed(); };
    WebApi::guildAuction(m_lot->getId(), m_bid, callbacks);
}

void GuildAuctionDetailLayer::apiFailed() {
    Reply::failed();
}

void GuildAuctionDetailLayer::auctionSuccess(const Reply& reply) {
    // Either record may be absent from the reply and is then skipped; the dialog closes in both
    // cases.
    if (auto* points = reply.record<GuildPlayerDkp>("guildPlayerDkp")) playerData()->setGuildPlayerDkp(points);
    // Despite its key, this record is the lot and not the player's points.
    if (auto* lot = reply.record<GuildAuction>("playerGuildDkp")) {
        m_lot = lot;
        // Keeps the scroll position, so the player comes back to the rows he was looking at.
        if (m_auction) m_auction->updateGuildAuction(lot, true);
    }
    deactivate();
    // Posted last, so that listeners read the points already stored.
    Notifications::post(Topic::kGuildValueChange);
}

void GuildAuctionDetailLayer::guildLost() {
    guild::forgetGuild();
    if (m_auction) m_auction->leaveGuild();
}
