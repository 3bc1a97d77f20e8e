#pragma once

#include "Widget/Overlay/Overlay.h"

/// "Not enough energy": uses an energy potion or buys one, and stays open until it is closed.
class CommitEnergyPotionLayer : public Overlay {
public:
    static void CommitEnergyPotionOn();
    CommitEnergyPotionLayer();

    void updateInfo();

private:
    void addPotion();
    void addBuyColumn(Menu* menu);
    void addUseColumn(Menu* menu);

    void closeTouched();
    void useTouched();
    void buyTouched();
    void useItemSuccessed(const char* body);
    void shopBuySuccessed(const char* body);

    Sprite* m_background;
    Label* m_vipLimit = nullptr;
    Label* m_buysLeft = nullptr;
    Label* m_price = nullptr;
    Label* m_owned = nullptr;
};
