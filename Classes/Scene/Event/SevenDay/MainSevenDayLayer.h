#pragma once

#include "Scene/Event/EventPanel.h"

class ItemTips;
class SevenDayRuleLayer;
class TableView;

/// The rewards of a player's first seven days.
class MainSevenDayLayer : public EventPanel {
public:
    static MainSevenDayLayer* create() { return make<MainSevenDayLayer>(); }
    MainSevenDayLayer();

    void onEnter() override;
    void onExit() override;
    void onactivatedEnd() override;
    void closeTouched() override { onClickClose(); }
    /// The rewards' item tooltip, made on first use.
    ItemTips* getItemTips() { return tips()->getItemTips(); }

private:
    void addTitle();
    Node* makeRow(int index);
    void updateInfo();
    void onClickClose();
    void onClickHelp();

    TableView* m_table;
    SevenDayRuleLayer* m_rules = nullptr;
};
