#pragma once

#include "Web/WebDisplay.h"
#include "Widget/Overlay/AlertLayer.h"
#include "Widget/Overlay/LoadingFlagLayer.h"
#include "Widget/Overlay/TipsLayer.h"

/// Shows what the network code has to say with the shared overlays.
class OverlayWebDisplay : public WebDisplay {
public:
    void loadingOn() override { LoadingFlagLayer::loadingOn(); }
    void loadingOff() override { LoadingFlagLayer::loadingOff(); }
    void showTip(const std::string& text) override { TipsLayer::TipsOn(text); }
    void showAlert(const std::string& text, const std::function<void()>& onOk) override {
        AlertLayer::AlertOn(text, onOk);
    }
};
