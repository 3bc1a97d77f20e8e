#pragma once

#include "Manager/Stores.h"
#include "Web/WebDisplay.h"
#include "support/GameFixture.h"

/// Notes what the network code asks to show.
struct RecordingDisplay : WebDisplay {
    void loadingOn() override { ++spinners; }
    void loadingOff() override { --spinners; }
    void showTip(const std::string& text) override { tips.push_back(text); }
    void showAlert(const std::string& text, const std::function<void()>&) override { alerts.push_back(text); }

    int spinners = 0;
    std::vector<std::string> tips;
    std::vector<std::string> alerts;
};

/// Player 7 of guild 5 on game server 1, with a display that records.
class WebFixture : public BareGameFixture {
protected:
    WebFixture();
    ~WebFixture() override;

    /// One frame, with the clocks moved on.
    static void step(float seconds = 1.0f / 30);
    /// Waits for another thread to bring the condition about; false after some seconds of real time.
    static bool waitUntil(const std::function<bool()>& holds);
    /// The same while delivering what arrives, without moving the clocks.
    static bool stepUntil(const std::function<bool()>& holds);

    RecordingDisplay m_display;
};
