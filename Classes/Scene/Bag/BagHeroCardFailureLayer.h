#pragma once

#include "Widget/Dialog/DialogLayer.h"

/// Tells that a hero card gave no new hero.
class BagHeroCardFailureLayer : public DialogLayer {
public:
    BagHeroCardFailureLayer();

    void updateInfo(int monsterId);

private:
    void commitTouched() { closeTouched(); }

    Label* m_reason;
    Label* m_outcome;
};
