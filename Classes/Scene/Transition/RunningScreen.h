#pragma once

#include "Manager/SceneIdentifier.h"
#include "Prelude.h"

/// The screen that the player sees. Nothing before the first scene and while the loading screen is up.
std::optional<SceneIdentifier> runningScreen();

/// Notes which screen a scene is, and gives the scene back. Every switch does this; a screen that is also shown
/// without a switch, as the first two are, does it itself.
Scene* markScreen(Scene* scene, SceneIdentifier screen);
