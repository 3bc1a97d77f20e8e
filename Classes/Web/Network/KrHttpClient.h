#pragma once

#include "Prelude.h"
#include "engine/Io/HttpClient.h"

using KrHttpRequest = HttpRequest;
using KrHttpResponse = HttpResponse;

/// The game's own HTTP client, for downloads and background calls, so that they hold up no call that the player waits
/// for. It sends the session's cookies but stores none, so its replies never change the cipher's key.
class KrHttpClient : public HttpClient {
public:
    static KrHttpClient* getInstance();
    /// Ends the worker, drops what is pending without a callback and releases the client; a later `getInstance` makes
    /// a new one. Nothing in the game calls it.
    static void destroyInstance();

    /// Where the cookie header comes from: the game's cookie jar, which start-up names. Until then none is sent.
    using CookieHeader = std::string (*)();
    static void setCookieHeader(CookieHeader header);

private:
    KrHttpClient();
};
