#pragma once

#include "Prelude.h"

namespace host {

/// The platform's question before the game is left. It lies over the running scene and needs none of the content.
class LeavePrompt : public LayerColor {
public:
    /// Adds it to the running scene. "Stay" removes it again.
    static LeavePrompt* show(std::function<void()> onLeave);
    explicit LeavePrompt(std::function<void()> onLeave);

    bool onTouchBegan(Touch&) override { return true; }
};

}  // namespace host
