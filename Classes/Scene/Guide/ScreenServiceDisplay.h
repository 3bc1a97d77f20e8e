/*
 * Connects the services' display interface to the tutorial: steps go through noticeGuild or
 * straight to the overlay, and queries ask for the overlay that is on the running scene at that
 * moment.
 */
#pragma once

#include "Scene/Guide/GuideTriggers.h"
#include "Scene/Guide/GuideViewLayer.h"
#include "Widget/Overlay/OverlayServiceDisplay.h"

/// What the services show, over the screens: the kit's overlays and the tutorial's views.
class ScreenServiceDisplay : public OverlayServiceDisplay {
public:
    bool showGuideStep(int step, std::optional<SceneIdentifier> screen) override { return noticeGuild(step, screen); }
    void guideViewOn(int step) override { GuideViewLayer::GuideViewOn(step); }
    void guideViewOff() override { GuideViewLayer::GuideViewOff(); }
    std::optional<int> shownGuideStep() const override {
        const GuideViewLayer* overlay = GuideViewLayer::current();
        // No overlay gives no value, which differs from 0, the answer of an overlay without a
        // step.
        return overlay ? std::optional(overlay->getStep()) : std::nullopt;
    }
    void setGuideViewText(const std::string& text) override {
        if (GuideViewLayer* overlay = GuideViewLayer::current()) overlay->updateLabel(text);
    }
};
