#pragma once

#include "Widget/Dialog/DialogLayer.h"

class MenuItemScaleImage;

/// The switches for sound and the three daily reminders, and the way to the gift codes.
class MainSettingLayer : public DialogLayer {
public:
    MainSettingLayer();

    void closeTouched() override;

private:
    void addTopRow();
    void addReminders();

    void onClickTurnAudio();
    void onClickActiveCode();
    void reminderTouched(int kind, MenuItemScaleImage& button);

    MenuItemScaleImage* m_audio = nullptr;
};
