/*
 * Creates the one shared effect manager on first use and advances its effects by each time step.
 */
#include "AI/Skill/SkillSpriteManager.h"

SkillSpriteManager* SkillSpriteManager::sharedInstance() {
    static SkillSpriteManager instance;
    return &instance;
}

void SkillSpriteManager::doUpdateAction(float dt) {
    m_sprites.sweep([] { logInfo("remove from parent..."); });
    m_sprites.step(dt);
}
