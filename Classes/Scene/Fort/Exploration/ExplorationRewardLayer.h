#pragma once

#include "Widget/Dialog/DialogLayer.h"

class ExplorationLayer;

/// Shows what a successful trip has brought, and claims it.
class ExplorationRewardLayer : public DialogLayer {
public:
    explicit ExplorationRewardLayer(std::function<void()> onClaimed);

    /// The screen that shows it.
    void setExplorationLayer(ExplorationLayer* screen) { m_screen = screen; }

    void updateInfo(int tripId);

private:
    void getTouched();
    void getRewardSuccessed(const char* body);

    std::function<void()> m_onClaimed;
    ExplorationLayer* m_screen = nullptr;
    int m_tripId = 0;
    /// Holds the title and the rewards.
    Node* m_content;
};
