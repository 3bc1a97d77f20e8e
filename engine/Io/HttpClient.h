#pragma once

#include "engine/Base/Object.h"
#include "engine/Io/HttpTransport.h"

#include <deque>

namespace engine {

class HttpClient;
struct HttpResponse;

/// A transfer with the callback that gets its response. It can be sent again unchanged.
struct HttpRequest : Object, HttpTransfer {
    /// Free for the sender's use.
    std::string tag;
    /// Called on the main thread; what it captures lives as long as the request.
    std::function<void(HttpResponse*)> callback;
};

struct HttpResponse : Object, HttpResult {
    HttpResponse(HttpClient* client, HttpRequest* request, HttpResult result)
        : HttpResult(std::move(result)), client(client), request(request) {}

    /// The client that carried the request.
    HttpClient* const client;
    const Ref<HttpRequest> request;
};

/// Sends requests in order on a worker of its own, and delivers one response a frame on the main thread.
/// The game may keep further clients beside the engine's, so that slow transfers do not hold up the others.
class HttpClient {
public:
    static HttpClient* getInstance();

    HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setCookieHooks(CookieHooks hooks) { m_cookies = std::move(hooks); }
    /// Null is ignored.
    void send(HttpRequest* request);
    /// Requests sent and not yet delivered.
    int pendingCount() const { return static_cast<int>(m_pending.size()); }
    /// Ends the worker and drops the pending requests without a callback. A later `send` starts afresh.
    void shutDown();

private:
    /// Starts the worker on the first `send`; true once it runs.
    bool lazyInitThreadSemphore();
    void dispatchNextFrame();
    void dispatchResponseCallbacks();

    std::unique_ptr<HttpWorker> m_worker;
    std::deque<Ref<HttpRequest>> m_pending;
    CookieHooks m_cookies;
    /// Exists while a dispatch is posted; the posted job does nothing once it is gone.
    std::shared_ptr<HttpClient*> m_dispatch;
};

}  // namespace engine
