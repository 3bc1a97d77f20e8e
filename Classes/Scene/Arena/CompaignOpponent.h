#pragma once

#include "Model/Hero/PlayerHero.h"

/// One player of the arena's ladder, as the server describes them.
class CompaignOpponent : public Record<CompaignOpponent> {
    RECORD(CompaignOpponent);
    FIELD(int, Id, "id");
    FIELD(std::string, Name, "name");
    FIELD(int, Gender, "gender");
    FIELD(int, Figure, "figure");                       // the portrait
    PROPERTY(std::vector<Ref<PlayerHero>>, HeroArray);  // "hero", the defending formation; a ranking leaves it out
    FIELD(int, Rank, "rank");                           // 1 is the best
    FIELD(int, Level, "level");
    FIELD(int, VipLevel, "vip_level");
    FIELD(int, BattlePower, "battle_power");
    FIELD(int, WinRate, "win_rate");  // in percent

    /// The win rate of a player who has never fought.
    static constexpr int kNoWinRate = -1;

    bool initWithJson(const JsonValue& json);
};
