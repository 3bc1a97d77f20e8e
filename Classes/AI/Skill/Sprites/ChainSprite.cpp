/*
 * Carries a healing from hero to hero. `aim` sets up a leg, `fly` covers it frame by frame, and
 * when the leg's time is up `heal` acts and the next hero is chosen. The chain ends when its jumps
 * are used up, when nobody is found, or when the hero it is flying to leaves the game.
 */
#include "AI/Skill/Sprites/ChainSprite.h"

#include "AI/Entity/EntityManager.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Skill/SkillManager.h"
#include "AI/Skill/SkillRules.h"

namespace {

constexpr float kJumpSeconds = 0.2f;

}  // namespace

ChainSprite::ChainSprite(const Chain& kind, Cast cast, GameEntity& first, const Heals& heals)
    : m_kind(kind), m_cast(std::move(cast)), m_heals(heals) {
    aim(m_cast.caster(), first);
}

void ChainSprite::doUpdateAction(float dt) {
    HeroEntity* hero = findHero(m_heroId);
    if (!hero || hero->isOutOfGame()) return end();
    m_flightTime += dt;
    if (m_flightTime < kJumpSeconds) return fly(*hero, dt);

    heal(*hero);
    // With three jumps the count becomes 1, then 2, and a hero is chosen each time; at 3 the chain
    // ends after its third heal.
    GameEntity* next = ++m_jumps < m_heals.jumps ? SkillManager::selectHealTarget(hero->getAllies()) : nullptr;
    if (!next) return end();
    aim(*hero, *next);
}

float ChainSprite::getBaseHeal(int jump) const {
    return jump >= 0 && jump < std::ssize(m_heals.bases) ? m_heals.bases[jump] : 0;
}

void ChainSprite::aim(GameEntity& from, GameEntity& to) {
    setPosition(centreOf(from));
    m_heroId = to.getEntityId();
    // The speed fits the distance, so that near and far legs take the same time: 100 pixels in 0.2
    // seconds make 500 per second. The heal goes by the time flown, not by contact.
    m_speed = centreOf(from).distance(centreOf(to)) / kJumpSeconds;
    m_flightTime = 0;
}

void ChainSprite::fly(GameEntity& hero, float dt) {
    if (const std::optional<Vec2> direction = flyTowards(*this, centreOf(hero), dt * m_speed))
        m_beamRotation = -toDegrees(direction->angle());
}

void ChainSprite::heal(GameEntity& hero) {
    const Blow strength{getBaseHeal(m_jumps), m_heals.flat};
    // With the caster gone there is nobody to roll for, and the plain total is cut to a whole
    // number.
    m_cast.heal(hero, m_cast.casterPresent() ? m_cast.rollHeal(strength) : Healing{static_cast<int>(strength.total())});
    flashOn(hero, m_kind.art, m_kind.point, Depth::kBody);
    if (m_kind.beam) flashOn(hero, m_kind.beam, BodyPoint::middle, Depth::kBody)->setRotation(m_beamRotation);
    if (m_kind.sound) playSound(m_kind.sound);
}
