#include "AI/Skill/Sprites/SkillSprite.h"

void SkillSprite::end() {
    if (isWaitingForClear()) return;
    finish();
    announceOver();
    if (m_endLog) logInfo("{}", m_endLog);
}

void SkillSprite::announceOver() {
    for (const auto& deed : std::exchange(m_whenOver, {})) deed();
}
