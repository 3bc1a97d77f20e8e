#pragma once

#include "Widget/Dialog/DialogLayer.h"

/// Says how many skill cards are missing, and where cards come from.
class HeroLackTips : public DialogLayer {
public:
    HeroLackTips();

    /// Item 0 leaves only the fixed texts.
    void updateInfo(int itemId, int missing);

private:
    void addSources();

    Node* m_missingRow = nullptr;
};
