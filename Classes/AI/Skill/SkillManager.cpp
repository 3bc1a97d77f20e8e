/*
 * Picks which ready skill a fighter uses and whom it affects, then hands the cast to the routine
 * of the skill's kind. The four skill selectors differ only in their triggers and in whether they
 * restart the cool-down of the skill they return. The random target choices narrow a list to
 * suitable living fighters before drawing one. Casts name fighters by id, and the caster is looked
 * up only when the cast runs.
 */
#include "AI/Skill/SkillManager.h"

#include "AI/Entity/HeroEntity.h"
#include "AI/Skill/SkillTable.h"
#include "Model/Battle/SkillInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Util/Codes.h"
#include "Util/Util.h"

namespace {

// Each triggered, cooled-down skill makes its own roll, and one of those that pass is drawn
// evenly. Two ready skills with a rate of 50 are thus each chosen 37.5% of the time: 25% as the
// only one to pass, plus half of the 25% when both do.
SkillInfo* chooseSkill(SkillManager::Skills skills, std::initializer_list<int> triggers) {
    std::vector<SkillInfo*> candidates;
    for (SkillInfo* skill : skills) {
        const bool triggered = std::find(triggers.begin(), triggers.end(), skill->getTriggerType()) != triggers.end();
        if (triggered && skill->getNextCoolDownSecond() <= 0 && rollBelow(skill->getRate()))
            candidates.push_back(skill);
    }
    return candidates.empty() ? nullptr : candidates[Util::rand(0, static_cast<int>(candidates.size()))];
}

SkillInfo* restarted(SkillInfo* skill) {
    if (skill) skill->resetCoolDownSecond();
    return skill;
}

// A fighter that is no MovingEntity has an empty team. The erase works on the filtered copy, so
// the side's own list keeps the fighter.
Fighters livingTeamOf(GameEntity* fighter, bool includeSelf) {
    const auto* member = dynamic_cast<MovingEntity*>(fighter);
    Fighters team = member ? living(member->getAllies()) : Fighters();
    if (!includeSelf) std::erase(team, fighter);
    return team;
}

// Dereferences asHero() unchecked, so pass heroes only.
bool isMageOrHunter(GameEntity* hero) {
    const int occupation = hero->asHero()->getPlayerHero()->getOccupationId();
    return occupation == Occupation::mage || occupation == Occupation::hunter;
}

}  // namespace

SkillInfo* SkillManager::selectSkill(Skills skills) {
    return restarted(chooseSkill(skills, {SkillTrigger::attackTurn}));
}

SkillInfo* SkillManager::selectSkill2(Skills skills) {
    return restarted(chooseSkill(skills, {SkillTrigger::afterHit, SkillTrigger::secondAfterHit}));
}

// Leaves the cool-down untouched, unlike the two selectors above, so being picked does not by
// itself make the skill wait again.
SkillInfo* SkillManager::selectSkill3(Skills skills) {
    return chooseSkill(skills, {SkillTrigger::beforeHit});
}

SkillInfo* SkillManager::selectSkill4(Skills skills) {
    return chooseSkill(skills, {SkillTrigger::normalAttack});
}

// Compares shares, not points: 50 of 200 (0.25) is chosen over 40 of 100 (0.4). The strict
// comparison keeps the earlier fighter on a tie.
GameEntity* SkillManager::selectHealTarget(const Fighters& fighters) {
    GameEntity* weakest = nullptr;
    float lowestShare = std::numeric_limits<float>::max();
    for (GameEntity* fighter : living(fighters)) {
        const float share = statsOf(*fighter).getCurHealthPoint() / statsOf(*fighter).getRealHealthPoint();
        if (share < lowestShare) {
            weakest = fighter;
            lowestShare = share;
        }
    }
    return weakest;
}

Fighters SkillManager::selectAttackTargetEntityArray(GameEntity* fighter) {
    const auto* member = dynamic_cast<MovingEntity*>(fighter);
    return member ? member->getOpponents() : Fighters();
}

GameEntity* SkillManager::selectRandAttackTargetEntity(GameEntity* fighter, float range) {
    Fighters candidates = living(selectAttackTargetEntityArray(fighter));
    if (range > 0)
        std::erase_if(candidates, [&](const GameEntity* other) { return !inReach(*fighter, *other, range); });
    return randomOf(candidates);
}

GameEntity* SkillManager::selectRandTargetEntity(GameEntity* fighter, bool includeSelf) {
    return randomOf(livingTeamOf(fighter, includeSelf));
}

// If the caster is the only mage or hunter and includeSelf is false, the draw falls back to the
// whole remaining team.
GameEntity* SkillManager::selectRandTargetEntity2(GameEntity* fighter, bool includeSelf) {
    if (!fighter->asHero()) return nullptr;
    const Fighters team = livingTeamOf(fighter, includeSelf);
    Fighters preferred;
    std::copy_if(team.begin(), team.end(), std::back_inserter(preferred), isMageOrHunter);
    return randomOf(preferred.empty() ? team : preferred);
}

void SkillManager::playSkill(const SkillInfo* skill, int casterId, int targetId) {
    if (skill) playSkillAs(skillKindOf(skill->getId()), skill, casterId, targetId);
}

// The kind picks the routine while the values come from the skill itself, so all levels of a kind
// share one row: skill 7105 is looked up as 7100 but cast with its own numbers.
void SkillManager::playSkillAs(int kind, const SkillInfo* skill, int casterId, int targetId) {
    const SkillRow* row = skill ? findSkillRow(kind * 100) : nullptr;
    auto* caster = dynamic_cast<MovingEntity*>(findLivingFighter(casterId));
    if (row && caster) row->routine(Cast(*caster, skill, targetId), skill->getSkillValue());
}
