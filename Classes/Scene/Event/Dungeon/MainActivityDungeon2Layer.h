#pragma once

#include "Scene/Event/EventPanel.h"

class ActivityDungeon2Params;
class BaseIcon;
class EquipmentTipsPanel;
struct Goods;
class ItemTips;
class MainActivityDungeon2Rule;

/// The weekday dungeon, which fills the screen: its days, its rewards and a battle button for each of four grades.
class MainActivityDungeon2Layer : public EventPanel {
public:
    static MainActivityDungeon2Layer* create() { return make<MainActivityDungeon2Layer>(); }
    MainActivityDungeon2Layer();

    /// The rewards' tooltips, made on first use.
    ItemTips* getItemTips() { return tips()->getItemTips(); }
    EquipmentTipsPanel* getEquipmentTipsPanel() { return tips()->getEquipmentTipsPanel(); }
    void hideTips() { tips()->hide(); }
    /// The return button: the tips go with the panel.
    void closeTouched() override;

private:
    void addScreenFrame();
    void addPoster(const ActivityDungeon2Params* event);
    void addRewards(const ActivityDungeon2Params* event);
    void showTip(const BaseIcon* icon, const Goods& goods);
    void addGrade(Node* board, int grade);
    /// Made on first use.
    MainActivityDungeon2Rule* getMainActivityDungeon2Rule();
    void helpTouched();
    /// The button's tag is its grade.
    void battleTouched(MenuItem* button);
    void checkResource();
    void battleStart();

    int m_dungeonId = 0;
    MainActivityDungeon2Rule* m_rules = nullptr;
};
