/*
 * Flies an effect to a fighter and calls its arrival function there. Each frame looks the target
 * up again by its id, waits out the hold if there is one, and then takes one step; the step that
 * reaches the aim leads to `arrive`, which ends the node. The `Homing` is kept by reference, so it
 * must outlive the node.
 */
#include "AI/Skill/Sprites/HomingSprite.h"

#include "AI/Entity/EntityManager.h"
#include "AI/Entity/GameEntity.h"
#include "AI/Skill/SkillRules.h"
#include "Util/Util.h"

namespace {

constexpr const char* kTurningBone = "Layer2";
constexpr float kTrailSpacing = 60;
constexpr float kNearCasterRadius = 40;

}  // namespace

HomingSprite::HomingSprite(const Homing& kind, Cast cast, GameEntity& target, Cast::Arrival arrival)
    : SkillSprite(kind.partingLog), m_kind(kind), m_cast(std::move(cast)), m_targetId(target.getEntityId()),
      m_arrival(std::move(arrival)) {
    if (kind.art) m_armature = addArt(kind.art);
    // One that sets out from a random point draws that point only when it sets out.
    setPosition(kind.start == Start::nearCaster ? centreOf(m_cast.caster()) : startPoint(&target));
}

void HomingSprite::doUpdateAction(float dt) {
    GameEntity* target = findLivingFighter(m_targetId);
    // Set only while the node is held. `release` clears it, and the flight then begins in the same
    // frame.
    if (m_holdSeconds) {
        m_held += dt;
        if (m_held < *m_holdSeconds) return;
        // Unless it needs its caster in the game, it sets out from its caster all the same; one whose caster has left
        // the battle has nowhere to set out from.
        const bool mayStart = m_kind.needsCaster ? m_cast.casterPresent() : m_cast.casterRegistered();
        // A lost target stops a start that is measured towards it. With `nearCaster` the node is
        // still released, but the check below then ends it in the same frame.
        if (!mayStart || (!target && m_kind.start != Start::nearCaster)) return end();
        release(target);
    }
    if (!target || (m_kind.needsCaster && !m_cast.casterPresent())) return end();
    fly(*target, dt);
}

void HomingSprite::holdFor(float seconds) {
    m_holdSeconds = seconds;
    setVisible(false);
}

void HomingSprite::flyBetween(Vec2 from, Vec2 to) {
    setPosition(from);
    // Only the aim is fixed. The target must still be alive during the flight, and it is the one
    // handed to the arrival function.
    m_fixedAim = to;
}

Vec2 HomingSprite::startPoint(GameEntity* target) const {
    GameEntity& caster = m_cast.caster();
    if (m_kind.start == Start::casterFeet) return caster.getPosition();
    // The one start that reads `target`, which must not be null here.
    if (m_kind.start == Start::towardsTarget) return launchPoint(caster, *target);
    const Vec2 direction = randomDirection();
    return centreOf(caster) + direction * Util::rand(0.0f, kNearCasterRadius);
}

void HomingSprite::release(GameEntity* target) {
    m_holdSeconds.reset();
    setVisible(true);
    // The start is worked out anew, since the caster may have moved during the hold.
    setPosition(startPoint(target));
    if (m_armature) m_armature->play(m_kind.art.movement);
    if (m_kind.launchFlash) m_cast.flashAt(getPosition(), m_kind.launchFlash, Depth::kTop);
}

void HomingSprite::fly(GameEntity& target, float dt) {
    const float step = dt * m_kind.speed;
    const std::optional<Vec2> direction = flyTowards(*this, m_fixedAim.value_or(centreOf(target)), step);
    if (!direction) return arrive(target);
    if (m_kind.turning == Turning::node) setRotation(headingOf(*direction));
    // Turning a bone needs a kind with art, as `m_armature` is null without it.
    if (m_kind.turning == Turning::bone) aimBone(*m_armature, kTurningBone, *direction);
    if (m_kind.turning == Turning::boneInDoubles) aimBoneInDoubles(*m_armature, kTurningBone, *direction);
    if (m_kind.trail) leaveTrail(step);
}

void HomingSprite::leaveTrail(float step) {
    m_sinceTrailMark += step;
    if (m_sinceTrailMark <= kTrailSpacing) return;
    // Keeps the surplus so that the marks stay evenly spaced: with steps of 10 the first mark
    // comes at 70 and leaves 10 towards the next. A frame leaves one mark at most.
    m_sinceTrailMark -= kTrailSpacing;
    m_cast.flashAt(getPosition(), m_kind.trail, Depth::kFront);
}

void HomingSprite::arrive(GameEntity& target) {
    m_arrival(target);
    if (m_kind.arrivalMovement) m_armature->play(*m_kind.arrivalMovement);
    if (m_kind.sound) playSound(m_kind.sound);
    end();
}
