#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class FriendInfo;
class PlayerFriendTips;
class TableView;

/// The hub's friends panel, with four tabs. The friends are in the store; the other three lists are the panel's own,
/// and each is fetched when the player moves to its tab.
class MainFriendLayer : public DialogLayer {
public:
    static MainFriendLayer* create() { return make<MainFriendLayer>(); }
    MainFriendLayer();
    ~MainFriendLayer() override;

    /// Redraws the current tab from what is held.
    void updatePanel();

    // What the rows report. Each counts only while its tab is the current one.
    void addFriend(int playerId);
    void receiveEnergy(int giftId);
    void clearRequire(int requesterId);

    void onactivatedEnd() override;
    void closeTouched() override;

private:
    enum class Tab { friends, search, gifts, requests };

    /// The number on a tab's button.
    struct Badge {
        Node* plate = nullptr;
        Label* number = nullptr;

        static Badge addTo(Node* button);
        void show(int count) const;
    };

    void addTabs();
    void addList();
    void addBottomBar();
    void addSearchBar();
    int entryCount() const;
    int rowsInView() const { return m_tab == Tab::search ? 3 : 4; }
    Node* makeRow(int index);
    /// The table's rows: the tab's entries, and never fewer than fill the view.
    int numberOfCellsInTableView() const { return std::max(entryCount(), rowsInView()); }
    Size cellSizeForTable() const;
    Size tableCellSizeForIndex(int) const { return cellSizeForTable(); }
    Node* makeFilledRow(int index);
    void showCounter();
    void updateFlag();
    void requestsChanged();

    /// The button's tag is its tab.
    void changePanel(MenuItem* button);
    void tableCellTouched(int index);
    /// Hides the parts that only some tabs show.
    void hideUIObj();
    void getFriendInfo(int playerId, bool deletable);
    /// Shows the card, made on first use; `deletable` offers to end the friendship.
    void activatedTips(const FriendInfo* player, bool deletable);
    void sendAll();
    void randPlayer();
    void searchPlayer();
    void receiveAll();
    void commitAll();

    void getFriendListSuccessed(const char* body);
    void randPlayerSuccessed(const char* body);
    void getSendEnergySuccessed(const char* body);
    void getFriendRequireSuccessed(const char* body);
    void sendEnergyAllSuccessed(const char* body);
    void searchPlayerSuccessed(const char* body);
    void receiveAllSuccessed(const char* body);
    void commitAllSuccessed(const char* body);

    Tab m_tab = Tab::friends;
    std::vector<Ref<PlayerFriend>> m_friends;
    std::vector<Ref<FriendInfo>> m_found;
    std::vector<Ref<PlayerFriendEnergyLog>> m_gifts;
    std::vector<Ref<PlayerFriend>> m_requests;

    TableView* m_table = nullptr;
    /// What is shown on one tab only.
    std::vector<std::pair<Tab, Node*>> m_tabParts;
    Sprite* m_counterCaption = nullptr;
    Label* m_counter = nullptr;
    TextField* m_searchField = nullptr;
    Badge m_giftBadge;
    Badge m_requestBadge;
    PlayerFriendTips* m_card = nullptr;
};
