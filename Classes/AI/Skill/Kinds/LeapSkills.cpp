// The leap. The fighters' leap states do the moving and the landing.

#include "AI/Entity/HeroEntity.h"
#include "AI/Skill/Kinds/SkillKinds.h"
#include "AI/State/BossStates.h"
#include "Model/Battle/MonsterInfo.h"

namespace {

/// Null for a monster that cannot leap in this battle.
MonsterState* leapStateOf(const MonsterInfo& monster) {
    // A monster has one id for dungeons and another for guild battles, and the kind of battle
    // decides which is compared. In any other battle both tests below fail and the result is null.
    const auto isBoss = [&](int dungeonMonsterId, int guildMonsterId) {
        if (currentBattleType() == BattleType::dungeon) return monster.getDungeonMonsterId() == dungeonMonsterId;
        return currentBattleType() == BattleType::guildBoss && monster.getGuildMonsterId() == guildMonsterId;
    };
    if (isBoss(1441, 20057)) return MGMDMonsterLeapState::sharedInstance();
    if (isBoss(3800, 20089)) return ATMMonsterLeapState::sharedInstance();
    return nullptr;
}

/// Leap, at a random opponent.
void playSkill50(const Cast& cast) {
    if (HeroEntity* hero = cast.caster().asHero()) {
        const GameEntity* target = cast.randomOpponent();
        if (!target) return;
        // Must come before the leap, which goes to the target that the hero holds.
        hero->setTargetEntityId(target->getEntityId());
        hero->leapAtTarget();
    } else if (MonsterEntity* monster = cast.caster().asMonster()) {
        if (MonsterState* leap = leapStateOf(*monster->getMonsterInfo())) monster->changeState(leap);
    }
}

constexpr int kTrailVariants = 2;
constexpr OneShot SkillSpriteCF{Art("chongfeng", kBlendAdditive), "chongfeng callback"};
constexpr OneShot SkillSpriteCF2{Art("chongfeng_b", kBlendAlpha), "chongfeng callback"};

}  // namespace

// Takes ids, not a Cast, so both fighters are looked up again and the trail is dropped if either
// is gone. The dynamic_cast passes null through, so one test covers a missing leaper and one that
// is not a MovingEntity.
void SkillManager::playSkill85(int leaperId, int targetId) {
    auto* leaper = dynamic_cast<MovingEntity*>(findLivingFighter(leaperId));
    const GameEntity* target = findLivingFighter(targetId);
    if (!leaper || !target) return;

    const Cast cast(*leaper);
    const Vec2 direction = (target->getPosition() - leaper->getPosition()).normalized();
    // Both layers are turned by the same direction, so the front and back halves of the trail line
    // up.
    const auto mark = [&](const OneShot& kind, int depth, int variant) {
        aimBoneInDoubles(*cast.showAt(*leaper, kind, depth, {.variant = variant}).getMainArmature(), "layeraim0",
                         direction);
    };
    // Only the front layer varies; the back one keeps variant 0.
    mark(SkillSpriteCF, Depth::kFront, Util::rand(0, kTrailVariants));
    mark(SkillSpriteCF2, Depth::kBehind, 0);
}

// Kind 85 has no routine in its row, since playSkill85 takes other arguments than a cast routine.
// The row still lists its art.
SkillTable leapSkills() {
    const Names trail = {"8500/chongfeng", "8500/chongfeng_b"};
    return {
        {{50}, playSkill50, trail},
        {{85}, {}, trail},
    };
}
