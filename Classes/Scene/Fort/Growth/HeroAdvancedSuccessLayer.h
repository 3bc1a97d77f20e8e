#pragma once

#include "Model/Fwd.h"
#include "Widget/Kit/TouchLayer.h"

class HeroViewItem;

/// Celebrates a hero who has advanced, until the next tap.
class HeroAdvancedSuccessLayer : public TouchLayer {
public:
    HeroAdvancedSuccessLayer();
    ~HeroAdvancedSuccessLayer() override;

    void show(const PlayerHero* hero);

    void onTouchEnded(Touch& touch) override;

private:
    HeroViewItem* m_card;
};
