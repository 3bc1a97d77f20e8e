#pragma once

// The side panels of items that turn into heroes.

#include "Scene/Bag/Panels/BagItemLayer.h"
#include "Widget/Dialog/DialogLayer.h"

class BagHeroCardTipsLayer;

/// A hero card.
class BagHeroCardLayer : public BagItemLayer {
public:
    BagHeroCardLayer();

    /// An advanced card is used without a warning, even when its hero is owned.
    void setAnvanced(bool advanced) { m_advanced = advanced; }
    /// Takes in the reply to a used card and shows the new hero; false for a refusal. A player who has been `warned`
    /// is not told again that there is no new hero.
    bool takeResult(const char* body, bool warned);

private:
    void openTouched();
    void showBagHeroCardTips(int monsterId);
    void useSuccessed(const char* body) override { openSuccessed(body); }
    void openSuccessed(const char* body) { takeResult(body, false); }

    bool m_advanced = false;
    BagHeroCardTipsLayer* m_warning = nullptr;
};

/// Warns that a card's hero is owned already, and shows what the card gives instead.
class BagHeroCardTipsLayer : public DialogLayer {
public:
    explicit BagHeroCardTipsLayer(BagHeroCardLayer* cardPanel);

    void updateInfo(int monsterId);
    /// The card panel that it reports to.
    void setBagHeroCardLayer(BagHeroCardLayer* cardPanel) { m_cardPanel = cardPanel; }
    /// The bag that it refreshes.
    void setMainBagLayer(MainBagLayer* bag) { m_bag = bag; }

private:
    /// The network alert, without a re-send.
    static void apiFailed();
    Label* addAmount(const char* icon, float x);
    void commitTouched();
    void cancelTouched() { closeTouched(); }
    void openSuccessed(const char* body);

    Ref<BagHeroCardLayer> m_cardPanel;
    MainBagLayer* m_bag = nullptr;
    Label* m_message;
    Label* m_coins;
    Label* m_summons;
};

/// A hero pack, which opens into a choice of cards.
class HeroPackLayer : public BagItemLayer {
public:
    HeroPackLayer();

private:
    void showItem(const ItemInfo& pack) override;
    void openTouched();
};
