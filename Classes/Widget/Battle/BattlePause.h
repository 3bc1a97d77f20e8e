#pragma once

#include "Prelude.h"

/// From now on the node's timers wait while the battle is paused. Its actions go on.
void followBattlePause(Node* node);
