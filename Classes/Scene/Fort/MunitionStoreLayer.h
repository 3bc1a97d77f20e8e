#pragma once

#include "Model/Fwd.h"
#include "Scene/Fort/FortScreen.h"

class MunitionShopCell;

/// Exchanges the team campaign's medals for items and equipment.
class MunitionStoreLayer : public FortScreen {
public:
    MunitionStoreLayer();

private:
    void addCounters();
    void addOrderForm();
    void addGoods();

    void select(MunitionShopCell* cell);
    /// Null while nothing that the master data knows is selected.
    const MunitionStoreInfo* getSelectedGoods() const;
    int getTotal() const;
    void updateInfo();
    void onClickMinus() { changeQuantity(-1); }
    void onClickPlus() { changeQuantity(1); }
    void changeQuantity(int change);
    void onClickExchange();
    void exchangeSuccessed(const char* body);

    int m_quantity = 1;
    MunitionShopCell* m_selected = nullptr;
    Node* m_board;
    Label* m_medals = nullptr;
    /// Holds the description of the selected goods.
    Node* m_details = nullptr;
    Label* m_quantityLabel = nullptr;
    Label* m_total = nullptr;
};
