#pragma once

#include "Scene/Start/Account/AccountPanel.h"
#include "Scene/Start/Account/RememberedLogins.h"

class TableView;

/// A row of the pull-down: a remembered account, or the way to another one.
class StartLoginCell : public Sprite {
public:
    static constexpr Size kSize{448, 62};

    StartLoginCell();

    void updateInfo(const RememberedLogin& entry, int touchPriority, MenuCallback onRemove);
    void updateInfoOthers();
    /// The delete button's.
    void removeTouched() { m_onRemove(nullptr); }

private:
    MenuCallback m_onRemove;
};

/// Logs in with a remembered account, or as a visitor.
class StartLoginLayer : public AccountPanel {
public:
    explicit StartLoginLayer(StartScene* scene);

    void activate(Object* sender = nullptr) override;

private:
    void addPullDown(const Node* frame);
    Node* makeCell(int index);
    void choose(std::optional<RememberedLogin> entry);

    void userTouched();
    void cellTouched(int index);
    void removeLoginInfo(int userId);
    void onClickLogin();
    void onClickRegist();
    void onClickQuickLogin();
    void loginSuccess(const char* body);
    void quickLoginSuccess(const char* body);

    Label* m_chosenName = nullptr;
    TableView* m_pullDown = nullptr;
    std::vector<RememberedLogin> m_entries;
    std::optional<RememberedLogin> m_chosen;
};
