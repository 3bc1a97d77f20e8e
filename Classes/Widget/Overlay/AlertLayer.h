#pragma once

#include "Widget/Overlay/Overlay.h"

class MessagePanel;

/// A message with one OK button.
class AlertLayer : public Overlay {
public:
    /// `onOk` runs when the button is pressed. Make it with `weakCall`: an alert keeps no screen alive.
    static void AlertOn(const std::string& text, std::function<void()> onOk = {});
    static void AlertOff();

    AlertLayer();
    void updateInfo(const std::string& text, std::function<void()> onOk);

private:
    void commitTouched();

    MessagePanel* m_panel;
    std::function<void()> m_onOk;
};
