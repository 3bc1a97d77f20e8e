#include "Web/Network/WebDownload.h"

#include "Web/Network/KrHttpClient.h"
#include "Web/WebDisplay.h"

namespace {
constexpr int kTimeoutSeconds = 120;
}

WebDownload* WebDownload::create(std::string url, std::string localPath, Callback success, Callback progress,
                                 Callback failure, std::string key) {
    auto* download = make<WebDownload>();
    download->m_url = std::move(url);
    download->m_localPath = std::move(localPath);
    download->m_success = std::move(success);
    download->m_progress = std::move(progress);
    download->m_failure = std::move(failure);
    download->m_key = std::move(key);
    return download;
}

void WebDownload::download() {
    if (m_loadingOn) WebDisplay::current().loadingOn();
    auto* request = make<KrHttpRequest>();
    request->method = HttpMethod::get;
    request->url = m_url;
    request->connectTimeout = kTimeoutSeconds;
    request->transferTimeout = kTimeoutSeconds;
    request->callback = retainedCall(this, &WebDownload::onResponse);
    KrHttpClient::getInstance()->send(request);
}

void WebDownload::onResponse(HttpResponse* response) {
    if (m_loadingOn) WebDisplay::current().loadingOff();
    if (response->succeeded && !m_success) return;
    // Written beside the old file and then put in its place, and a failed write is a failure: reported as a success,
    // a pack or picture that was never stored would count as installed, with the earlier file already cut.
    const bool saved = response->succeeded && FileUtils::writeAtomically(m_localPath, response->body);
    const Callback& outcome = saved ? m_success : m_failure;
    if (outcome) outcome(m_key);
}
