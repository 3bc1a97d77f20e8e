#pragma once

#include <string>

/// A few facts about the device, and its browser.
class GamePlatform {
public:
    /// Empty when the platform does not tell it.
    static std::string getMacAddress();
    static std::string getDeviceIdenti() { return getMacAddress(); }
    /// This platform has no push token.
    static std::string getDeviceToken() { return ""; }
    static void setDeviceToken(const std::string&) {}
    static std::string getAppId() { return "vopa_android"; }
    /// Addresses come from servers, so only http and https ones are opened.
    static void openUrl(const std::string& url);
};
