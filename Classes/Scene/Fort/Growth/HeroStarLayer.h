#pragma once

#include "Scene/Fort/Growth/GrowthScreen.h"

class HeroStarPanel;
class HeroViewItem;

/// The rules of raising the castellan's star.
class HeroStarRuleLayer : public GrowthRules {
public:
    HeroStarRuleLayer();
};

/// Raises the castellan's star.
class HeroStarLayer : public GrowthScreen {
public:
    HeroStarLayer();

private:
    void deactivateFrom(FortScene& scene) const override;
    void updateInfo();
    void upStar();
    void upStarSuccessed(const char* body);
    /// The network alert, without a re-send.
    static void apiFailed();

    HeroViewItem* m_card;
    HeroStarPanel* m_current;
    HeroStarPanel* m_next;
    ItemIcon* m_material;
    MenuItem* m_button;
};
