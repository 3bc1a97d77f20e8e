#pragma once

#include "Model/Hero/PlayerHero.h"
#include "Model/Shared/Rewards.h"

/// The player who holds a fight node.
class ExpeditionOpponent : public Record<ExpeditionOpponent> {
    RECORD(ExpeditionOpponent);
    FIELD(int, Id, "player_id");
    FIELD(std::string, Name, "player_name");
    FIELD(int, Gender, "gender");
    FIELD(int, Figure, "figure");                       // the portrait
    PROPERTY(std::vector<Ref<PlayerHero>>, HeroArray);  // "hero_team", in the reply's order
    FIELD(int, Level, "level");

    bool initWithJson(const JsonValue& json);
};

/// What a chest held.
class ExpeditionReward : public Record<ExpeditionReward> {
    RECORD(ExpeditionReward);
    FIELD(int, CoinCount, "coin_count");
    FIELD(int, MedalCount, "medal_count");
    PROPERTY(std::vector<Goods>, Items);  // "items"

    bool initWithJson(const JsonValue& json);
};
