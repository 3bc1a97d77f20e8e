#pragma once

#include "Model/Fwd.h"
#include "Scene/Fort/FortScreen.h"

class MunitionShopCell;

/// Exchanges the team campaign's medals for items and equipment.
class MunitionStoreLayer : public FortScreen {
public:
    MunitionStoreLayer();

private:
    void deactivateFrom(FortScene& scene) const override;
    void addCounters();
    void addOrderForm();
    void addGoods();

    void select(MunitionShopCell* cell);
    int getTotal() const;
    void showMedals();
    /// Fills the detail area for the item or piece, and resets the quantity to 1.
    void updateInfo(int itemType, int itemId);
    void showWare(int itemType, int itemId);
    void showQuantity();
    void showTotal();
    void onClickMinus() { changeQuantity(-1); }
    void onClickPlus() { changeQuantity(1); }
    void changeQuantity(int change);
    void onClickExchange();
    void exchangeSuccessed(const char* body);
    /// The network alert, without a re-send.
    static void apiFailed();

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

    std::vector<MunitionShopCell*> m_cells;
    /// The goods last picked, known to the master data or not; null until a first pick.
    Ref<MunitionStoreInfo> m_selected;
    int m_quantity = 1;
    Vec2 m_touchStart;
    bool m_touchMoved = false;
    Node* m_board;
    Label* m_medals = nullptr;
    /// Holds the description of the selected goods.
    Node* m_details = nullptr;
    Label* m_quantityLabel = nullptr;
    Label* m_total = nullptr;
};
