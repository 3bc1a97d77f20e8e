#include "Web/Network/KrHttpClient.h"

#include <atomic>

namespace {
// Not a static object: pending requests hold screens, which must not be freed among the statics at exit.
KrHttpClient* instance = nullptr;
// Read on the worker thread.
std::atomic<KrHttpClient::CookieHeader> cookieHeader = nullptr;
}  // namespace

KrHttpClient::KrHttpClient() {
    setCookieHooks({.header = [] {
        const CookieHeader header = cookieHeader.load();
        return header ? header() : std::string();
    }});
}

void KrHttpClient::setCookieHeader(CookieHeader header) {
    cookieHeader = header;
}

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
