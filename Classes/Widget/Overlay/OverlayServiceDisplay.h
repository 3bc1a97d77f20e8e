#pragma once

#include "Manager/ServiceDisplay.h"
#include "Widget/Overlay/AlertLayer.h"
#include "Widget/Overlay/DownloadLayer.h"
#include "Widget/Overlay/LevelUpLayer.h"
#include "Widget/Overlay/NewItemLog.h"
#include "Widget/Overlay/TipsLayer.h"

/// Shows what the services have to say with the kit's overlays. The tutorial's views are the screens' to add.
class OverlayServiceDisplay : public ServiceDisplay {
public:
    void showTip(const std::string& text) override { TipsLayer::TipsOn(text); }
    void showAlert(const std::string& text, const std::function<void()>& onOk) override {
        AlertLayer::AlertOn(text, onOk);
    }

    void downloadOn(int total) override { DownloadLayer::downloadOn(total); }
    void downloadOff() override { DownloadLayer::downloadOff(); }
    void downloadCompleteAdd() override { DownloadLayer::downloadCompleteAdd(); }
    void downloadFileName(const std::string& name) override { DownloadLayer::downloadFileName(name); }

    void levelUpOn() override { LevelUpLayer::LevelUpOn(); }

    GainNotice* addGainPanel(Scene& scene, NEW_ITEM_TYPE type, int id, NEW_ITEM_TATGET target) override {
        return NewItemLog1::addTo(scene, type, id, target);
    }
    GainNotice* addGainLine(Scene& scene, NEW_ITEM_TYPE type, int id, int count) override {
        return NewItemLog2::addTo(scene, type, id, count);
    }
};
