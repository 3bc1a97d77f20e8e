#pragma once

#include "Scene/Arena/CompaignOpponent.h"
#include "Widget/Dialog/DialogLayer.h"

class BasePic;
class CompaignLayer;

/// One of the three players whom the arena offers. Pressing it shows more of them.
class CompaignOpponentCell : public MenuItemSprite {
public:
    explicit CompaignOpponentCell(CompaignLayer* screen);

    /// Keeps the opponent; nothing changes when it is the one shown already.
    void updateInfo(CompaignOpponent* opponent);
    /// Lets the opponent go and shows dashes.
    void updateInfo();
    /// Shows the opponent's tips; an empty cell opens nothing.
    void cellTouched();

private:
    Label* addFigure(const char* title, float y, Color3 color);

    CompaignLayer* m_screen;
    Ref<CompaignOpponent> m_opponent;
    BasePic* m_portrait;
    Label* m_level;
    Label* m_name;
    Label* m_rank;
    Node* m_luckyMark;
    Label* m_battlePower;
};

/// A player's standing and heroes. Any touch closes it.
class CompaignOpponentTips : public DialogLayer {
public:
    CompaignOpponentTips();

    void updateInfo(const CompaignOpponent& opponent);
    bool onTouchBegan(Touch& touch) override;

private:
    void addPortrait(const CompaignOpponent& opponent);
    void addRank(int rank);
    Label* addFigure(const char* title, float y, const std::string& text);
    void addHeroes(const CompaignOpponent& opponent);

    Node* m_content;
};
