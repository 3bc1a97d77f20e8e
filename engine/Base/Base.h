#pragma once

#include "engine/Base/Clock.h"
#include "engine/Base/Geometry.h"
#include "engine/Base/Log.h"
#include "engine/Base/MainThread.h"
#include "engine/Base/Object.h"
#include "engine/Base/OrderedMap.h"
#include "engine/Base/Random.h"
