#pragma once

#include "AI/Skill/Sprites/SkillSprite.h"

/// Tags of the effects that stand in for a fighter's body. When a battle is won, the controller removes them from the
/// fighters' views and shows the bodies again.
inline constexpr int SKILL_SPRITE_3_TAG = 200000;
inline constexpr int SKILL_SPRITE_33_TAG = 200001;
inline constexpr int SKILL_SPRITE_131_TAG = 200002;

/// The running skill effects, which the battle controller steps last in each frame until the battle is decided.
class SkillSpriteManager {
public:
    static SkillSpriteManager* sharedInstance();

    void addSkillSprite(SkillSprite* sprite) { m_sprites.add(sprite); }
    void removeSkillSprite(SkillSprite* sprite) { m_sprites.remove(sprite); }
    /// Removes the effects that finished in the last frame, then steps the others.
    void doUpdateAction(float dt);
    /// Forgets every effect; the nodes go with their scene.
    void clear() { m_sprites.clear(); }
    /// Also takes them out of a scene that stays.
    void removeAll() { m_sprites.removeAll(); }
    std::size_t count() const { return m_sprites.size(); }

private:
    EffectList m_sprites;
};
