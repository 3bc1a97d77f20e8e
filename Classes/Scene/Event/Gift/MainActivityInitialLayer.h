#pragma once

#include "Scene/Event/EventPanel.h"

/// The mount that a new player may claim from their second day on.
class MainActivityInitialLayer : public EventPanel {
public:
    MainActivityInitialLayer();
    void onactivatedEnd() override;
    /// The mount's tooltip opens where a touch ends, as the gift panels' do.
    void onTouchEnded(Touch& touch) override;

private:
    void addPoster();
    /// The claim button answers from the day after the account was made.
    void updateInfo();
    void getTouched();
    void getActivityMountsSuccessed(const char* body);

    MenuItem* m_claimButton;
};
