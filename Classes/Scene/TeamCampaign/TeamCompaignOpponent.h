#pragma once

#include "Model/Hero/PlayerHero.h"
#include "Scene/TeamCampaign/TeamRules.h"

/// The player whom the cross-server search has found.
class TeamCompaignOpponent : public Record<TeamCompaignOpponent> {
    RECORD(TeamCompaignOpponent);
    FIELD(int, Id, "id");
    FIELD(std::string, Name, "name");
    FIELD(int, Gender, "gender");
    FIELD(int, Figure, "figure");
    PROPERTY(std::vector<Ref<PlayerHero>>, HeroArray1);  // "heroArray1", the team of the first round
    PROPERTY(std::vector<Ref<PlayerHero>>, HeroArray2);
    PROPERTY(std::vector<Ref<PlayerHero>>, HeroArray3);
    FIELD(int, Score, "score");
    FIELD(int, Level, "level");
    FIELD(int, VipLevel, "vip_level");
    FIELD(int, Offset, "offset");  // how they stand relative to the player: below 0 for a weaker one
    FIELD(int, Server, "server");

    bool initWithJson(const JsonValue& json);

    /// The teams of the three rounds, in order.
    std::array<std::vector<Ref<PlayerHero>>, teamRules::kTeams> getTeams() const {
        return {m_HeroArray1, m_HeroArray2, m_HeroArray3};
    }
};
