/*
 * Plays an effect's art once, at once or after a delay, and may do one deed at a time of its own.
 * The art starts from the constructor, from the frame update or from an engine action, depending
 * on the `Look`. Finished armatures report to `armatureCallback`, which leads to `endArt`; the
 * node goes only when both the art and the deed are done, whichever comes last.
 */
#include "AI/Skill/Sprites/OneShotSprite.h"

#include "AI/Entity/EntityManager.h"
#include "AI/Skill/SkillRules.h"

OneShotSprite::OneShotSprite(const OneShot& kind, Cast cast, EntityId hostId, const Look& look)
    : SkillSprite(kind.partingLog), m_kind(kind), m_cast(std::move(cast)), m_hostId(hostId), m_look(look) {
    if (look.delay <= 0) {
        startArt();
        return;
    }
    if (kind.standsUnplayed) {
        buildArt();
        for (Node* child : getChildren()) {
            // Stopped at its first showing and remembered, so that `startArt` can play these same
            // armatures instead of building new ones.
            if (auto* armature = dynamic_cast<Armature*>(child)) {
                armature->stop();
                m_unplayed.emplace_back(armature);
            }
        }
    }
    if (look.wait == Wait::byEngine) runAction(sequence(delay(look.delay), call([this] { delayCallback(); })));
}

void OneShotSprite::doUpdateAction(float dt) {
    m_elapsed += dt;
    // With a delay of 1, a timer at exactly 1 starts the art unless the look asks for the delay to
    // be passed.
    const bool delayOver = m_look.wait == Wait::passed ? m_elapsed > m_look.delay : m_elapsed >= m_look.delay;
    if (!m_artStarted && m_look.wait != Wait::byEngine && delayOver) startArt();
    if (m_deed && isDue(m_elapsed, m_deed->seconds, m_deed->edge)) {
        // The deed is taken out before it is called, so that it can give the node a new one
        // through `after` without that being wiped afterwards.
        const std::function<void()> act = std::move(m_deed->act);
        m_deed.reset();
        if (act) act();
    }
    // Asked again each frame, because `endArt` does not end the node while a deed is outstanding.
    if (m_artOver || m_kind.ending == Ending::deed) endArt();
}

void OneShotSprite::after(float seconds, Edge edge, std::function<void()> deed) {
    m_deed = Deed{seconds, edge, std::move(deed)};
}

bool OneShotSprite::mayShow() const {
    switch (m_kind.shown) {
    case Shown::whileHostStands: return findLivingFighter(m_hostId) != nullptr;
    case Shown::whileBothStand: return m_cast.casterPresent() && findLivingFighter(m_cast.targetId());
    case Shown::always: break;
    }
    return true;
}

Art OneShotSprite::mainArt() const {
    // With movement 2 and variant 1 the art plays movement 3, or 4 for a caster who faces down. A
    // separate `downward` art replaces it, variant included.
    Art art = m_kind.art.playing(m_kind.art.movement + m_look.variant);
    if (!m_kind.byFacing) return art;
    const std::optional<Diagonal> facing = diagonalOf(m_cast.facing());
    if (!facing) return {};
    if (facing->down) art = m_kind.downward ? m_kind.downward : art.playing(art.movement + 1);
    return facing->left ? art.scaled(-1, 1) : art;
}

void OneShotSprite::startArt() {
    m_artStarted = true;
    if (!mayShow()) return endArt();
    if (!m_unplayed.empty()) {
        for (Armature* armature : m_unplayed) {
            if (armature) armature->play(armature->getMovementIndex());
        }
        return;
    }
    buildArt();
}

void OneShotSprite::buildArt() {
    const Art art = mainArt();
    // Returns without marking the art as over, which is what keeps the node.
    if (!art && m_kind.staysOffDiagonal) return;
    if (!art && m_kind.ending != Ending::deed) return endArt();

    const bool awaitsAll = m_kind.ending == Ending::firstArt || m_kind.ending == Ending::lastArt;
    addLayer(m_kind.under, awaitsAll);
    m_main = addLayer(art, m_kind.ending != Ending::deed);
    addLayer(m_kind.over, awaitsAll);
}

Armature* OneShotSprite::addLayer(const Art& art, bool awaited) {
    if (!art) return nullptr;
    Armature* armature = addArt(art.scaled(m_look.scale));
    if (awaited) {
        // Counts the armatures still to finish. With `lastArt` and three layers, the first two to
        // finish only remove themselves and the third ends the art.
        ++m_awaitedArt;
        armature->setOnFinished([this, armature] { armatureCallback(armature); });
    }
    return armature;
}

void OneShotSprite::armatureCallback(Armature* armature) {
    if (m_kind.log) logInfo("{}", m_kind.log);
    if (m_kind.ending == Ending::lastArt) {
        armature->removeFromParent();
        if (--m_awaitedArt > 0) return;
    }
    endArt();
}

void OneShotSprite::endArt() {
    m_artOver = true;
    if (!m_deed) {
        end();
    } else if (m_kind.ending != Ending::deed) {
        // Hides the finished art while the deed is pending. With `Ending::deed` it stays in view,
        // since it may be meant to loop until then.
        setVisible(false);
    }
}
