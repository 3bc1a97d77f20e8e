#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

/// Asks how many of some goods to buy.
class ShopBuyNumLayer : public DialogLayer {
public:
    explicit ShopBuyNumLayer(std::function<void(int goodsId, int count)> onBuy);
    ~ShopBuyNumLayer() override;

    /// Starts at one of the goods. An id without goods changes nothing.
    void updateInfo(int goodsId);

private:
    void addStepButton(const char* picture, float dx, int step);
    void showCount();
    void commitTouched();

    std::function<void(int, int)> m_onBuy;
    Ref<ShopItemInfo> m_goods;
    int m_count = 1;
    int m_maximum = 1;
    Node* m_heading = nullptr;
    Label* m_countLabel = nullptr;
    Node* m_total = nullptr;
};
