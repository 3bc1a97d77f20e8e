#pragma once

#include "Manager/SceneIdentifier.h"
#include "Manager/SceneParams.h"

/// How one top-level screen comes about.
struct ScreenRow {
    enum class Kind {
        /// Built by `TransitionManager`, after the common sheets; it can also be switched to directly.
        ordinary,
        /// Comes before the game proper, and only through the loading screen.
        entry,
        /// Prepared whole by the loading screen.
        battle,
    };

    SceneIdentifier screen;
    Kind kind;
    /// Loads the screen's files, reads its parameters and builds its scene; null when something that it needs is
    /// missing.
    Scene* (*process)(const SceneParams& params);
    /// The armature exports that are dropped when the screen is left directly.
    std::vector<const char*> ownArmatures = {};
};

/// Null for an identifier that names no screen.
const ScreenRow* findScreen(SceneIdentifier screen);
