// The eight states that every mode has. A mode's family differs from the others in whom its heroes go for and in
// whether they keep to a major hero that the player steers.

#include "AI/State/HeroStates.h"

#include "AI/Buff/BuffKinds.h"
#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Controller/TwoTeamBattles.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Entity/MonsterEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Item/GameItem.h"
#include "AI/Rules/AttackPriorityManager.h"
#include "AI/Skill/SkillManager.h"
#include "Model/Hero/PlayerHero.h"

namespace {

/// A hero that stands this far from a walking major hero follows it.
constexpr float kFollowDistance = 280;
// Shorter than the mission leash: at a distance of 150 from the walking major hero, GlobalState
// pulls a hero away in a dungeon but leaves it alone in a mission.
constexpr float kDungeonFollowDistance = 100;
/// A hero that stands this far from the body of a major hero that is not walking approaches it.
constexpr float kApproachDistance = 400;
constexpr float kLeapStunSeconds = 0.1f;

// Fixes two things for a family: how StandState picks a target, and whether its heroes are tied to
// a major hero at all.
enum class Foe { monsters, heroes };

/// A state of one family, named "Hero" + mode + role + "State".
class FamilyState : public HeroState {
protected:
    // The name is put together once, at construction: mode "Expedition" and role "Stand" give
    // "HeroExpeditionStandState".
    FamilyState(std::string_view mode, Foe foe, std::string_view role, Messaging messages)
        : HeroState(fmt::format("Hero{}{}State", mode, role), messages), m_foe(foe) {}

    bool fightsMonsters() const { return m_foe == Foe::monsters; }

private:
    // The only data these states hold, and it never changes. Whatever differs between heroes is
    // kept on the hero, because one state object serves all heroes of its family.
    Foe m_foe;
};

// Only HeroMoveState counts as walking. A major hero that chases, leaps or fights is not walking,
// so it does not drag the others along through GlobalState.
bool isWalking(const HeroEntity& major) {
    return major.isInState(HeroMoveState::sharedInstance());
}

class InitialState final : public FamilyState {
public:
    InitialState(std::string_view mode, Foe foe) : FamilyState(mode, foe, "Initial", Messaging::declined) {}

    void execute(HeroEntity* hero, float /*dt*/) override { hero->stand(); }
};

/// Whatever a hero is doing, it breaks off to follow a major hero that has walked too far.
class GlobalState final : public FamilyState {
public:
    GlobalState(std::string_view mode, Foe foe) : FamilyState(mode, foe, "Global", Messaging::accepted) {}

    void execute(HeroEntity* hero, float /*dt*/) override {
        // Stays null in the two-team families, so this state does nothing there.
        const HeroEntity* major = fightsMonsters() ? hero->getMajorHero() : nullptr;
        if (!major || major == hero || !isWalking(*major)) return;
        // A hero that is already following must not enter the state again, or it would plan its
        // route anew in every frame.
        if (hero->isOutOfGame() || hero->isInState(HeroFollowState::sharedInstance())) return;
        if (hero->distanceTo(*major) > leash()) hero->changeState(HeroFollowState::sharedInstance());
    }

private:
    // In the modes that are not listed the leash is 0, so any gap at all to a walking major hero
    // sends the others after it.
    static float leash() {
        switch (currentBattleType()) {
        case BattleType::dungeon: return kDungeonFollowDistance;
        case BattleType::mission: return kFollowDistance;
        default: return 0;
        }
    }
};

// The hub of a family: a standing hero first looks whether it must rejoin the major hero, and only
// then for someone to fight. With neither it goes on standing and asks again in the next frame.
class StandState final : public FamilyState {
public:
    StandState(std::string_view mode, Foe foe) : FamilyState(mode, foe, "Stand", Messaging::declined) {}

    void enter(HeroEntity* hero) override { hero->playIdle(); }
    void exit(HeroEntity* hero) override { hero->getGameItem()->stopStand(); }

    void execute(HeroEntity* hero, float /*dt*/) override {
        // Comes before the choice of a target, since otherwise a hero that has strayed would start
        // a new chase instead of returning.
        if (HeroState* rejoining = fightsMonsters() ? wayBackToMajor(*hero) : nullptr)
            return hero->changeState(rejoining);
        const GameEntity* target = fightsMonsters() ? chooseMonster(*hero) : chooseEnemyHero(*hero);
        if (!target) return;
        hero->chase(target->getEntityId());
        // HeroFollowState sets this flag on exit, and chooseMonster has already read it above. It
        // is cleared only once a target was found, so a hero that finds none keeps it for its next
        // attempt.
        if (isNearestFirst()) hero->setJustExitedFollow(false);
    }

private:
    /// Null for a hero that is near enough.
    static HeroState* wayBackToMajor(const HeroEntity& hero) {
        // With a major hero of radius 50, a hero follows from beyond 280 while the major hero
        // walks, and approaches from beyond 450 while it does not. HeroApproachState ends below
        // 350 in that case, and the 100 between the two limits keeps a hero from switching back
        // and forth at the edge.
        const HeroEntity* major = hero.getMajorHero();
        if (!major || major == &hero) return nullptr;
        const float distance = hero.distanceTo(*major);
        if (isWalking(*major)) return distance > kFollowDistance ? HeroFollowState::sharedInstance() : nullptr;
        return distance > major->getRadius() + kApproachDistance ? HeroApproachState::sharedInstance() : nullptr;
    }

    /// In missions and the tutorial each hero goes for the monster nearest to it.
    static bool isNearestFirst() {
        return currentBattleType() == BattleType::tutorial || currentBattleType() == BattleType::mission;
    }

    // Takes a mutable hero because teamTarget may clear its target. A battle type that is not
    // handled yields no target, and the hero goes on standing.
    static GameEntity* chooseMonster(HeroEntity& hero) {
        if (isNearestFirst()) return nearestMonster(hero, hero.getJustExitedFollow());
        switch (currentBattleType()) {
        case BattleType::dungeon:
        case BattleType::guildBoss: return teamTarget(hero);
        default: return nullptr;
        }
    }

    static GameEntity* nearestMonster(const HeroEntity& hero, bool fromMainTank = false) {
        // The cast gives null both for a hero without a controller and for a controller of another
        // kind, so one check covers the two.
        const auto* battle = dynamic_cast<BaseBattleEntity*>(hero.getController());
        if (!battle) return nullptr;
        return AttackPriorityManager::selectTargetMonter(&hero, battle->getMonsterTeamEntity()->getMonsterEntityArray(),
                                                         fromMainTank);
    }

    /// Before the first lesson of the tutorial's dungeon the team would go for the boss, and the lesson would mark
    /// a place that the boss has left.
    static bool awaitsFirstLesson(const HeroEntity& hero) {
        const BattleController* battle = hero.getController();
        return battle && battle->getListener().isGuideBattle() && battle->getListener().getGuideFlag() == 0;
    }

    /// The major hero picks the monster that the whole team fights.
    static GameEntity* teamTarget(HeroEntity& hero) {
        // The others borrow the living target of the major hero and never search for themselves.
        // Until the major hero has a target, or when there is no major hero, they stand.
        const HeroEntity* major = hero.getMajorHero();
        if (major != &hero) return major ? major->getLivingTarget() : nullptr;
        GameEntity* monster = awaitsFirstLesson(hero) ? nullptr : nearestMonster(hero);
        // Clears the old target of the major hero as well, because the others read it from there
        // and would go on fighting it.
        if (!monster) hero.setTargetEntityId(kNoEntity);
        return monster;
    }

    // Nobody moves before the battle reports that fighting has begun. After that the only
    // candidate is the tank that the enemy team names; if it is missing or out of the game, no
    // other enemy is tried and the hero waits.
    static GameEntity* chooseEnemyHero(const HeroEntity& hero) {
        const auto* battle = dynamic_cast<TwoTeamBattleEntity*>(hero.getController());
        if (!battle || !battle->getListener().isFighting()) return nullptr;
        const HeroTeamEntity* enemies = battle->getHeroTeamEntityTarget(hero.getSide());
        HeroEntity* tank = enemies ? enemies->getMTEntity() : nullptr;
        return tank && !tank->isOutOfGame() ? tank : nullptr;
    }
};

// Runs after the target until it is within reach or a leap is possible. There is no exit step, so
// the target id survives into the attack or leap state, whose enter needs it.
class ChaseState final : public FamilyState {
public:
    ChaseState(std::string_view mode, Foe foe) : FamilyState(mode, foe, "Chase", Messaging::accepted) {}

    void enter(HeroEntity* hero) override {
        // The id must be moved over before the next line clears it. It travels in a separate field
        // because AttackState clears the ordinary target id when it is left, also when it is left
        // for a chase.
        hero->setTargetEntityId(hero->getNextChaseEntityId());
        hero->setNextChaseEntityId(kNoEntity);
        const GameEntity* target = hero->getLivingTarget();
        if (!target || !hero->planRoute(target->getPosition())) hero->dropTarget();
    }

    void execute(HeroEntity* hero, float dt) override {
        const GameEntity* target = hero->getLivingTarget();
        if (!target) return hero->dropTarget();
        const float distance = hero->distanceTo(*target);
        // Tested before the leap, so a hero that can already strike does not jump. The margin is
        // taken off the reach, which asks for a little more closeness here than the bare reach.
        if (distance <= hero->reachAgainst(*target) - kReachMargin) return hero->changeStateTo(HeroRole::attack);
        if (hero->getPlayerHero()->canUseLeapSkill(distance)) return hero->changeStateTo(HeroRole::leap);
        // When no route can be kept, the hero stays where it is in this frame and the checks above
        // run again in the next.
        if (hero->keepRouteTo(target->getPosition()))
            hero->runAlongRoute(hero->getPlayerHero()->getRealMoveSpeed() * dt);
    }
};

// A fight has two phases: the hero first walks to its place around the target, if it needs to, and
// then alternates between a waiting stand and its strikes until the target is lost or out of
// reach.
class AttackState final : public FamilyState {
public:
    AttackState(std::string_view mode, Foe foe) : FamilyState(mode, foe, "Attack", Messaging::declined) {}

    /// The first melee attacker strikes from where it stands; later ones spread around the target.
    void enter(HeroEntity* hero) override {
        GameEntity* target = hero->getLivingTarget();
        if (!target) return hero->dropTarget();
        // Asked before a place is requested from the target, so that the answer concerns earlier
        // attackers and not this hero.
        const bool isFirst = !target->hasAttackPositionUsed();
        const Vec2 place = target->getNextAttackingPosition(hero);
        // A ranged hero walks whenever its place differs from where it stands, even as the first
        // attacker. A melee hero walks unless it is the first.
        if (hero->isAttackRemote() ? place != hero->getPosition() : !isFirst) {
            // Against monsters, a hero that finds no way to its place strikes from where it stands.
            if (!hero->walkToAttackPosition(place) && fightsMonsters()) hero->strikeWithoutRoute();
            return;
        }
        hero->setAttackPosition(place);
        hero->strikeFromHere();
    }

    void execute(HeroEntity* hero, float dt) override {
        const GameEntity* target = hero->getLivingTarget();
        if (target && hero->isAdjustingAttackPosition()) return adjustPosition(*hero, *target, dt);
        // Stands before the check for a lost target, so a strike that has begun is finished even
        // if its target is gone by then.
        if (hero->isAttacking()) return;
        if (!target) return hero->dropTarget();

        if (!hero->isAttackingStand()) hero->startAttackingStand();
        // Out of reach alone is not enough to resume the chase: the delay counted since the attack
        // began must have run out too.
        if (hero->getEnterAttackSecond() <= 0 && !hero->isWithinReach(*target))
            return hero->chase(target->getEntityId());
        face(*hero, *target);
        if (hero->getNextAttackSecond() <= 0) takeTurn(*hero);
    }

    // Gives back the place at the target, so that later attackers can be placed properly. Every
    // way out of the state passes here, a chase of the same target included.
    void exit(HeroEntity* hero) override {
        hero->stopFighting();
        hero->forgetAttackPosition();
        hero->releaseAttackPosition();
        hero->setTargetEntityId(kNoEntity);
    }

private:
    static void face(HeroEntity& hero, const GameEntity& target) {
        hero.getGameItem()->turnToward(target.getPosition() - hero.getPosition());
    }

    void adjustPosition(HeroEntity& hero, const GameEntity& target, float dt) const {
        // In the two-team modes a hero without a route waits here, still adjusting. Against
        // monsters it goes on, and with no way points left it ends the adjustment where it stands.
        if (!hero.getMoveInfo() && !fightsMonsters()) return;
        if (hero.hasWayPoints()) {
            const PlayerHero* record = hero.getPlayerHero();
            hero.runAlongRoute((fightsMonsters() ? record->getRealMoveSpeed() : record->getMoveSpeed()) * dt);
        } else {
            hero.finishAdjusting();
            face(hero, target);
        }
    }

    // A skill that is ready takes the place of the plain attack. Either one starts the interval
    // anew, so a skill also uses up the turn.
    static void takeTurn(HeroEntity& hero) {
        hero.stopAttackingStand();
        if (SkillInfo* skill = SkillManager::selectSkill(hero.getPlayerHero()->getSkillArray())) {
            hero.playSkill(skill);
        } else {
            hero.attack();
        }
        hero.setNextAttackSecond(hero.getAttackInterval());
    }
};

/// Flies straight at the target, over whatever is in the way, and stuns it for a moment.
class LeapState final : public FamilyState {
public:
    LeapState(std::string_view mode, Foe foe) : FamilyState(mode, foe, "Leap", Messaging::accepted) {}

    void enter(HeroEntity* hero) override {
        trace("HeroLeapState::enter");
        hero->setNextChaseEntityId(kNoEntity);
        // Kept on the hero and not in this shared state, so that heroes leaping at the same time
        // do not mix up their distances.
        hero->setLeapDistance(0);
        if (!hero->getLivingTarget()) hero->dropTarget();
    }

    void execute(HeroEntity* hero, float dt) override {
        trace("HeroLeapState::execute");
        GameEntity* target = hero->getLivingTarget();
        if (!target) return hero->dropTarget();
        // The leap ends when the bodies touch: with radii of 40 and 30, at a distance of 70 or
        // less.
        if (hero->distanceTo(*target) <= target->getRadius() + hero->getRadius()) {
            hero->changeStateTo(HeroRole::attack);
            // Uses the target fetched above, so the stun still reaches it if entering the attack
            // state made the hero drop its target.
            giveStun(*target, kLeapStunSeconds, hero->getEntityId(), 0);
        } else {
            fly(*hero, *target, kLeapSpeed * dt);
        }
    }

    void exit(HeroEntity* /*hero*/) override { trace("HeroLeapState::exit"); }

private:
    static void fly(HeroEntity& hero, const GameEntity& target, float step) {
        hero.runToward(target.getPosition() - hero.getPosition());
        // Fractions are cut off in each frame: 10 covered and a step of 7.6 leave 17, not 17.6.
        float covered = std::trunc(hero.getLeapDistance() + step);
        if (covered > kLeapTrailStep) {
            // Only one trail step is taken off, and one skill played, per frame. What remains
            // counts toward the next one.
            covered -= kLeapTrailStep;
            SkillManager::playSkill85(hero.getEntityId(), target.getEntityId());
        }
        hero.setLeapDistance(covered);
        hero.stepToward(target.getPosition(), step);
    }

    // Only the family against monsters writes these lines, so two-team battles stay out of the
    // log.
    void trace(std::string_view line) const {
        if (fightsMonsters()) logLine(LogLevel::info, line);
    }
};

class DieState final : public FamilyState {
public:
    DieState(std::string_view mode, Foe foe) : FamilyState(mode, foe, "Die", Messaging::accepted) {}

    void enter(HeroEntity* hero) override {
        hero->getGameItem()->stopAllShiftAction();
        hero->die();
        // Shows the sprite again in case the hero was hidden when it died.
        hero->getGameItem()->setSpriteVisable(true);
    }
};

class DeadState final : public FamilyState {
public:
    DeadState(std::string_view mode, Foe foe) : FamilyState(mode, foe, "Dead", Messaging::declined) {}

    void enter(HeroEntity* hero) override { hero->disappear(); }
};

// Owns its eight states by value, so the pointers that stateOf hands out stay valid as long as the
// family lives.
class Family {
public:
    Family(std::string_view mode, Foe foe)
        : m_initial(mode, foe), m_global(mode, foe), m_stand(mode, foe), m_chase(mode, foe), m_attack(mode, foe),
          m_leap(mode, foe), m_die(mode, foe), m_dead(mode, foe) {}

    HeroState* stateOf(HeroRole role) {
        switch (role) {
        case HeroRole::initial: return &m_initial;
        case HeroRole::global: return &m_global;
        case HeroRole::stand: return &m_stand;
        case HeroRole::chase: return &m_chase;
        case HeroRole::attack: return &m_attack;
        case HeroRole::leap: return &m_leap;
        case HeroRole::die: return &m_die;
        // Leaves the switch instead of returning, so the function has a return on every path.
        // Without a default case, compilers can warn when a new role is not handled.
        case HeroRole::dead: break;
        }
        return &m_dead;
    }

private:
    InitialState m_initial;
    GlobalState m_global;
    StandState m_stand;
    ChaseState m_chase;
    AttackState m_attack;
    LeapState m_leap;
    DieState m_die;
    DeadState m_dead;
};

struct Families {
    Family againstMonsters{"", Foe::monsters};
    Family arena{"Compaign", Foe::heroes};
    Family expedition{"Expedition", Foe::heroes};
    Family guildLeague{"GuildLeague", Foe::heroes};
    Family guildCampaign{"GuildCompaign", Foe::heroes};
    Family teamCampaign{"TeamCompaign", Foe::heroes};
};

}  // namespace

// All 48 states are built together on the first call and live until the program ends, so callers
// may keep the pointers and must not delete them.
HeroState* heroState(BattleType type, HeroRole role) {
    static Families families;
    switch (type) {
    case BattleType::arena: return families.arena.stateOf(role);
    case BattleType::expedition: return families.expedition.stateOf(role);
    case BattleType::guildLeague: return families.guildLeague.stateOf(role);
    case BattleType::guildCampaign: return families.guildCampaign.stateOf(role);
    case BattleType::teamCampaign: return families.teamCampaign.stateOf(role);
    // Mission, dungeon, guild boss, tutorial and statistics battles all end here, which makes
    // HeroStandState, though defined for missions, the very object that a dungeon hero stands in.
    default: return families.againstMonsters.stateOf(role);
    }
}
