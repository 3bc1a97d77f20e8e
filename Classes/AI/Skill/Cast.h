#pragma once

#include "AI/Buff/BuffKind.h"
#include "AI/Effect/HitEffectManager.h"
#include "AI/Skill/SkillRules.h"

class HomingSprite;
class MovingEntity;
class OneShotSprite;
class PulseSprite;
class SkillInfo;
class SkillSprite;
struct Homing;
struct OneShot;
struct Pulsing;

/// The two terms of a blow or a healing, with the caster's attack already drawn.
struct Blow {
    float base = 0;
    float flat = 0;

    float total() const { return base + flat; }
};

/// The strength of a blow that an effect deals later, and for which it draws the caster's attack then.
struct Power {
    float ratio;
    float flat;

    explicit Power(int percent, int flat = 0) : ratio(fraction(percent)), flat(static_cast<float>(flat)) {}
};

/// When the delay before a one-shot effect's art is over.
enum class Wait {
    /// When the effect's steps have reached it.
    reached,
    /// When they have passed it.
    passed,
    /// By the engine's own clock, which also runs once the battle is decided and the effects are no longer stepped.
    byEngine,
};

/// How one showing of a `OneShot` differs from the others.
struct Look {
    float scale = 1;
    /// Seconds before the art starts.
    float delay = 0;
    Wait wait = Wait::reached;
    /// Added to the movement index of the main art.
    int variant = 0;
};

/// How long a `Pulsing` goes on: until either limit is reached.
struct PulseSpan {
    float seconds = std::numeric_limits<float>::infinity();
    int pulses = std::numeric_limits<int>::max();
    /// Seconds before it begins.
    float delay = 0;
    /// In place of the kind's own.
    std::optional<float> period;
};

constexpr PulseSpan lasting(int seconds) {
    return {.seconds = static_cast<float>(seconds)};
}

/// A limit on victims that is none.
inline constexpr int kEveryone = std::numeric_limits<int>::max();

/// One casting of a skill, with everything that a casting routine does to the battle. It holds only ids, so effects
/// keep a copy for later. Whatever reads the caster needs it registered; delivering, healing, giving buffs and showing
/// do not.
class Cast {
public:
    using Pulse = std::function<void(PulseSprite&)>;
    using Arrival = std::function<void(GameEntity&)>;
    using Strike = std::function<void(GameEntity&)>;

    /// The castellan's skills and the leap's trail have no `skill`.
    explicit Cast(MovingEntity& caster, const SkillInfo* skill = nullptr, EntityId targetId = kNoEntity);

    // Who and what

    GameEntity& caster() const;
    EntityId casterId() const { return m_casterId; }
    EntityId targetId() const { return m_targetId; }
    int skillId() const { return m_skillId; }
    int skillRate() const { return m_skillRate; }
    bool casterRegistered() const;
    /// Registered and in the game.
    bool casterPresent() const;
    bool byHero() const { return m_byHero; }
    MoveDirection facing() const;
    int modelId() const;
    /// The same cast, but its buffs carry another skill id.
    Cast stampedAs(int skillId) const;

    // Choosing fighters. Only those in the game are chosen; a `limit` is filled in random order.

    /// In the order of their team.
    Fighters opponents() const;
    Fighters anywhere(int limit) const;
    /// The same, but with the target, which swaps places with the last of the team, visited last.
    Fighters anywhereTargetLast(int limit) const;
    /// Opponents in reach of `centre`, other than itself.
    Fighters around(const GameEntity& centre, int reach, int limit) const;
    Fighters aroundCaster(int reach, int limit, const GameEntity* spared = nullptr) const;
    /// Strikes the target, whatever the limit, and only then chooses the opponents around it, up to `limit` in all
    /// with the target, and strikes each of them in turn.
    void splash(GameEntity& target, int reach, int limit, const Strike& strike) const;
    /// Opponents whose bodies touch the circle.
    Fighters within(Vec2 centre, int radius, int limit) const;
    /// Null if there is none; a reach of 0 is no limit.
    GameEntity* randomOpponent(int reach = 0) const;
    /// The caster's team in its order, the caster included.
    Fighters allies() const;
    /// The hero of the caster's team who most needs healing; null if the caster is no hero.
    GameEntity* weakestHero() const;

    // Blows and healing. A skill that draws the caster's attack and also chooses its victims draws the attack first,
    // as a statement of its own: the order of two arguments of one call is the compiler's.

    /// One draw of the caster's attack.
    float attack() const;
    /// Each call draws the caster's attack anew.
    Blow blow(int percent, int flat = 0) const;
    Blow blow(Power power) const;
    /// From the caster's attack without its buffs.
    Blow enhancedBlow(Power power) const;
    /// Decides a blow without dealing it.
    Hit roll(const GameEntity& victim, Blow blow) const;
    /// Deals a decided blow; it is lost if the caster has left the game.
    void deliver(GameEntity& victim, Hit hit, int hitEffect = HitEffect::kNone) const;
    /// Rolls and deals a blow, and gives its damage: 0 for a miss.
    int hit(GameEntity& victim, Blow blow, int hitEffect = HitEffect::kNone) const;
    void hitAll(const Fighters& victims, Blow blow, int hitEffect = HitEffect::kNone) const;
    Healing rollHeal(Blow strength) const;
    void heal(GameEntity& fighter, Healing healing) const;

    // Buffs. A fighter that is out of the game gets none, even from the blow that has just felled it: it would never
    // step or end them, a stun would pull a dying monster out of its death, and a hero's would come back with a revive.

    BuffOrigin originFor(const GameEntity& owner) const;
    BuffNode* giveBuff(GameEntity& owner, const BuffDose& dose, BodyPoint point, int depth = Depth::kBody) const;
    void stun(GameEntity& victim, float seconds) const;
    /// Takes a share (`shareOf`) of the victim's defence without its buffs.
    BuffNode* breakArmour(GameEntity& victim, int percent, float seconds, int depth = Depth::kBody) const;
    /// Takes that much of the victim's defence.
    BuffNode* breakArmourBy(GameEntity& victim, float defence, float seconds, int depth = Depth::kBody) const;
    void burn(GameEntity& victim, float damagePerSecond, float seconds, int depth) const;

    // Effects. "On" a fighter they move with it; "at" a fighter or a point they stay on the map.

    void startOn(GameEntity& host, SkillSprite* sprite, BodyPoint point, int depth) const;
    void startAt(Vec2 point, SkillSprite* sprite, int depth) const;
    void flashAt(Vec2 point, const Art& art, int depth) const;
    /// Puts art that takes itself away on the map.
    void flashAt(Vec2 point, Armature* armature, int depth) const;
    /// Leaves art on the map for good.
    void leaveAt(Vec2 point, const Art& art, int depth) const;

    OneShotSprite& showOn(GameEntity& host, const OneShot& kind, BodyPoint point, int depth,
                          const Look& look = {}) const;
    OneShotSprite& showAt(GameEntity& host, const OneShot& kind, int depth, const Look& look = {}) const;
    /// Just in front of the host, but behind whoever stands in front of that.
    OneShotSprite& showAmongFighters(GameEntity& host, const OneShot& kind, const Look& look = {}) const;
    /// The effect stands in for the caster's body while it lasts.
    void hideCasterDuring(SkillSprite& sprite) const;

    PulseSprite& pulseOn(GameEntity& host, const Pulsing& kind, int depth, const PulseSpan& span, Pulse pulse) const;
    PulseSprite& pulseAt(Vec2 point, const Pulsing& kind, int depth, const PulseSpan& span, Pulse pulse) const;

    HomingSprite& launch(const Homing& kind, GameEntity& target, Arrival arrival) const;
    /// Launches an effect that delivers a decided blow, and then, unless that was a miss, does `afterDamage`.
    HomingSprite& shoot(const Homing& kind, GameEntity& target, Hit hit, Arrival afterDamage = {}) const;

private:
    MovingEntity& movingCaster() const;
    Fighters pick(int limit, const std::function<bool(const GameEntity&)>& accepts) const;
    static Fighters pick(const Fighters& candidates, const std::vector<int>& order, int limit,
                         const std::function<bool(const GameEntity&)>& accepts);

    EntityId m_casterId;
    EntityId m_targetId;
    int m_skillId;
    int m_skillRate;
    bool m_byHero;
    Weak<Node> m_map;
};
