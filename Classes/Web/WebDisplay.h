#pragma once

#include "Prelude.h"

/// What the network code shows on top of the running screen. This base shows nothing.
class WebDisplay {
public:
    virtual ~WebDisplay() = default;

    /// The counted request spinner; every `loadingOn` is followed by one `loadingOff`.
    virtual void loadingOn() {}
    virtual void loadingOff() {}
    virtual void showTip(const std::string& /*text*/) {}
    /// `onOk` may be empty.
    virtual void showAlert(const std::string& /*text*/, const std::function<void()>& /*onOk*/) {}

    static WebDisplay& current();
    /// The display is borrowed until another is installed; null shows nothing again.
    static void install(WebDisplay* display);
};
