#pragma once

#include "Model/Hero/PlayerHero.h"

/// The player who holds a fight node.
struct ExpeditionOpponent {
    std::string name;
    int figure = 0;
    int level = 0;
    std::vector<Ref<PlayerHero>> heroes;

    static ExpeditionOpponent fromJson(const JsonValue& object);
};
