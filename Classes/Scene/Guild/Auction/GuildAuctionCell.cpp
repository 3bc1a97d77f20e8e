/*
 * Draws one lot of the auction: its icon, its price, the leading bidder and, while the auction
 * runs, a bid button. The figures come from guild::BidTerms, worked out when the row is filled and
 * again at the tap, since the player's points may have changed in between. A tap that passes the
 * check hands the lot to the auction layer, which opens the bid dialog.
 */
#include "Scene/Guild/Auction/GuildAuctionCell.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Shared/Rewards.h"
#include "Scene/Guild/Auction/GuildAuctionLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonRules.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Kit/RewardRow.h"

namespace {
// In a row 98 high the middle is 49, and the two text lines lie at roughly 33 and 65.
constexpr float kMiddleY = GuildAuctionCell::kSize.height / 2;
constexpr float kLowerY = GuildAuctionCell::kSize.height / 3;
constexpr float kUpperY = 2 * kLowerY;
}  // namespace

BaseIcon* guild::makeLotIcon(const GuildAuction& lot) {
    if (lot.getItemType() == GoodsKind::equipment) return EquipmentIcon::create(lot.getItemId());
    if (lot.getItemType() != GoodsKind::item) return nullptr;
    return ui::goodsIcon({GoodsKind::item, lot.getItemId(), lot.getItemCount()});
}

GuildAuctionCell::GuildAuctionCell(GuildAuctionLayer* auction)
    : m_auction(auction), m_touchPriority(auction->controlPriority()) {
    setContentSize(kSize);
    guild::addSeparator(this, guild::kWideRowStretch);
}

void GuildAuctionCell::updateInfo(GuildAuction* lot) {
    // Set ahead of the early returns, so a tap on the row still finds its lot when no icon or
    // price could be drawn.
    m_lot = lot;
    if (!masterData()->getGuildDkpByTypeAndId(lot->getItemType(), lot->getItemId())) return;
    if (BaseIcon* icon = guild::makeLotIcon(*lot)) add(icon, {100, kMiddleY});

    const auto terms = guild::BidTerms::of(*lot);
    if (!terms) return;
    // Decided only when the row is filled, so a row loses its button through a reload, which the
    // auction layer does when its countdown ends.
    const bool over = guild::isAuctionOver(*lot, Util::getCurrentTime());
    addStanding(*terms, over);
    if (over) return;
    ui::button(ui::menu(this, m_touchPriority), "guild_btn_auction_2.png", {720, kMiddleY},
               {this, &GuildAuctionCell::auctionTouched});
}

void GuildAuctionCell::addStanding(const guild::BidTerms& terms, bool over) {
    ui::sprite(this, guild::dkpPicture(terms.topDungeonId), {330, kUpperY});
    ui::bitmapLabel(this, std::to_string(terms.currentPrice()), {360, kUpperY})
        .anchor(Anchor::left)
        .color(GAME_DEFAULT_CONTENT_COLOR_1);

    const auto addCaption = [this](const char* key, Color3 color) {
        ui::label(this, tr(key), 20, {180, kUpperY}, color).anchor(Anchor::left);
    };
    // Without a bid there is no bidder to look up, so the row ends with this caption.
    if (!terms.highestBid) return addCaption("STRING_GUILD_AUCTION_TIPS_1", GAME_DEFAULT_CONTENT_COLOR_1);
    if (over) {
        addCaption("STRING_GUILD_AUCTION_TIPS_2_2", GAME_DEFAULT_TIPS_COLOR_2);
    } else {
        addCaption("STRING_GUILD_AUCTION_TIPS_2_1", GAME_FLAG_GREEN);
    }
    const PlayerInfo* bidder = playerData()->getGuildPlayerInfo(m_lot->getPlayerId());
    const Color3 color = guild::isSelf(bidder->getId()) ? GAME_FLAG_GREEN : GAME_DEFAULT_CONTENT_COLOR_1;
    ui::label(this, bidder->getPlayerName(), 18, {180, kLowerY}, color).anchor(Anchor::left);
}

void GuildAuctionCell::auctionTouched() {
    AudioManager::playUIOpenEffect();
    const auto terms = guild::BidTerms::of(*m_lot);
    if (!terms) return;
    // Unknown points are refused like too few. With a least bid of 60, a player with 59 gets the
    // tip and one with exactly 60 goes on to the dialog.
    if (!terms->available || *terms->available < terms->minimum()) return ui::tip("STRING_GUILD_AUCTION_TIPS_7");
    m_auction->showAuctionDetail(m_lot);
}
