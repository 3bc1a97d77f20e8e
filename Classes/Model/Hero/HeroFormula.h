#pragma once

#include "Model/Fwd.h"

/// A hero's attributes after growth and bonuses.
struct HeroAttributes {
    float attackMin = 0;
    float attackMax = 0;
    float defence = 0;
    float health = 0;
    float hit = 0;
    float parry = 0;
    float dodge = 0;
    float critical = 0;
    float attackSpeed = 0;
};

/// Combines the hero's base values with its growth, destinies, equipment, sets, mounts, manor heroes and advance.
/// A source whose master row or player record is missing contributes nothing.
HeroAttributes calcHeroAttributes(const PlayerHero& hero);
