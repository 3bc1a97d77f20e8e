#pragma once

#include "Scene/Battle/Result/BattleResultLayer.h"

/// The damage that each hero has dealt to a boss, by hero id.
using DamageTally = std::map<int, int>;

/// The result of a boss battle, whose panel compares the heroes' damage.
class DamageResultLayer : public BattleResultLayer {
protected:
    using BattleResultLayer::BattleResultLayer;

    /// Seconds for which the boss's fall can be watched before the panel shows.
    static constexpr float kPanelDelay = 2;

    /// Adds the panel, which pops in by itself, with a picture inside its frame.
    Sprite* addPanel(const std::string& picture);
    Menu* panelMenu() const { return m_panelMenu; }
    /// A row for each hero that the player still has. Gives the sum of those rows.
    long long setInfo(const DamageTally& tally);

private:
    Sprite* m_panel = nullptr;
    Menu* m_panelMenu = nullptr;
};
