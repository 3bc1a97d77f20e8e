/*
 * Matches results to requests purely by order: `send` queues a request here and its values with
 * the worker, and a job posted to the main thread takes at most one result for the oldest request.
 * The job is posted again while requests are pending, and `m_dispatch` keeps a second live one
 * from being posted.
 */
#include "engine/Io/HttpClient.h"

#include "engine/Base/MainThread.h"

namespace engine {

HttpClient* HttpClient::getInstance() {
    // Never destroyed: pending requests hold scenes, which must not be freed among the statics.
    static auto* const instance = new HttpClient;
    return instance;
}

void HttpClient::send(HttpRequest* request) {
    if (!lazyInitThreadSemphore() || !request) return;
    m_pending.emplace_back(request);
    m_worker->enqueue(*request, m_cookies);
    dispatchNextFrame();
}

bool HttpClient::lazyInitThreadSemphore() {
    if (!m_worker) m_worker = std::make_unique<HttpWorker>();
    return true;
}

void HttpClient::shutDown() {
    m_worker.reset();
    m_dispatch.reset();
    m_pending.clear();
}

void HttpClient::dispatchNextFrame() {
    if (m_dispatch || m_pending.empty()) return;
    m_dispatch = std::make_shared<HttpClient*>(this);
    MainThread::post([dispatch = std::weak_ptr(m_dispatch)] {
        if (const auto client = dispatch.lock()) (*client)->dispatchResponseCallbacks();
    });
}

void HttpClient::dispatchResponseCallbacks() {
    m_dispatch.reset();
    if (auto result = m_worker->takeResult()) {
        auto* response = make<HttpResponse>(this, m_pending.front(), std::move(*result));
        // Popped before the callback, so that `pendingCount` no longer includes it; the response
        // keeps the request alive.
        m_pending.pop_front();
        if (response->request->callback) response->request->callback(response);
    }
    dispatchNextFrame();
}

}  // namespace engine
