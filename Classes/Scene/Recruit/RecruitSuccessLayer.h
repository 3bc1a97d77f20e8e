#pragma once

#include "Model/Fwd.h"

class HeroViewItem;

/// Presents a hero who was just hired. A tap on the card leads to that hero's screen, and any other tap closes it.
class RecruitSuccessLayer : public Layer {
public:
    RecruitSuccessLayer();

    void updateInfo(const PlayerHero* hero);
    /// While shown it takes every touch.
    void setShown(bool shown);
    void touchHero();

    bool onTouchBegan(Touch&) override { return true; }
    void onTouchEnded(Touch& touch) override;

private:
    Armature* m_rays = nullptr;
    HeroViewItem* m_card = nullptr;
    Armature* m_caption = nullptr;
};
