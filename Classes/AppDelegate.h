#pragma once

#include "Prelude.h"

/// Turns the back key into a log-out request to the platform; the menu key does nothing.
class KeyPadDelegate : public Object, public KeypadListener {
public:
    void onBackKey() override;
    void onMenuKey() override {}
};

/// The application object: it sets the engine up, runs the first scene and follows the app's lifecycle.
class AppDelegate : public Application {
public:
    ~AppDelegate() override;

protected:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
