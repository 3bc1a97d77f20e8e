#pragma once

#include "Model/Fwd.h"

class EquipmentIcon;
class ExpBar;
class IdleFigure;

/// The left part of the hero screen: the figure between its eight equipment slots, with name, level and assessments.
class HeroSummary : public Sprite {
public:
    HeroSummary();

    /// Changes the figure and plays the hero's voice in place of the last one.
    void updateHeroIdel(const PlayerHero& hero);
    void updateHeroSound(const PlayerHero& hero);
    /// Shows all the rest.
    void updateInfo(const PlayerHero& hero);

    /// By `EquipmentSlot`.
    const std::map<int, EquipmentIcon*>& getSlotIcons() const { return m_slotIcons; }
    bool hasBetterPiece(int slot) const { return m_slotsWithBetterPiece.contains(slot); }

private:
    void addSlots();
    Label* addAssessment(const char* icon, float y, Color3 color);
    void showExperience(const PlayerHero& hero);
    void showEquipment(const PlayerHero& hero);

    IdleFigure* m_figure;
    Label* m_name;
    Label* m_level;
    ExpBar* m_expBar;
    Label* m_battlePower;
    Label* m_equipmentPower;
    std::map<int, EquipmentIcon*> m_slotIcons;
    std::set<int> m_slotsWithBetterPiece;
    int m_voiceId = 0;
};
