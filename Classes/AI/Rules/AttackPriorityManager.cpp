/*
 * Picks targets by scanning the lists it is handed, and ranks heroes by occupation and then by
 * battle power. A hero keeps the nearest monster, whereas a monster keeps the last hero it
 * notices, so the order of the hero list decides there. No state is kept between calls.
 */
#include "AI/Rules/AttackPriorityManager.h"

#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Entity/MonsterEntity.h"
#include "Model/Battle/BattleNumericalManager.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"

namespace {

/// How far beyond the major hero's body the team looks for monsters.
constexpr float kTeamSight = 400;

/// `Rated` chooses the formula of the battle power that breaks a tie.
template <class Rated>
bool ranksAbove(const PlayerHero* challenger, const PlayerHero* holder) {
    const int challenge = AttackPriorityManager::getMajorHeroPriority(challenger->getOccupationId());
    const int held = AttackPriorityManager::getMajorHeroPriority(holder->getOccupationId());
    if (challenge != held) return challenge > held;
    // The cast selects the overload of calcBattlePower at compile time. The comparison is strict,
    // so two heroes equal in occupation and power do not rank above each other.
    return BattleNumericalManager::calcBattlePower(static_cast<const Rated*>(challenger)) >
           BattleNumericalManager::calcBattlePower(static_cast<const Rated*>(holder));
}

}  // namespace

MonsterEntity* AttackPriorityManager::selectTargetMonter(const HeroEntity* hero,
                                                         const std::vector<MonsterEntity*>& monsters,
                                                         bool fromMainTank) {
    const HeroEntity* major = hero->getMajorHero();
    const HeroTeamEntity* team = hero->getHeroTeamEntity();
    // A hero without a team falls back to its major hero even when the main tank is asked for. A
    // team that has no main tank gives null.
    const HeroEntity* reference = fromMainTank && team ? team->getMTEntity() : major;
    if (!major || !reference) return nullptr;
    const float sight = major->getRadius() + kTeamSight;

    MonsterEntity* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (MonsterEntity* monster : monsters) {
        // Two distances are at work: this filter measures from the reference, the ranking below
        // from the hero itself. A major hero of radius 30 gives a sight of 430, whichever
        // reference is used.
        if (monster->isOutOfGame() || monster->distanceTo(*reference) > sight) continue;
        const float distance = monster->distanceTo(*hero);
        if (distance < shortest) {
            nearest = monster;
            shortest = distance;
        }
    }
    return nearest;
}

HeroEntity* AttackPriorityManager::selectTargetHero(const MonsterEntity* monster,
                                                    const std::vector<HeroEntity*>& heroes) {
    const float sight = monster->getMonsterInfo()->getWarningDistance() + monster->getRadius();
    HeroEntity* noticed = nullptr;
    for (HeroEntity* hero : heroes) {
        // Both bodies extend the range: a warning distance of 200 with radii 30 and 20 notices
        // below 250. Each later match replaces the earlier one.
        if (!hero->isOutOfGame() && hero->distanceTo(*monster) < sight + hero->getRadius()) noticed = hero;
    }
    return noticed;
}

int AttackPriorityManager::getMajorHeroPriority(int occupationId) {
    switch (occupationId) {
    case Occupation::warrior: return 400;
    case Occupation::hunter: return 300;
    case Occupation::mage: return 200;
    case Occupation::priest: return 100;
    // An occupation not listed ranks below every listed one.
    default: return 0;
    }
}

bool AttackPriorityManager::compareAttackPriority(const PlayerHero* first, const PlayerHero* second) {
    // The arguments are swapped because the question is whether the second outranks the first. As
    // a sorting predicate this puts the highest rank last.
    return ranksAbove<PlayerHero>(second, first);
}

bool AttackPriorityManager::compareAttackPriority(GameEntity* first, GameEntity* second) {
    // Tested before the challenger, so the answer is true even when both are null.
    if (!first) return true;
    const HeroEntity* challenger = second ? second->asHero() : nullptr;
    if (!challenger) return false;
    // This must precede the hero test below, which answers false for a holder that is no hero.
    if (first->getEntityType() == EntityType::building) return true;
    const HeroEntity* holder = first->asHero();
    return holder && ranksAbove<BattleNumericalModel>(challenger->getPlayerHero(), holder->getPlayerHero());
}
