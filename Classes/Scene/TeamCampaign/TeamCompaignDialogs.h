#pragma once

#include "Scene/Shared/Ladder/CrossServerRankLayer.h"
#include "Widget/Dialog/RulesDialog.h"

class TeamCompaignRankLayer : public CrossServerRankLayer {
public:
    TeamCompaignRankLayer();
};

/// The rules, the grades and what each grade earns.
class TeamCompaignRuleLayer : public RulesDialog {
public:
    TeamCompaignRuleLayer();

private:
    void addGradeTable(bool withRewards);
};
