#pragma once

#include "Manager/SceneIdentifier.h"

#include <optional>

/// Shows a step of the tutorial if `screen` is one that the step needs. Answers false when the step must wait for
/// another screen, as a step without a screen always does, and true when it was shown or dropped.
bool noticeGuild(int step, std::optional<SceneIdentifier> screen);
