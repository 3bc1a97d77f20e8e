#pragma once

#include "Prelude.h"
#include "Web/WebCallbacks.h"

/// Which HTTP client carries a request: the engine's, or the game's own `KrHttpClient`.
enum class WebTransport { engine, own };

/// One request of the HTTP API in flight. It shows the spinner, lives until its reply has come and then calls one of
/// its callbacks. It does not look inside the reply, and never retries by itself.
class WebClient : public Object {
public:
    /// Time-outs are whole seconds; 0 leaves the transport's default.
    static WebClient* create(std::string url, std::string body, WebCallbacks callbacks = {},
                             WebTransport transport = WebTransport::engine, int connectTimeout = 0,
                             int transferTimeout = 0);
    /// On the game's own transport, with no callbacks: for a request whose reply nobody reads.
    static WebClient* create(std::string url, std::string body, int connectTimeout, int transferTimeout);

    /// Whether the spinner is shown, as it is by default. Call it before sending.
    void setLoadingOn(bool on) { m_loadingOn = on; }
    bool get();
    bool post();

    /// Sends a request that a `WebClient` made once more, unchanged, through the client that carried it. With
    /// `showLoading` the spinner is up until the new reply comes; without it the spinner is left alone.
    static void sendAgain(HttpRequest* request, bool showLoading);

private:
    struct Request;

    HttpRequest* makeRequest(HttpMethod method);
    void send(HttpRequest* request, bool showLoading);
    /// The replies of the engine's transport and of the game's own (a `KrHttpResponse`), handled alike.
    void onResponse(HttpResponse* response);
    void onResponse2(HttpResponse* response);

    std::string m_url;
    std::string m_body;
    WebCallbacks m_callbacks;
    WebTransport m_transport = WebTransport::engine;
    int m_connectTimeout = 0;
    int m_transferTimeout = 0;
    bool m_loadingOn = true;
    bool m_showsSpinner = false;
};
