#include "AI/Skill/SkillSpriteManager.h"

SkillSpriteManager* SkillSpriteManager::sharedInstance() {
    static SkillSpriteManager instance;
    return &instance;
}

void SkillSpriteManager::doUpdateAction(float dt) {
    for (int removed = m_sprites.sweep(); removed > 0; --removed) logInfo("remove from parent...");
    m_sprites.step(dt);
}
