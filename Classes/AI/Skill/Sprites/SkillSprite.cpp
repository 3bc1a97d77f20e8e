/*
 * Ends a skill's node and runs its deeds, emptying their list first so that none runs twice.
 */
#include "AI/Skill/Sprites/SkillSprite.h"

void SkillSprite::end() {
    if (isWaitingForClear()) return;
    finish();
    announceOver();
}

SkillSprite::~SkillSprite() {
    if (m_partingLog) logInfo("{}", m_partingLog);
}

void SkillSprite::announceOver() {
    for (const auto& deed : std::exchange(m_whenOver, {})) deed();
}
