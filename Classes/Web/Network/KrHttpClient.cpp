#include "Web/Network/KrHttpClient.h"

#include "Manager/CookieManager.h"

KrHttpClient::KrHttpClient() {
    setCookieHooks({.header = [] { return CookieManager::sharedInstance()->getCookieString(); }});
}

KrHttpClient* KrHttpClient::getInstance() {
    // Never destroyed: pending requests hold screens, which must not be freed among the statics.
    static auto* const instance = new KrHttpClient;
    return instance;
}
