/*
 * Runs a buff from its kind's row and the figures of its dose. The start applies the row's changes
 * and shows the art, each step checks the buff's life, ticks and counts time, and the end takes
 * back what the start did. Subclasses override single steps or the reading of the figures. Layers
 * must be final before the start, since the end works out most amounts again.
 */
#include "AI/Buff/StandardBuff.h"

#include "AI/Buff/BuffSystem.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Entity/GameEntity.h"
#include "Model/Battle/BattleNumericalModel.h"

BuffNode* BuffDose::createWithData(const BuffOrigin& origin) const {
    // With an own sub id the source and skill are dropped, so such buffs replace each other across
    // casters and skills.
    const BuffOrigin identity = kind.ownSubId ? BuffOrigin{.ownerId = origin.ownerId, .subId = *kind.ownSubId} : origin;
    return kind.factory ? kind.factory(*this, identity) : make<StandardBuff>(*this, identity);
}

StandardBuff::StandardBuff(const BuffDose& dose, const BuffOrigin& origin)
    : BuffNode(dose.kind, origin), m_figures(dose.figures) {}

void StandardBuff::doStartAction() {
    GameEntity* fighter = owner();
    if (!fighter) return;
    applyChanges(*fighter);
    // Lets the end undo only what was really applied, and only once.
    m_applied = true;
    if (kind().refreshes) fighter->updateAttackSpeed();
    showArt();
}

void StandardBuff::doUpdateAction(float dt) {
    if (kind().life == BuffLife::endless) return;
    // The owner is checked before the tick, which uses it without a null check.
    if (!isOwnerEntityOK()) return runOut();
    if (kind().life == BuffLife::withSource && !findFighter(origin().sourceId)) return runOut();
    if (kind().life != BuffLife::timed) return;

    // Ticks before the time is compared, so a tick due in the last frame still counts.
    tick(dt);
    m_elapsed += dt;
    if (m_elapsed < duration()) return;
    runOut();
    onTimeUp();
}

void StandardBuff::doEndAction() {
    GameEntity* fighter = owner();
    if (!fighter || !std::exchange(m_applied, false)) return;
    undoChanges(*fighter);
    if (kind().refreshes) fighter->updateAttackSpeed();
}

float StandardBuff::amountOf(int change) const {
    return getBuffLayers() * figure(firstChangeFigure() + change);
}

float StandardBuff::duration() const {
    // The duration follows the change amounts: with attack and attack speed first, it is the third
    // figure.
    return figure(firstChangeFigure() + changeCount());
}

int StandardBuff::changeCount() const {
    const auto& changes = kind().changes;
    return static_cast<int>(std::find(changes.begin(), changes.end(), std::nullopt) - changes.begin());
}

float StandardBuff::damagePercentChange() const {
    return static_cast<int>(kind().damageTaken) * getBuffLayers() * figure(0);
}

void StandardBuff::applyChanges(GameEntity& fighter) {
    fighter.changeDamagePercent(damagePercentChange());
    BattleNumericalModel* stats = fighter.getBattleNumericalModel();
    const float minAttack = stats->getRealAttackPointMin();
    const float maxAttack = stats->getRealAttackPointMax();
    for (int change = 0; change < changeCount(); ++change)
        BuffUtil::handleStartBuff(*kind().changes[change], amountOf(change), stats);
    // Measured rather than taken from the figures, because a floor may let less through. A raise
    // comes out negative.
    m_minAttackTaken = minAttack - stats->getRealAttackPointMin();
    m_maxAttackTaken = maxAttack - stats->getRealAttackPointMax();
}

void StandardBuff::undoChanges(GameEntity& fighter) const {
    fighter.changeDamagePercent(-damagePercentChange());
    BattleNumericalModel* stats = fighter.getBattleNumericalModel();
    for (int change = 0; change < changeCount(); ++change) {
        const BuffType type = *kind().changes[change];
        if (type == BuffType::attackUp || type == BuffType::attackDown) {
            // Gives back the whole attack difference at once, so a row may hold only one attack
            // change.
            fighter.getBuffSystem()->restoreAttack(m_minAttackTaken, m_maxAttackTaken);
        } else {
            BuffUtil::handleEndBuff(type, amountOf(change), stats);
        }
    }
}

void StandardBuff::showArt() {
    // The holder's art is for the fighter that is its own source; others under the halo get the
    // ordinary art.
    const bool holdsHalo = kind().holderArt && origin().ownerId == origin().sourceId;
    for (const Art& art : {holdsHalo ? kind().holderArt : kind().art, kind().secondArt}) {
        if (art) addChild(art.play());
    }
}

void StandardBuff::tick(float dt) {
    const std::optional<BuffType> type = kind().changes.front();
    if (type != BuffType::healPerTick && type != BuffType::damagePerTick) return;

    const float interval = kind().takesInterval ? figure(2) : kEverySecond;
    m_sinceTick += dt;
    if (m_sinceTick < interval) return;
    // Keeps the remainder: with an interval of 1, a tick at 1.2 leaves 0.2 towards the next.
    m_sinceTick -= interval;

    const int amount = static_cast<int>(amountOf(0));
    if (type == BuffType::healPerTick) {
        owner()->onBuffRecover(amount, kNoEntity);
    } else {
        owner()->onBuffDamage(amount, kNoEntity);
    }
}
