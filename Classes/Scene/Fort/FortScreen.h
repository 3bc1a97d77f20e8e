#pragma once

#include "Widget/Kit/ScreenLayer.h"

/// The screen of one of the fort's buildings. It covers the fort, and is gone when the player returns from it.
class FortScreen : public ScreenLayer {
protected:
    FortScreen();

    /// The picture that holds the screen's content, `drop` below the middle of the background.
    Sprite* addBoard(const std::string& picture, float drop);
};
