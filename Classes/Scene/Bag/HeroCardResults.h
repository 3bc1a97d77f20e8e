#pragma once

// What a used hero card ends in.

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class HeroViewItem;

/// The new hero's card over the darkened screen. A touch on the card goes to that hero, and any other closes it.
class BagHeroCardSuccessLayer : public Layer {
public:
    BagHeroCardSuccessLayer();
    ~BagHeroCardSuccessLayer() override;

    void updateInfo(const PlayerHero* hero);
    void setShown(bool shown);

    bool onTouchBegan(Touch&) override { return true; }
    void onTouchEnded(Touch& touch) override;

private:
    void touchHero();

    Armature* m_rays;
    HeroViewItem* m_card;
    Armature* m_sparks;
};

/// Tells that the card gave no new hero.
class BagHeroCardFailureLayer : public DialogLayer {
public:
    BagHeroCardFailureLayer();

    void updateInfo(int monsterId);

private:
    void commitTouched() { closeTouched(); }

    Label* m_reason;
    Label* m_outcome;
};
