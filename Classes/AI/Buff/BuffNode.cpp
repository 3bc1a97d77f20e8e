/*
 * Answers what a buff is from the kind it refers to, and looks its owner up by id on each call, so
 * a buff holds no pointer to a fighter that may be gone.
 */
#include "AI/Buff/BuffNode.h"

#include "AI/Buff/BuffKind.h"
#include "AI/Entity/EntityManager.h"

namespace {

// Buffs keep only a reference to their kind, so it must outlive them.
constexpr BuffKind kPlainBuff{};

}  // namespace

BuffNode::BuffNode(const BuffKind& kind, const BuffOrigin& origin) : m_kind(kind), m_origin(origin) {}

BuffNode::BuffNode(int ownerId, int sourceId, int skillId, int subId)
    : BuffNode(kPlainBuff, {ownerId, sourceId, skillId, subId}) {}

void BuffNode::addBuffLayers(int count) {
    if (m_kind.superpose == BuffSuperpose::addLayers) m_layers += count;
}

BuffClass BuffNode::getClass() const {
    return m_kind.buffClass;
}

BuffSuperpose BuffNode::getSuperposeType() const {
    return m_kind.superpose;
}

BuffHook BuffNode::getType() const {
    return m_kind.hook;
}

bool BuffNode::isOwnerEntityOK() const {
    return findLivingFighter(m_origin.ownerId) != nullptr;
}

GameEntity* BuffNode::owner() const {
    return findFighter(m_origin.ownerId);
}
