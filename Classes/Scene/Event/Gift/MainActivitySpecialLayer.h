#pragma once

#include "Scene/Event/EventPanel.h"

/// The limited sale: one bundle for diamonds, a few times.
class MainActivitySpecialLayer : public EventPanel {
public:
    MainActivitySpecialLayer();
    void onactivatedEnd() override;
    void onTouchEnded(Touch& touch) override;

private:
    void addPoster();
    void addTerms();
    void updateInfo();
    void shopTouched();
    void getSaleRewardSuccessed(const char* body);

    Label* m_purchases = nullptr;
    Node* m_icons;
};
