#pragma once

#include "Widget/Dialog/DialogLayer.h"

class HeroLayer;
class ScrollView;
struct Goods;
struct SaleReturns;

/// Lists what selling a hero returns, with the button that sells.
class HeroSoldLayer : public DialogLayer {
public:
    explicit HeroSoldLayer(HeroLayer* heroLayer);

    void updateInfo(int heroId, bool senior);
    void closeTouched() override;

private:
    Label* addAmount(const char* icon, float dx);
    void addPriceLine();
    void showItems(const SaleReturns& returns);
    /// A caption and its icons, four to a line, with the first line `depth` below the top of the list.
    void addRow(const char* caption, const std::vector<Goods>& goods, float depth);
    void soldTouched();

    HeroLayer* m_heroLayer;
    bool m_senior = false;
    Label* m_summon = nullptr;
    Label* m_coins = nullptr;
    ScrollView* m_list = nullptr;
    /// Its origin is the top left corner of the list's content.
    Node* m_returns = nullptr;
    Node* m_priceLine = nullptr;
    Label* m_price = nullptr;
};
