#pragma once

#include "Widget/Dialog/DialogLayer.h"

/// Shows what a successful trip has brought, and claims it.
class ExplorationRewardLayer : public DialogLayer {
public:
    explicit ExplorationRewardLayer(std::function<void()> onClaimed);

    void updateInfo(int tripId);

private:
    void getTouched();
    void getRewardSuccessed(const char* body);

    std::function<void()> m_onClaimed;
    int m_tripId = 0;
    /// Holds the title and the rewards.
    Node* m_content;
};
