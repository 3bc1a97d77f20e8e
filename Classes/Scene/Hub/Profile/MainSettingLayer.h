#pragma once

#include "Widget/Dialog/DialogLayer.h"

class MenuItemScaleImage;

/// The switches for sound and the three daily reminders, and the way to the gift codes.
class MainSettingLayer : public DialogLayer {
public:
    MainSettingLayer();

    void closeTouched() override;
    /// The close button's, which is `closeTouched`.
    void onClickClose() { closeTouched(); }

private:
    void addTopRow();
    void addReminders();

    void onClickTurnAudio();
    void onClickActiveCode();
    void onClickTurnEngeryTwelve() { toggleReminder(1); }
    void onClickTurnEngerySixteen() { toggleReminder(2); }
    void onClickShop() { toggleReminder(3); }
    void toggleReminder(int kind);

    MenuItemScaleImage* m_audio = nullptr;
    std::array<MenuItemScaleImage*, 3> m_reminders{};
};
