#pragma once

#include "Widget/Dialog/DialogLayer.h"

class HeroLayer;

/// The choice between a plain sale and a senior one, which costs diamonds and returns more.
class HeroSellLayer : public DialogLayer {
public:
    explicit HeroSellLayer(HeroLayer* heroLayer);

    void updateInfo(int heroId);

private:
    Node* addOffer(float dx, const char* title, const char* firstKey, const char* secondKey);
    void onClickNormal() { choose(false); }
    void onClickSenior() { choose(true); }
    void onClickClose() { closeTouched(); }
    void choose(bool senior);

    HeroLayer* m_heroLayer;
    int m_heroId = 0;
    Label* m_price = nullptr;
};
