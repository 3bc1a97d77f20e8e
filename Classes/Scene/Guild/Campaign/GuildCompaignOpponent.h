#pragma once

#include "Scene/Arena/CompaignOpponent.h"

/// The player whom the cross-server host has picked for a fight.
class GuildCompaignOpponent : public Record<GuildCompaignOpponent, CompaignOpponent> {
    RECORD(GuildCompaignOpponent);
    FIELD(int, Score, "score");
    FIELD(int, Offset, "offset");  // how much stronger than the player they stand
    FIELD(int, Server, "server");
};
