#include "Web/Network/KrHttpClient.h"

#include "Web/Network/CookieManager.h"

KrHttpClient::KrHttpClient() {
    setCookieHooks({.header = [] { return CookieManager::sharedInstance()->getCookieString(); }});
}

namespace {
// Not a static object: pending requests hold screens, which must not be freed among the statics at exit.
KrHttpClient* instance = nullptr;
}  // namespace

KrHttpClient* KrHttpClient::getInstance() {
    if (!instance) instance = new KrHttpClient;
    return instance;
}

void KrHttpClient::destroyInstance() {
    KrHttpClient* client = std::exchange(instance, nullptr);
    if (!client) return;
    client->shutDown();
    delete client;
}
