#pragma once

#include "Manager/SceneIdentifier.h"

#include <optional>

/// Shows a step of the tutorial if `screen` is one that the step needs. Answers false when the step must wait for
/// another screen, and true when it was shown or dropped, as an unknown step is.
bool noticeGuild(int step, std::optional<SceneIdentifier> screen);
