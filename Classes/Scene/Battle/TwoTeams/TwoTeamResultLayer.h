#pragma once

#include "Scene/Battle/Result/BattleResultLayer.h"

class TwoTeamBattleLayer;

/// The result of a battle of two teams. It begins with only the button that leaves; a mode adds the rest.
class TwoTeamResultLayer : public BattleResultLayer {
public:
    /// The modes differ in how the button comes in.
    TwoTeamResultLayer(TwoTeamBattleLayer* battle, Entrance quitEntrance);

    /// The quit button: back to the mode's screen, leaving the battle.
    void returnTouched();

protected:
    static const char* bannerOf(bool won) { return won ? "battle_result_win.png" : "battle_fail_flag.png"; }
    static Color3 colorOf(bool won) { return won ? Color3{0, 255, 0} : Color3{255, 0, 0}; }
    /// Where the line about the outcome goes, and the middle of each hero's card under it.
    static Vec2 summaryPlace() { return wideAt(-90, 44); }
    static Vec2 cardPlace(int index) { return at(-365 + 114 * index, -94); }

    /// Bold text that begins at a point.
    static void addFigure(Node* parent, const std::string& text, float fontSize, Vec2 left, Color3 color);
    void addVictoryBanner();
    void addFormationCards();
    /// The flag, the two hints and their buttons, which come in at their full size.
    void addDefeat();

private:
    void onHeroesOpened() override;

    Weak<TwoTeamBattleLayer> m_battle;
};
