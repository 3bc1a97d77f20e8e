#pragma once

#include "Model/Fwd.h"
#include "Widget/Dialog/DialogLayer.h"

class IconTips;
class MenuItemSelectImage;
class TableView;

/// The hub's panel of the sign-in and the level rewards. The server decides which of them can be claimed.
class MainSignLayer : public DialogLayer {
public:
    static MainSignLayer* create() { return make<MainSignLayer>(); }
    MainSignLayer();
    ~MainSignLayer() override;

    /// Makes the panel prefer the level rewards, until it is told otherwise.
    void setShowLevel(bool preferred) { m_prefersLevels = preferred; }
    IconTips* getItemTips() const { return m_tips; }

    void activate(Object* sender = nullptr) override;
    void onactivatedEnd() override;
    void closeTouched() override { onClickClose(); }
    void onEnter() override;
    void onExit() override;

private:
    enum class Tab { signIn, levels };

    void addTitle();
    void addTabs();
    void addList();
    int rowCount(Tab tab) const;
    /// The table's rows: those of the tab on show.
    int numberOfCellsInTableView() const { return rowCount(m_tab); }
    static Size cellSizeForTable();
    static int claimedCount(Tab tab);
    static bool hasClaimable(Tab tab);

    /// Back to the sign-in tab, and closed.
    void onClickClose();
    /// What the panel hears of new sign-in and level records.
    void updateSignInfo();
    void updateLevelInfo();

    void updateInfo(bool keepOffset);
    void showTabButtons(bool hasSignIn, bool hasLevels);
    void markChosenTab();
    void tabSign() { chooseTab(Tab::signIn); }
    void tabLevel() { chooseTab(Tab::levels); }
    void chooseTab(Tab tab);
    void scrollToFirstUnclaimed();

    std::vector<Ref<SignUpInfo>> m_days;
    std::vector<Ref<LevelRewardInfo>> m_levels;
    Tab m_tab = Tab::signIn;
    bool m_prefersLevels = false;
    Node* m_tabPlate = nullptr;
    MenuItemSelectImage* m_signInButton = nullptr;
    MenuItemSelectImage* m_levelButton = nullptr;
    TableView* m_table = nullptr;
    IconTips* m_tips = nullptr;
};
