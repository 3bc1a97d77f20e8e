#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

class BaseIcon;
class GuildAuctionLayer;

namespace guild {
struct BidTerms;

/// The icon of a lot, an item's with its count; null for an unknown kind of goods.
BaseIcon* makeLotIcon(const GuildAuction& lot);
}  // namespace guild

/// A row of the auction. Until it is filled it only pads the list.
class GuildAuctionCell : public Sprite {
public:
    static constexpr Size kSize{800, 98};

    explicit GuildAuctionCell(GuildAuctionLayer* auction);

    void updateInfo(GuildAuction* lot);
    /// The auction that opens the bid.
    void setGuildAuctionLayer(GuildAuctionLayer* auction) { m_auction = auction; }
    GuildAuction* getGuildAuction() const { return m_lot; }
    /// Of its bid button, from the next fill on.
    void setTouchPriority(int priority) override { m_touchPriority = priority; }
    /// The lot's description goes to the right of this.

private:
    void addStanding(const guild::BidTerms& terms, bool over);
    void auctionTouched();

    GuildAuctionLayer* m_auction;
    Ref<GuildAuction> m_lot;
    int m_touchPriority;
};
