#pragma once

#include "Manager/SceneIdentifier.h"
#include "Manager/SceneParams.h"
#include "Prelude.h"

/// The scene of the loading screen, and the two ways to change screen.
class TransitionScene : public Scene {
public:
    static TransitionScene* create();

    /// A loading screen that prepares the target and then replaces itself with it. Making it already empties the gain
    /// notices and the master-data cache and resets the battle type.
    static Scene* scene(SceneIdentifier target, SceneIdentifier source, SceneParams params = {});
    /// The loading screen that leads back to the intro.
    static Scene* logout(SceneIdentifier source, SceneParams params = {});
    /// Builds the target at once, while the source still runs. Null for a screen that needs the loading screen or
    /// cannot be built.
    static Scene* DirectScene(SceneIdentifier target, SceneIdentifier source, SceneParams params = {});

    /// Replaces the running scene with `scene(...)`.
    static void switchTo(SceneIdentifier target, SceneIdentifier source, SceneParams params = {});
    /// Replaces the running scene with `DirectScene(...)`; if there is none, the player stays and gets an alert.
    static void switchDirectlyTo(SceneIdentifier target, SceneIdentifier source, SceneParams params = {});
};
