#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class GuildAuctionLayer;
class Reply;

namespace guild {
struct BidTerms;
}

/// The player's bid on one lot.
class GuildAuctionDetailLayer : public DialogLayer {
public:
    explicit GuildAuctionDetailLayer(GuildAuctionLayer* auction);
    /// The auction, which a bid refreshes.
    void setGuildAuctionLayer(GuildAuctionLayer* auction);

    /// Starts from the least bid that would be accepted.
    void updateInfo(GuildAuction* lot);

private:
    void addPriceRow();
    void addBidRow();
    void showGoods();
    /// Nothing when the player cannot bid at all.
    std::optional<guild::BidTerms> terms() const;
    void setBid(int bid, const guild::BidTerms& terms);

    void plusTouched();
    void minusTouched();
    void auctionTouched();
    void auctionSuccess(const Reply& reply);
    /// The network alert, without a re-send.
    static void apiFailed();
    void guildLost();

    Weak<GuildAuctionLayer> m_auction;
    Ref<GuildAuction> m_lot;
    int m_bid = 0;
    /// Holds the lot's icon and name.
    Node* m_goods;
    Sprite* m_dkpIcon = nullptr;
    Label* m_price = nullptr;
    Label* m_bidLabel = nullptr;
    MenuItem* m_minus = nullptr;
    MenuItem* m_plus = nullptr;
};
