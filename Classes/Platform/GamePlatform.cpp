#include "Platform/GamePlatform.h"

#include "Platform/SdkBridge.h"
#include "engine/Base/Log.h"

std::string GamePlatform::getMacAddress() {
    return getMacAdd();
}

void GamePlatform::openUrl(const std::string& url) {
    // The address comes from the server, and any other scheme could start whatever the device would run for it.
    if (url.starts_with("http://") || url.starts_with("https://")) {
        openPageJni(url);
    } else {
        engine::logError("an address that is no web page was not opened");
    }
}
