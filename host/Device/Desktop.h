#pragma once

#include "host/Device/Device.h"
#include "host/Device/LeavePrompt.h"
#include "host/Device/Window.h"

union SDL_Event;

namespace host {

/// Ordinary play: the frame loop in real time, with the mouse and the keyboard as the phone's input.
class Desktop {
public:
    explicit Desktop(const Options& options);

    /// Returns when the player has closed the game.
    void run();

private:
    void onSdkCall(const SdkCall& call);
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void fitPicture();
    void handleKey(int key, bool repeated);
    void handleWheel(int notches);
    void askToLeave();
    bool isAskingToLeave() const;

    Window m_window;
    /// The size at the start. Screens are laid out once, so the picture keeps this shape in a resized window.
    engine::Size m_shape;
    bool m_open = true;
    engine::Weak<LeavePrompt> m_leavePrompt;
    bool m_fingerDown = false;
    Device m_device;
};

}  // namespace host
