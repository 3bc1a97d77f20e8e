#pragma once

#include "Widget/Dialog/RulesDialog.h"

/// The arena's rules, under what the player's rank earns each day.
class CompaignRuleLayer : public RulesDialog {
public:
    CompaignRuleLayer();

    void updateInfo(int rank);

private:
    Label* addReward(const char* icon, int place);
    void addSection(int number, int firstText, int lastText);

    Label* m_rank;
    Label* m_medals;
    Label* m_coins;
    Label* m_summons;
    Label* m_diamonds;
};
