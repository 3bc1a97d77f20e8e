/*
 * Keeps one fighter's buffs in order of arrival and takes each through start, steps and end.
 * Replacement, removal, running out and clearing all go through `end`, the one place where an
 * effect is undone. Steps and hooks run over a copy of the list, because a buff may add or end
 * others while it is visited.
 */
#include "AI/Buff/BuffSystem.h"

#include "AI/Entity/GameEntity.h"
#include "Model/Battle/BattleNumericalModel.h"

namespace {

auto hasOrigin(int skillId, int subId) {
    return
        [=](const BuffNode* buff) { return buff->getFromSkillId() == skillId && buff->getFromSkillIdSub() == subId; };
}

}  // namespace

BuffSystem* BuffSystem::create(GameEntity* owner) {
    return make<BuffSystem>(owner);
}

void BuffSystem::addBuff(BuffNode* buff) {
    BuffNode* earlier = newestOf(buff->getFromSkillId(), buff->getFromSkillIdSub());
    if (earlier && earlier->getSuperposeType() != BuffSuperpose::sideBySide) {
        // The layers move before the start, which works out its amounts from them: 2 old layers
        // and 1 new one start as 3, after the end of the old buff has taken back its 2.
        if (earlier->getSuperposeType() == BuffSuperpose::addLayers) buff->addBuffLayers(earlier->getBuffLayers());
        end(earlier);
    }
    m_buffs.emplace_back(buff);
    buff->doStartAction();
}

void BuffSystem::removeBuff(int skillId, int subId) {
    if (BuffNode* buff = newestOf(skillId, subId)) end(buff);
}

BuffNode* BuffSystem::getRealBuff(int skillId, int subId) const {
    const auto found = std::find_if(m_buffs.begin(), m_buffs.end(), hasOrigin(skillId, subId));
    return found == m_buffs.end() ? nullptr : found->get();
}

// Looks at the list afresh each round, since an end may change it.
void BuffSystem::clear() {
    while (!m_buffs.empty()) end(m_buffs.back());
}

void BuffSystem::update(float dt) {
    visitNewestFirst([this, dt](BuffNode& buff) {
        if (!buff.isWaitingForClear()) return buff.doUpdateAction(dt);
        m_owner->buffEnd(&buff);
        end(&buff);
    });
}

void BuffSystem::calcBuffDamageEffect(int& damage) {
    visitNewestFirst([&damage](BuffNode& buff) {
        if (buff.getType() == BuffHook::damage && !buff.isWaitingForClear()) buff.buffDamageEffect(damage);
    });
}

void BuffSystem::calcBuffRecoverEffect(int& heal) {
    visitNewestFirst([&heal](BuffNode& buff) {
        if (buff.getType() == BuffHook::healing && !buff.isWaitingForClear()) buff.buffRecoverEffect(heal);
    });
}

void BuffSystem::restoreAttack(float minimumTaken, float maximumTaken) {
    BattleNumericalModel* stats = m_owner->getBattleNumericalModel();
    // With a floor of 0, attack 10 raised by 5 and then lowered by 20 stands at 0, with 15 taken.
    // Undoing the raise asks for -5, gets 0 and owes 5; undoing the other gives 0 + 15 - 5 = 10.
    const float minimum = stats->getRealAttackPointMin() + minimumTaken - m_minAttackOwed;
    const float maximum = stats->getRealAttackPointMax() + maximumTaken - m_maxAttackOwed;
    stats->setRealAttackPointMin(minimum);
    stats->setRealAttackPointMax(maximum);
    m_minAttackOwed = stats->getRealAttackPointMin() - minimum;
    m_maxAttackOwed = stats->getRealAttackPointMax() - maximum;
}

BuffNode* BuffSystem::newestOf(int skillId, int subId) const {
    const auto found = std::find_if(m_buffs.rbegin(), m_buffs.rend(), hasOrigin(skillId, subId));
    return found == m_buffs.rend() ? nullptr : found->get();
}

/// The buff leaves the list first, so that nothing its end sets off can end it again.
void BuffSystem::end(BuffNode* buff) {
    // Keeps the buff alive through its own end, after the list has let go of it.
    const Ref<BuffNode> leaving = buff;
    if (std::erase(m_buffs, buff) == 0) return;
    buff->doEndAction();
    buff->removeFromParent();
}

/// Leaves out the buffs that arrive or end on the way, and stops when the owner leaves the game.
void BuffSystem::visitNewestFirst(const std::function<void(BuffNode&)>& visit) {
    const std::vector<Ref<BuffNode>> present(m_buffs.rbegin(), m_buffs.rend());
    for (BuffNode* buff : present) {
        if (m_owner->isOutOfGame()) return;
        if (std::find(m_buffs.begin(), m_buffs.end(), buff) != m_buffs.end()) visit(*buff);
    }
}
