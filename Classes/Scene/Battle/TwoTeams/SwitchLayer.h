#pragma once

#include "Prelude.h"

class TeamCompaignBattleEntity;

/// The switch to the next round of a team campaign match. It shows nothing: making it brings on the round's teams.
class SwitchLayer : public Layer {
public:
    /// For the round that the match has just moved to.
    static SwitchLayer* createWithRound(TeamCompaignBattleEntity* match);
};
