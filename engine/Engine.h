#pragma once

#include "engine/Base/Base.h"
