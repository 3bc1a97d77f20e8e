#pragma once

#include "Scene/Shared/Ladder/CrossServerRankLayer.h"
#include "Scene/Shared/Ladder/LadderLogLayer.h"
#include "Scene/Shared/Ladder/OpponentSearchLayer.h"
#include "Widget/Dialog/RulesDialog.h"

using TeamCompaignLogLayer = LadderLogLayer;
using TeamCompaignLogCell = LadderLogCell;
/// A row of the ranking, with the grade and the score of a listed player.
using TeamCompaignRankCell = CrossServerRankCell;
using TeamOpponentSearchLayer = OpponentSearchLayer;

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
