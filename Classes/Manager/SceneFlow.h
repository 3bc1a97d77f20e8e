#pragma once

#include "Manager/SceneIdentifier.h"
#include "Manager/SceneParams.h"
#include "Prelude.h"

/// Which screen runs, and the changes of screen that the services and the dialogs ask for. The screens install the
/// real one at start-up; this base knows of no screen and changes none.
class SceneFlow {
public:
    virtual ~SceneFlow() = default;

    /// The screen that the player sees: nothing before the first one and while the loading screen is up.
    virtual std::optional<SceneIdentifier> runningScreen() const { return std::nullopt; }
    /// Builds the target at once, while the source still runs; where it cannot, the player stays and gets an alert.
    virtual void switchDirectlyTo(SceneIdentifier /*target*/, SceneIdentifier /*source*/,
                                  const SceneParams& /*params*/) {}
    /// Leaves the running screen for the loading screen that leads back to the intro.
    virtual void logout() {}

    static SceneFlow& current();
    /// The flow is borrowed until another is installed; null knows of no screen again.
    static void install(SceneFlow* flow);
};
