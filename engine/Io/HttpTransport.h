#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { get, post, put, remove, unknown };

/// What to ask of a server. A plain value, so that a copy of it can cross threads.
struct HttpTransfer {
    HttpMethod method = HttpMethod::unknown;
    std::string url;
    /// Sent by POST and PUT.
    std::string body;
    /// Lines of the form "Name: value".
    std::vector<std::string> headers;
    /// Whole seconds; 0 or less means 5 s to connect and 10 s in all.
    int connectTimeout = 0;
    int transferTimeout = 0;
};

/// What came of a transfer.
struct HttpResult {
    /// True only for a complete transfer with status 200.
    bool succeeded = false;
    /// -1 when none was read.
    int status = -1;
    std::string body;
    std::string header;
    std::string error;
};

/// The link to a cookie store. Both are called on the worker thread, and either may be empty.
struct CookieHooks {
    /// The Cookie header of the next transfer.
    std::function<std::string()> header;
    /// Takes each cookie that a completed transfer set, as a seven-field cookie-jar line, before its result is queued.
    std::function<void(const std::string& line)> received;
};

/// A thread that performs transfers with curl, one after another, over verified TLS where the URL asks for it. Only
/// values cross to it, so its owner keeps all counted objects on the main thread. GET and DELETE follow redirects.
class HttpWorker {
public:
    HttpWorker();
    /// Breaks off the transfer under way and ends the thread.
    ~HttpWorker();

    void enqueue(HttpTransfer transfer, CookieHooks cookies);
    /// The oldest result not yet taken. Results come in the order of `enqueue`.
    std::optional<HttpResult> takeResult();

private:
    class Thread;
    std::unique_ptr<Thread> m_thread;
};

}  // namespace engine
