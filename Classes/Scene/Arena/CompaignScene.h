#pragma once

#include "Scene/Arena/CompaignOpponent.h"
#include "Widget/Kit/ScreenLayer.h"

class ActivateLayer;
class CompaignOpponentCell;
class CompaignOpponentTips;
class CompaignRuleLayer;
class FightAllowance;
class FormationStrip;
class Reply;

/// The screen of the arena, the ladder of the players on one server.
class CompaignScene : public Scene {
public:
    static Scene* scene();
};

/// Shows the player's standing and formation, and three opponents to challenge.
class CompaignLayer : public ScreenLayer {
public:
    CompaignLayer();

    void onEnter() override;

    /// The ranks that earn diamonds today.
    std::vector<int> getLuckyRank() const { return m_luckyRanks; }
    /// Shows the opponent's tips, over a dark mask or without one.
    void activatedTips(const CompaignOpponent& opponent, bool masked);
    /// Shows the medals anew.
    void refreshInfo();

private:
    static constexpr int kOpponents = 3;

    void addStanding();
    void addOpponents();
    void addDialogs();
    void addDialogButtons();

    void getCompaignInfo();
    void getCompaignInfoSuccessed(const char* body);
    void updatePlayerCompaign();
    bool isLucky(int rank) const;

    /// Null for an empty place.
    CompaignOpponent* opponentAt(int index) const;
    void takeOpponents(const Reply& reply);
    void refreshOpponent();
    void refreshOpponentSuccessed(const char* body);

    void battleTouched(int index);
    void startBattle();
    void startBattleSuccessed(const char* body);
    void battleOn();

    void ruleTouched();
    void chartsTouched();
    void logTouched();
    void exchangeTouched();
    void returnMain();

    int m_rank = -1;
    std::vector<int> m_luckyRanks;
    std::vector<Ref<CompaignOpponent>> m_opponents;
    Ref<CompaignOpponent> m_challenged;

    Label* m_rankLabel = nullptr;
    Node* m_luckyMark = nullptr;
    Label* m_medals = nullptr;
    FightAllowance* m_allowance = nullptr;
    FormationStrip* m_formation = nullptr;
    std::array<CompaignOpponentCell*, kOpponents> m_cells{};

    CompaignRuleLayer* m_rules = nullptr;
    ActivateLayer* m_rankings = nullptr;
    ActivateLayer* m_log = nullptr;
    ActivateLayer* m_shop = nullptr;
    CompaignOpponentTips* m_tips = nullptr;
};
