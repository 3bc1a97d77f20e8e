#pragma once

#include "Scene/Hero/Panels/HeroBasePanel.h"

class SkillCell;

/// The third tab: the hero's skills, which cards raise, and below them the castellan's own, which coins do.
class HeroSkillPanel : public HeroBasePanel {
public:
    explicit HeroSkillPanel(HeroLayer* heroLayer);

    /// Null stands for the hero on show. The list starts at its top, or where it was, and moves on by `rowOffset`.
    void updateInfo(const PlayerHero* hero, bool keepScroll, int rowOffset);
    void skillLevelUpTouched(int skillId);
    void skillLearnTouched(int castellanSkillId);

    /// Levels the first skill without counting cards.
    void guide8_10Touched();
    /// Scrolls to the castellan's skills, and raises the first without looking at level or coins.
    void guide9_3Adjust();
    void guide9_4Touched();

    /// The list, and its cells from the top, as the hero screen tests touches against them.
    ScrollView* getSkillScroll() const { return list(); }
    const std::vector<SkillCell*>& getSkillCellVector() const { return m_cells; }

private:
    SkillCell* addCell(int rowFromBottom);
    void addCastellanCells();
    void levelUp(int skillId);
    void learn(int castellanSkillId);
    void skillLevelUpSuccessed(const char* body);
    void skillLearnSuccessed(const char* body);

    std::vector<SkillCell*> m_cells;
};
