/*
 * Turns one API call into a transport record, sends it through the chosen HTTP client and routes
 * the reply to the success or the failure callback. The record refers back to its `WebClient`, so
 * it can be sent again later with the same spinner handling and callbacks. Each client remembers
 * whether it raised the spinner itself, and lowers it only then.
 */
#include "Web/Network/WebClient.h"

#include "Web/Network/KrHttpClient.h"
#include "Web/Network/ReplyWatch.h"
#include "Web/WebDisplay.h"

/// The transport's record, which keeps its sender alive for as long as it can be answered or sent again.
struct WebClient::Request : HttpRequest {
    // The callback captures a bare `this`, which stays valid through this reference. The client
    // keeps no reference to the record, so the two form no cycle.
    Ref<WebClient> sender;
};

WebClient* WebClient::create(std::string url, std::string body, WebCallbacks callbacks, WebTransport transport,
                             int connectTimeout, int transferTimeout) {
    auto* client = make<WebClient>();
    client->m_url = std::move(url);
    client->m_body = std::move(body);
    client->m_callbacks = std::move(callbacks);
    client->m_transport = transport;
    client->m_connectTimeout = connectTimeout;
    client->m_transferTimeout = transferTimeout;
    return client;
}

WebClient* WebClient::create(std::string url, std::string body, int connectTimeout, int transferTimeout) {
    return create(std::move(url), std::move(body), {}, WebTransport::own, connectTimeout, transferTimeout);
}

bool WebClient::get() {
    send(makeRequest(HttpMethod::get), m_loadingOn);
    return true;
}

bool WebClient::post() {
    send(makeRequest(HttpMethod::post), m_loadingOn);
    return true;
}

void WebClient::sendAgain(HttpRequest* request, bool showLoading) {
    // A null pointer, or a record that no `WebClient` made, fails the cast and is ignored.
    if (const auto* own = dynamic_cast<Request*>(request)) own->sender->send(request, showLoading);
}

HttpRequest* WebClient::makeRequest(HttpMethod method) {
    auto* request = make<Request>();
    request->sender = this;
    request->method = method;
    request->url = m_url;
    // Copied, not moved, so that the client can make another request from the same body.
    if (method == HttpMethod::post) request->body = m_body;
    request->connectTimeout = m_connectTimeout;
    request->transferTimeout = m_transferTimeout;
    if (m_transport == WebTransport::own) {
        request->callback = [this](KrHttpResponse* response) { onResponse2(response); };
    } else {
        request->callback = [this](HttpResponse* response) { onResponse(response); };
    }
    return request;
}

void WebClient::send(HttpRequest* request, bool showLoading) {
    // The flag is set only when `showLoading` is true, and a spinner this client already holds is
    // not raised again, so one `loadingOff` balances it.
    if (showLoading && !std::exchange(m_showsSpinner, true)) WebDisplay::current().loadingOn();
    // Chosen by the same field as the callback in `makeRequest`, so a record that is sent again
    // stays on its transport.
    HttpClient* client = m_transport == WebTransport::own ? KrHttpClient::getInstance() : HttpClient::getInstance();
    client->send(request);
}

void WebClient::onResponse2(HttpResponse* response) {
    onResponse(response);
}

void WebClient::onResponse(HttpResponse* response) {
    // Only this request's own showing is taken down: the reply to a re-sent record would otherwise lower the count
    // that another request in flight holds, and let touches through while it waits.
    if (std::exchange(m_showsSpinner, false)) WebDisplay::current().loadingOff();
    // `succeeded` speaks of the transfer only; a refusal by the server inside a delivered reply
    // still reaches the success callback.
    const WebCallbacks::Handler& handler = response->succeeded ? m_callbacks.success : m_callbacks.failure;
    if (!handler) return;
    // Has to live until the handler returns, since its destructor compares what was shown with the
    // verdict.
    const ReplyWatch::Scope watch(m_url, response->succeeded);
    handler(response->body.c_str(), response);
}
