/*
 * Supplies the arithmetic, chance, geometry and display helpers that skill code builds on. Most
 * read a fighter's numbers through statsOf, or work on plain values, and keep no state of their
 * own. Missing skill rows and empty fighter lists give empty or null results, which callers must
 * be ready for.
 */
#include "AI/Skill/SkillRules.h"

#include "AI/Entity/GameEntity.h"
#include "AI/Item/BaseItem.h"
#include "Manager/AudioManager.h"
#include "Manager/CacheManager.h"
#include "Model/Battle/BattleNumericalModel.h"
#include "Model/Battle/SkillInfo.h"
#include "Util/Util.h"

// Gives a reference to the fighter's own model, not a copy, so writes through it change the
// fighter. The model must exist.
BattleNumericalModel& statsOf(const GameEntity& fighter) {
    return *fighter.getBattleNumericalModel();
}

float attackShare(const GameEntity& fighter, int percent) {
    return percentOf(statsOf(fighter).getEnhancedAttackPoint(), percent);
}

// Repeatable, as nothing is rolled: a range of 100 to 150 at 50 percent gives 62.5, cut to 62.
int meanAttackShare(const GameEntity& fighter, int percent) {
    const BattleNumericalModel& stats = statsOf(fighter);
    return static_cast<int>(
        percentOf((stats.getEnhancedAttackPointMin() + stats.getEnhancedAttackPointMax()) / 2, percent));
}

float attackSpeedShare(const GameEntity& fighter, int percent) {
    return percentOf(statsOf(fighter).getEnhancedAttackSpeed(), percent);
}

// Repeated blows shrink with the health left: 20 percent of 1000 takes 200, then 160 of the
// remaining 800. The cut to a whole number makes 20 percent of 4 health a blow of 0.
Hit shareOfHealth(const GameEntity& fighter, int percent) {
    return {.damage = static_cast<int>(percentOf(statsOf(fighter).getCurHealthPoint(), percent))};
}

std::vector<int> valuesOfSkill(int skillId) {
    const SkillInfo* skill = CacheManager::sharedInstance()->getSkillInfo(skillId);
    return skill ? skill->getSkillValue() : std::vector<int>();
}

// The draw runs from 0 to 99, so a chance of 0 never passes and 100 always does.
bool rollBelow(int chance) {
    return Util::rand(0, 100) < chance;
}

// Even a chance of 0 passes here, on a draw of 0.
bool rollAtMost(int chance) {
    return Util::rand(0, 100) <= chance;
}

GameEntity* randomOf(const Fighters& fighters) {
    return fighters.empty() ? nullptr : fighters[Util::rand(0, static_cast<int>(fighters.size()))];
}

Vec2 randomDirection() {
    return directionOf(Util::rand(-kPi, kPi));
}

// Measures from edge to edge: with radii of 20 and 30, a reach of 50 covers centres up to 100
// apart, the limit included.
bool inReach(const GameEntity& centre, const GameEntity& other, float reach) {
    return centre.distanceTo(other) <= centre.getRadius() + other.getRadius() + reach;
}

// Filters its own copy and keeps the order; null entries are dropped too.
Fighters living(Fighters fighters) {
    std::erase_if(fighters, [](const GameEntity* fighter) { return !fighter || fighter->isOutOfGame(); });
    return fighters;
}

// Sine gives x and cosine gives y, so 0 is (0, 1) and a quarter turn is (1, 0).
Vec2 directionOf(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

Vec2 justInFrontOf(const GameEntity& fighter) {
    return fighter.getPosition() - Vec2(0, 1);
}

std::optional<Diagonal> diagonalOf(MoveDirection facing) {
    switch (facing) {
    case MoveDirection::upRight: return Diagonal{.down = false, .left = false};
    case MoveDirection::downRight: return Diagonal{.down = true, .left = false};
    case MoveDirection::downLeft: return Diagonal{.down = true, .left = true};
    case MoveDirection::upLeft: return Diagonal{.down = false, .left = true};
    default: return std::nullopt;
    }
}

// A reach of 300 against a reference of 200 gives 1.5. A reference of 0 gives 1, which avoids
// dividing by zero.
float artScale(int reach, int referenceSkillId) {
    const std::vector<int> reference = valuesOfSkill(referenceSkillId);
    const int referenceReach = reference.empty() ? 0 : reference.front();
    return referenceReach == 0 ? 1 : static_cast<float>(reach) / static_cast<float>(referenceReach);
}

// An item scaled to 0.5 gives 2, so the two cancel out.
float undoScaleOf(const GameEntity& fighter) {
    const float scale = fighter.getGameItem()->getScale();
    return scale > 0 ? 1 / scale : 1;
}

Armature* flashOn(GameEntity& fighter, const Art& art, BodyPoint point, int depth) {
    Armature* armature = art.playOnce();
    attachTo(fighter, armature, point, depth);
    return armature;
}

void playSound(const char* name) {
    AudioManager::playEffect(name);
}
