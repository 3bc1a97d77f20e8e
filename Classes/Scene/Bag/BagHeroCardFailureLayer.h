#pragma once

#include "Widget/Dialog/DialogLayer.h"

class MainBagLayer;

/// Tells that a hero card gave no new hero.
class BagHeroCardFailureLayer : public DialogLayer {
public:
    BagHeroCardFailureLayer();

    void updateInfo(int monsterId);
    /// The bag that shows it.
    void setMainBagLayer(MainBagLayer* bag) { m_bag = bag; }

private:
    void commitTouched() { closeTouched(); }

    MainBagLayer* m_bag = nullptr;
    Label* m_reason;
    Label* m_outcome;
};
