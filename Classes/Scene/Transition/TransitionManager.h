#pragma once

#include "Manager/SceneIdentifier.h"
#include "Manager/SceneParams.h"

/// Builds the ordinary screens, and keeps the texture caches from growing while the player goes between them.
class TransitionManager {
public:
    static TransitionManager* sharedInstance();

    /// Null for a screen that is not ordinary or cannot be built.
    Scene* createScene(SceneIdentifier screen, const SceneParams& params = {});
    /// Drops the armature exports of a screen that is being left.
    void clearScene(SceneIdentifier source);

    /// Where the hub was scrolled to when it was left; -1 for nowhere yet.
    virtual float getMajorOffSet() const { return m_hubOffset; }
    virtual void setMajorOffSet(float offset) { m_hubOffset = offset; }

private:
    float m_hubOffset = -1;
    std::set<SceneIdentifier> m_builtSincePurge;
};

/// The platform's tool bar belongs to the hub: shows or hides it for a switch.
void updateToolBar(SceneIdentifier target, SceneIdentifier source);
