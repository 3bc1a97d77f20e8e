#pragma once

#include <vector>

class GameEntity;
class HeroEntity;
class MonsterEntity;
class PlayerHero;

/// Decides who fights whom, and which hero ranks above which.
class AttackPriorityManager {
public:
    /// The living monster nearest to the hero among those near its major hero, or null. Those are measured from the
    /// team's main tank or, without `fromMainTank`, from its major hero, which is the same hero.
    static MonsterEntity* selectTargetMonter(const HeroEntity* hero, const std::vector<MonsterEntity*>& monsters,
                                             bool fromMainTank = false);
    /// The last living hero within the monster's warning distance, or null.
    static HeroEntity* selectTargetHero(const MonsterEntity* monster, const std::vector<HeroEntity*>& heroes);

    /// Warriors lead, then hunters, mages and priests.
    static int getMajorHeroPriority(int occupationId);
    /// Whether `second` ranks above `first`: by occupation, then by battle power.
    static bool compareAttackPriority(const PlayerHero* first, const PlayerHero* second);
    /// The same for fighters, without the skill bonus. Anything ranks above null, and a hero above the building.
    static bool compareAttackPriority(GameEntity* first, GameEntity* second);
};
