/*
 * Gives the fort's screens their shared background and return button. A return goes through the
 * subclass's deactivateFrom, so setFortScene must have been called before the button is tapped.
 */
#include "Scene/Fort/FortScreen.h"

#include "Widget/Kit/Build.h"

namespace {
constexpr int kTouchPriority = -150;
}

FortScreen::FortScreen() : ScreenLayer(kTouchPriority) {
    addBackground();
    addReturnButton({this, &FortScreen::returnTouched});
}

Sprite* FortScreen::addBoard(const std::string& picture, float drop) {
    return ui::sprite(background(), picture, background()->getContentCenter() - Vec2(0, drop));
}

void FortScreen::returnTouched() {
    deactivateFrom(*m_fortScene);
}
