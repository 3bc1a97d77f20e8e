#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

/// One slot of the mine's crew.
class ManorGoldOreLayer;

class MinerItem : public Sprite {
public:
    MinerItem();

    /// The mine panel that shows the slot.
    void setManorGoldOreLayer(ManorGoldOreLayer* panel) { m_panel = panel; }
    ManorGoldOreLayer* getManorGoldOreLayer() const { return m_panel; }

    /// 0 empties the slot; an unknown miner leaves its pictures as they are.
    void updateInfo(int minerId);
    /// Reveals the miner, with a flourish if he is better than the one before.
    void showEffect(std::function<void()> onEnd);

private:
    Armature* addEffect(int movement, int z);
    /// The reveal has ended: the grade shows again.
    void hideEffect1(Armature* reveal, const std::function<void()>& onEnd);
    void hideEffect2(Armature* flourish);
    void showGrade(bool shown);

    ManorGoldOreLayer* m_panel = nullptr;
    int m_minerId = 0;
    bool m_improved = false;
    Sprite* m_picture;
    Sprite* m_mark;
    Sprite* m_label;
};

/// One combination of miners, its bonus, and whether the crew forms it.
class MinerTeamCell : public Sprite {
public:
    MinerTeamCell();

    /// Draws the team: its picture, name, miners and bonus. Nothing for none.
    void initInfo(const MinerTeamInfo* team);
    void setEffect(bool on);

private:
    Label* m_status;
};
