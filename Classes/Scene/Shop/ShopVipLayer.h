#pragma once

#include "Scene/Shop/ShopRules.h"
#include "Widget/Dialog/DialogLayer.h"

class ShopLayer;
class TabView;

/// The player's VIP level, and a page for each level that tells what it grants.
class ShopVipLayer : public DialogLayer {
public:
    static ShopVipLayer* create() { return make<ShopVipLayer>(); }
    ShopVipLayer() : ShopVipLayer(nullptr) {}
    /// `showTab` is how the dialog's two buttons lead back into the shop.
    explicit ShopVipLayer(std::function<void(SHOP_TYPE)> showTab);

    /// The shop whose tabs the two buttons switch to.
    void setShopLayer(ShopLayer* shop);

    /// Shows the player's progress and turns to the page of their level.
    void updateInfo();

    void onactivatedEnd() override;
    void closeTouched() override;

private:
    void addProgress();
    /// Builds the pages, once.
    void initInfo();
    void scrollViewDidScroll();
    void scrollViewDidZoom() {}
    /// These two lead back into the shop, to the VIP packs and to the recharge.
    void vipPackTouched();
    void rechargeTouched();
    void pageLeft();
    void pageRight();
    void pageChange(int page);

    std::function<void(SHOP_TYPE)> m_showTab;
    Label* m_level = nullptr;
    ProgressTimer* m_bar = nullptr;
    Label* m_barLabel = nullptr;
    Node* m_nextLevel = nullptr;
    Label* m_pageTitle = nullptr;
    TabView* m_pages = nullptr;
};
