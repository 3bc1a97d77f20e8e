#pragma once

#include "Widget/Kit/ScreenLayer.h"

class FortScene;

/// The screen of one of the fort's buildings. It covers the fort, and is gone when the player returns from it.
class FortScreen : public ScreenLayer {
public:
    /// The scene that opened the screen, and closes it.
    void setFortScene(FortScene* scene) { m_fortScene = scene; }

protected:
    FortScreen();

    /// Calls the scene's deactivate operation for this screen.
    virtual void deactivateFrom(FortScene& scene) const = 0;
    /// The return button: the scene removes the screen.
    void returnTouched();

    /// The picture that holds the screen's content, `drop` below the middle of the background.
    Sprite* addBoard(const std::string& picture, float drop);

private:
    FortScene* m_fortScene = nullptr;
};
