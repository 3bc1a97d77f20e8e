#pragma once

#include "Scene/Event/EventPanel.h"

class SevenDayRuleLayer;
class TableView;

/// The rewards of a player's first seven days.
class MainSevenDayLayer : public EventPanel {
public:
    MainSevenDayLayer();

    void onEnter() override;
    void onExit() override;
    void onactivatedEnd() override;
    void closeTouched() override { onClickClose(); }

private:
    void addTitle();
    Node* makeRow(int index);
    void updateInfo();
    void onClickClose();
    void onClickHelp();

    TableView* m_table;
    SevenDayRuleLayer* m_rules = nullptr;
};
