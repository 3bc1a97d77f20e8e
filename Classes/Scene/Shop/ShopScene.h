#pragma once

#include "Scene/Shop/ShopRules.h"
#include "Widget/Kit/ScreenLayer.h"

class IconTips;
class ItemIcon;
class RadioMenu;
class ShopBuyNumLayer;
class ShopItem;
class ShopRecharge;
class ShopVipLayer;
class VipStrip;

/// The shop screen.
class ShopScene : public Scene {
public:
    /// `type` is a `SHOP_TYPE`. Pages count from 0; the recharge tab always opens on its first.
    static Scene* scene(int type, int page);
};

/// The goods in four tabs, four a page, beside the player's VIP level.
class ShopLayer : public ScreenLayer {
public:
    ShopLayer();
    ~ShopLayer() override;

    /// Does nothing when that tab is the current one.
    void setShopType(SHOP_TYPE type, int page);
    /// The VIP strip: the level, the way to the next one and that level's packs.
    void updateVipInfo();
    void updateShopItemInfo();
    static void apiFailed();

    /// The purchase for real money under way, which the shop's recharge node carries out.
    void loadingOn();
    void sendVerifyRequest();
    void addOrderSeccessed(const char* body);
    void addOrderFailed();
    void verifyReceiptSeccessed(const char* body);
    void verifyReceiptFailed();

    /// Asks the server for the player's diamonds and purchases again; no control of the shop does.
    void getDiamond();
    /// Takes the recharge switch of a reply; no request of the shop asks for it.
    void getOpenCharge(const char* body);
    /// Takes the hint states of a reply; no request of the shop asks for them.
    void updateTipsSuccess(const char* body);
    /// Kept, and read by nothing.
    void setProductId(int productId) { m_productId = productId; }
    void iapCallback() {}
    void buyCallback() {}

private:
    static constexpr int kGoodsPerPage = 4;

    void addTips();
    void addVipStrip();
    void addGoodsPanel();
    void addTabs();
    void showTab(SHOP_TYPE type, int page);
    void loadShopItemInfo(int page);
    int pageCount() const;
    void refresh();

    /// A tab button: its tag is 100 and the tab.
    void changeShopType(MenuItem* sender);
    void nextTouched();
    void previousTouched();
    void turnPage(int step);
    void goRecharge();
    void viewVipTouched();
    void returnMainTouched();
    void buyTouched(int goodsId);
    void showGoodsTip(const ItemIcon& icon);
    /// One press a second, for all the cells together: a press raises the flag, and a second later it is lowered.
    void setClicked();
    bool getClicked() const { return m_clicked; }
    void setButtonEnable() { m_clicked = false; }
    void activateSelectNumLayer(int goodsId);
    void shopBuy(int goodsId, int count);
    void refuse(shop::Refusal refusal);
    void shopBugSuccessed(const char* body);

    SHOP_TYPE m_type = SHOP_TYPE::recharge;
    int m_page = 0;
    std::vector<Ref<ShopItemInfo>> m_goods;
    bool m_clicked = false;
    int m_productId = 0;

    VipStrip* m_vipStrip = nullptr;
    IconTips* m_tips = nullptr;
    std::array<ShopItem*, kGoodsPerPage> m_cells{};
    Label* m_pageLabel = nullptr;
    RadioMenu* m_tabs = nullptr;
    ShopBuyNumLayer* m_countDialog = nullptr;
    ShopVipLayer* m_vipDialog = nullptr;
    ShopRecharge* m_recharge = nullptr;
};
