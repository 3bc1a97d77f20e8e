#pragma once

#include "Prelude.h"

/// Turns the back key into a log-out request to the platform.
class KeyPadDelegate : public KeypadListener {
public:
    void onBackKey() override;
};

/// The application object: it sets the engine up, runs the first scene and follows the app's lifecycle.
class AppDelegate : public Application {
public:
    ~AppDelegate() override;

protected:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    KeyPadDelegate m_keyPad;
};
