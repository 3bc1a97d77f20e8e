#pragma once

#include "Widget/Overlay/Overlay.h"

/// The request spinner. Its users are counted; while there is one it swallows every touch, and after 0.3 s it shows.
class LoadingFlagLayer : public Overlay {
public:
    static LoadingFlagLayer* sharedInstance();
    static void loadingOn();
    static void loadingOff();

    LoadingFlagLayer();

    void onEnter() override;
    void onExit() override;

private:
    void startSpinner();
    void dismiss();

    int m_users = 0;
};
