#pragma once

#include "Model/Hero/PlayerHero.h"
#include "Scene/TeamCampaign/TeamRules.h"

/// The player whom the cross-server search has found.
struct TeamCompaignOpponent {
    int id = 0;
    int server = 0;
    std::string name;
    int gender = 0;
    int figure = 0;
    int score = 0;
    int level = 0;
    int vipLevel = 0;
    /// How they stand relative to the player: below 0 for a weaker one.
    int offset = 0;
    /// By round.
    std::array<std::vector<Ref<PlayerHero>>, teamRules::kTeams> teams;

    static TeamCompaignOpponent fromJson(const JsonValue& object);
};
