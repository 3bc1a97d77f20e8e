#pragma once

#include "Scene/Shared/Ladder/CrossServerRankLayer.h"
#include "Scene/Shared/Ladder/LadderLogLayer.h"
#include "Scene/Shared/Ladder/OpponentSearchLayer.h"
#include "Scene/Shared/Ladder/RankCell.h"
#include "Widget/Dialog/RulesDialog.h"

using TeamCompaignLogLayer = LadderLogLayer;
using TeamCompaignLogCell = LadderLogCell;
/// A row of the ranking, to which the ranking adds the grade and the score.
using TeamCompaignRankCell = RankCell;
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
