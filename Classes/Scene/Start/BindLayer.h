#pragma once

#include "Widget/Dialog/DialogLayer.h"

class TableView;
class UserInfo;

/// Lists the accounts that are bound to the platform user, one for each channel, and switches to another of them.
class BindLayer : public DialogLayer {
public:
    BindLayer();
    ~BindLayer() override;

    void updateInfo();
    /// The close button's, which is `closeTouched`.
    void onClickClose() { closeTouched(); }

private:
    Node* makeCell(int index) const;
    void tableCellTouched(int index);
    void bindSeccessed(const char* body);
    /// The network alert with OK only; the dialog stays open.
    void apiFailed();

    TableView* m_table;
    /// From the bottom of the list upwards.
    std::vector<Ref<UserInfo>> m_accounts;
    int m_selectedUserId = 0;
};
