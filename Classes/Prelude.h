#pragma once

// What every file of the game starts from: the standard library and the engine, both precompiled.

#include "engine/Base/Standard.h"
#include "engine/Engine.h"

using namespace engine;
