#pragma once

#include "Web/WebCallbacks.h"
#include "support/WebFixture.h"

#include <mutex>
#include <thread>

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

/// One loopback server that plays every host role under a folder of its own: "/game/", "/account/", "/statistics/",
/// "/cross/" and, for server 2, "/other/". The session is "abc123".
class HttpFixture : public WebFixture {
protected:
    /// A request as it arrived, with query and body decrypted.
    struct Received {
        std::string method;
        std::string path;
        std::string query;
        std::string body;
        std::string cookies;
    };

    struct Answer {
        int status = 200;
        std::string body = {};
        std::map<std::string, std::string> headers = {};
    };

    HttpFixture();
    ~HttpFixture() override;

    std::string url(const std::string& path) const;
    /// Queues the answer to a coming request. Once they are used up, requests get status 200 and no body.
    void answerNext(Answer answer);
    static std::string sealed(std::string_view plain);

    /// Callbacks that fill `m_successes` and `m_failures`.
    WebCallbacks listener();
    /// Steps until both clients have delivered every reply.
    void deliverAll();
    std::vector<Received> takeReceived();

    std::vector<Ref<HttpResponse>> m_successes;
    std::vector<Ref<HttpResponse>> m_failures;

private:
    void configureHosts();
    Answer receive(const httplib::Request& request);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;

    std::mutex m_mutex;
    std::vector<Received> m_received;
    std::deque<Answer> m_answers;
};
