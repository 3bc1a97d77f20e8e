/*
 * Turns one casting of a skill into chosen victims, blows, buffs and effects on the map. Fighters
 * are looked up again by id at each use, so a copy kept by an effect works with the battle as it
 * is then. A blow passes through three steps: `blow` draws the caster's attack, `roll` settles the
 * result against one victim, and `deliver` hands it over. `hit` joins the last two, while `shoot`
 * takes a settled result and delivers it on arrival.
 */
#include "AI/Skill/Cast.h"

#include "AI/Buff/BuffKinds.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/MovingEntity.h"
#include "AI/Grid/Map.h"
#include "AI/Item/GameItem.h"
#include "AI/Skill/SkillManager.h"
#include "AI/Skill/SkillSpriteManager.h"
#include "AI/Skill/Sprites/HomingSprite.h"
#include "AI/Skill/Sprites/OneShotSprite.h"
#include "AI/Skill/Sprites/PulseSprite.h"
#include "AI/View/MapItem.h"
#include "Model/Battle/BattleNumericalManager.h"
#include "Model/Battle/BattleNumericalModel.h"
#include "Model/Battle/ModelInfo.h"
#include "Model/Battle/SkillInfo.h"
#include "Util/Util.h"

// The map view is taken once, here, so a kept copy can place effects without asking the caster
// again. Without a skill the id and rate are 0, and without a map the view is null.
Cast::Cast(MovingEntity& caster, const SkillInfo* skill, EntityId targetId)
    : m_casterId(caster.getEntityId()), m_targetId(targetId), m_skillId(skill ? skill->getId() : 0),
      m_skillRate(skill ? skill->getRate() : 0), m_byHero(caster.getEntityType() == EntityType::hero),
      m_map(caster.getMap() ? caster.getMap()->getMapItem() : nullptr) {}

// Who and what

GameEntity& Cast::caster() const {
    // The lookup is dereferenced unchecked, so code that runs after the casting itself must first
    // ask casterRegistered or casterPresent.
    return *findFighter(m_casterId);
}

MovingEntity& Cast::movingCaster() const {
    // The unchecked downcast holds because the constructor takes the id from a MovingEntity.
    return static_cast<MovingEntity&>(caster());
}

bool Cast::casterRegistered() const {
    return findFighter(m_casterId) != nullptr;
}

bool Cast::casterPresent() const {
    return findLivingFighter(m_casterId) != nullptr;
}

MoveDirection Cast::facing() const {
    return movingCaster().getGameItem()->getDirection();
}

int Cast::modelId() const {
    return movingCaster().getGameItem()->getModelInfo()->getId();
}

Cast Cast::stampedAs(int skillId) const {
    Cast stamped = *this;
    stamped.m_skillId = skillId;
    return stamped;
}

// Choosing fighters

Fighters Cast::pick(int limit, const std::function<bool(const GameEntity&)>& accepts) const {
    const Fighters candidates = movingCaster().getOpponents();
    return pick(candidates, Util::confound(static_cast<int>(candidates.size())), limit, accepts);
}

// Walks the candidates in the given order, whose entries must be valid indexes into them. The
// limit counts accepted fighters and is tested first, so 0 picks nobody. `accepts` is asked only
// about fighters still in the game.
Fighters Cast::pick(const Fighters& candidates, const std::vector<int>& order, int limit,
                    const std::function<bool(const GameEntity&)>& accepts) {
    Fighters picked;
    for (const int index : order) {
        if (std::ssize(picked) >= limit) break;
        GameEntity* candidate = candidates[index];
        if (!candidate->isOutOfGame() && accepts(*candidate)) picked.push_back(candidate);
    }
    return picked;
}

Fighters Cast::opponents() const {
    return living(movingCaster().getOpponents());
}

Fighters Cast::anywhere(int limit) const {
    return pick(limit, [](const GameEntity&) { return true; });
}

Fighters Cast::anywhereTargetLast(int limit) const {
    Fighters candidates = movingCaster().getOpponents();
    // An empty team must leave here, as the last index below would be -1.
    if (candidates.empty()) return {};
    const auto target = std::ranges::find(candidates, m_targetId, &GameEntity::getEntityId);
    // The copy and the team's own list get the same swap. With the target T, the order A T B C
    // becomes A C B T. If the target is not in the team, whoever stands last is visited last
    // instead.
    if (target != candidates.end()) {
        std::iter_swap(target, candidates.end() - 1);
        // The list handed out is the opposing team's own, which the swap reorders for good.
        movingCaster().swapOpponentWithLast(m_targetId);
    }
    const int last = static_cast<int>(candidates.size()) - 1;
    // Only the indexes before the last are shuffled: of four opponents 0 to 2 come in random
    // order, then 3.
    std::vector<int> order = Util::confound(last);
    order.push_back(last);
    return pick(candidates, order, limit, [](const GameEntity&) { return true; });
}

Fighters Cast::around(const GameEntity& centre, int reach, int limit) const {
    return pick(limit, [&](const GameEntity& other) { return &other != &centre && inReach(centre, other, reach); });
}

Fighters Cast::aroundCaster(int reach, int limit, const GameEntity* spared) const {
    const GameEntity& centre = caster();
    return pick(limit, [&](const GameEntity& other) { return &other != spared && inReach(centre, other, reach); });
}

void Cast::splash(GameEntity& target, int reach, int limit, const Strike& strike) const {
    strike(target);
    // The target uses up one of the limit: 3 allows two neighbours, and 1 leaves 0, for which
    // nobody is picked. `around` leaves out its centre, so the target is not struck twice.
    for (GameEntity* other : around(target, reach, limit - 1)) strike(*other);
}

Fighters Cast::within(Vec2 centre, int radius, int limit) const {
    return pick(limit, [&](const GameEntity& other) {
        // The edge counts as inside: a fighter of radius 20 is within a circle of 100 up to a
        // distance of 120.
        return centre.distance(other.getPosition()) <= other.getRadius() + radius;
    });
}

GameEntity* Cast::randomOpponent(int reach) const {
    return SkillManager::selectRandAttackTargetEntity(&caster(), reach);
}

Fighters Cast::allies() const {
    return living(movingCaster().getAllies());
}

GameEntity* Cast::weakestHero() const {
    return m_byHero ? SkillManager::selectHealTarget(allies()) : nullptr;
}

// Blows and healing

float Cast::attack() const {
    return statsOf(caster()).getRealAttackPoint();
}

Blow Cast::blow(int percent, int flat) const {
    // Only the attack is scaled by the percentage. The flat term stays separate because the damage
    // and healing formulas take the two apart.
    return {percentOf(attack(), percent), static_cast<float>(flat)};
}

Blow Cast::blow(Power power) const {
    return {statsOf(caster()).getRealAttackPoint() * power.ratio, power.flat};
}

Blow Cast::enhancedBlow(Power power) const {
    return {statsOf(caster()).getEnhancedAttackPoint() * power.ratio, power.flat};
}

Hit Cast::roll(const GameEntity& victim, Blow blow) const {
    return BattleNumericalManager::calcSkillDamage(blow.base, blow.flat, &statsOf(caster()), &statsOf(victim));
}

void Cast::deliver(GameEntity& victim, Hit hit, int hitEffect) const {
    // The hit is a parameter by value, so these marks do not reach the caller's own. The caster
    // goes along as an id and need not be registered.
    hit.effect = hitEffect;
    hit.skillStyle = true;
    victim.onAttack(hit, m_casterId);
}

int Cast::hit(GameEntity& victim, Blow blow, int hitEffect) const {
    const Hit rolled = roll(victim, blow);
    deliver(victim, rolled, hitEffect);
    // This is the damage as rolled, whatever the victim makes of it in onAttack.
    return rolled.damage;
}

void Cast::hitAll(const Fighters& victims, Blow blow, int hitEffect) const {
    // All victims share one draw of the attack, but each gets a roll of its own, so one may be
    // missed while another is struck.
    for (GameEntity* victim : victims) hit(*victim, blow, hitEffect);
}

Healing Cast::rollHeal(Blow strength) const {
    return BattleNumericalManager::calcSkillHeal(strength.base, strength.flat, &statsOf(caster()));
}

void Cast::heal(GameEntity& fighter, Healing healing) const {
    // The lookup gives null for a caster no longer registered, and the healing goes ahead with
    // that.
    fighter.onHeal(healing.amount, findFighter(m_casterId), healing.critical);
}

// Buffs

BuffOrigin Cast::originFor(const GameEntity& owner) const {
    return {owner.getEntityId(), m_casterId, m_skillId};
}

BuffNode* Cast::giveBuff(GameEntity& owner, const BuffDose& dose, BodyPoint point, int depth) const {
    // The call below needs its `::`, since the member of the same name would otherwise hide the
    // free function.
    BuffNode* buff = dose.createWithData(originFor(owner));
    ::giveBuff(owner, buff, point, depth);
    return buff;
}

void Cast::stun(GameEntity& victim, float seconds) const {
    giveStun(victim, seconds, m_casterId, m_skillId);
}

BuffNode* Cast::breakArmour(GameEntity& victim, int percent, float seconds, int depth) const {
    // The share becomes a fixed amount here, so later changes to the victim's defence do not alter
    // what the buff takes.
    return breakArmourBy(victim, shareOf(percent, statsOf(victim).getEnhancedDefencePoint()), seconds, depth);
}

BuffNode* Cast::breakArmourBy(GameEntity& victim, float defence, float seconds, int depth) const {
    return giveBuff(victim, BuffNodePJ.with(defence, seconds), BodyPoint::middle, depth);
}

void Cast::burn(GameEntity& victim, float damagePerSecond, float seconds, int depth) const {
    giveBuff(victim, BuffNodeZS.with(damagePerSecond, seconds, kEverySecond), BodyPoint::middle, depth);
}

// Effects

void Cast::startOn(GameEntity& host, SkillSprite* sprite, BodyPoint point, int depth) const {
    attachTo(host, sprite, point, depth);
    SkillSpriteManager::sharedInstance()->addSkillSprite(sprite);
}

void Cast::startAt(Vec2 point, SkillSprite* sprite, int depth) const {
    sprite->setPosition(point);
    // A sprite without a map is not put on the scene but still goes to the manager, which gets
    // every sprite started here or by startOn.
    if (m_map) m_map->addChild(sprite, depth);
    SkillSpriteManager::sharedInstance()->addSkillSprite(sprite);
}

void Cast::flashAt(Vec2 point, const Art& art, int depth) const {
    if (m_map) m_map->add(art.playOnce(), point, depth);
}

void Cast::flashAt(Vec2 point, Armature* armature, int depth) const {
    if (m_map) m_map->add(armature, point, depth);
}

void Cast::leaveAt(Vec2 point, const Art& art, int depth) const {
    if (m_map) m_map->add(art.play(), point, depth);
}

OneShotSprite& Cast::showOn(GameEntity& host, const OneShot& kind, BodyPoint point, int depth, const Look& look) const {
    auto* sprite = make<OneShotSprite>(kind, *this, host.getEntityId(), look);
    startOn(host, sprite, point, depth);
    return *sprite;
}

OneShotSprite& Cast::showAt(GameEntity& host, const OneShot& kind, int depth, const Look& look) const {
    auto* sprite = make<OneShotSprite>(kind, *this, host.getEntityId(), look);
    // The host's position is read only now, so the sprite does not follow it, though it keeps the
    // host's id.
    startAt(host.getPosition(), sprite, depth);
    return *sprite;
}

OneShotSprite& Cast::showAmongFighters(GameEntity& host, const OneShot& kind, const Look& look) const {
    const Vec2 point = justInFrontOf(host);
    // The depth comes from the point in front, not from the host. showAt places the sprite at the
    // host's position, so it has to be moved to that point afterwards.
    OneShotSprite& sprite = showAt(host, kind, Depth::amongFighters(point), look);
    sprite.setPosition(point);
    return sprite;
}

void Cast::hideCasterDuring(SkillSprite& sprite) const {
    BaseItem* view = caster().getGameItem();
    view->setSpriteVisable(false);
    // The callback holds a raw pointer to the view, and the effect may outlast that view;
    // whileAlive ties the call to the view's life.
    sprite.whenOver(whileAlive(view, [view] { view->setSpriteVisable(true); }));
}

PulseSprite& Cast::pulseOn(GameEntity& host, const Pulsing& kind, int depth, const PulseSpan& span, Pulse pulse) const {
    auto* sprite = make<PulseSprite>(kind, *this, span, std::move(pulse));
    startOn(host, sprite, BodyPoint::feet, depth);
    return *sprite;
}

PulseSprite& Cast::pulseAt(Vec2 point, const Pulsing& kind, int depth, const PulseSpan& span, Pulse pulse) const {
    auto* sprite = make<PulseSprite>(kind, *this, span, std::move(pulse));
    startAt(point, sprite, depth);
    return *sprite;
}

HomingSprite& Cast::launch(const Homing& kind, GameEntity& target, Arrival arrival) const {
    auto* sprite = make<HomingSprite>(kind, *this, target, std::move(arrival));
    // The sprite settles its own starting point when it is made; this passes that point on to put
    // it on the map.
    startAt(sprite->getPosition(), sprite, kind.depth);
    return *sprite;
}

HomingSprite& Cast::shoot(const Homing& kind, GameEntity& target, Hit hit, Arrival afterDamage) const {
    // The cast is copied because the flight outlasts this call, but the kind is held by reference
    // and so must outlive the flight, as a constant at namespace scope does. The hit was settled
    // before launch, so changes to either fighter during the flight do not alter it.
    return launch(kind, target, [cast = *this, &kind, hit, afterDamage = std::move(afterDamage)](GameEntity& struck) {
        // A miss takes one of two ways. With plainMiss it ends here, without impact art. Otherwise
        // the zero hit is delivered and the impact shown, and only `afterDamage` is left out.
        if (hit.damage == 0 && kind.plainMiss) return struck.onMiss();
        cast.deliver(struck, hit, kind.hitEffect);
        if (hit.damage != 0 && afterDamage) afterDamage(struck);
        if (kind.impact) flashOn(struck, kind.impact, BodyPoint::middle, kind.impactDepth);
    });
}
