/*
 * Opens reply bodies into JSON envelopes and turns refusals and failed transfers into alerts,
 * resends or a log-out. Failures are counted by request tag, so the count follows a request from
 * one attempt to the next. One response at a time waits for its alert's button: a later call to
 * handleFailed replaces it, and sendAgain takes it out.
 */
#include "Manager/ResultManager.h"

#include "Manager/DataManager.h"
#include "Manager/SceneFlow.h"
#include "Manager/ServiceDisplay.h"
#include "Manager/StringManager.h"
#include "Util/StringUtil.h"
#include "Web/Network/ReplyWatch.h"
#include "Web/Network/WebClient.h"

namespace {

// Compared after the increment: failures 1, 2 and 3 allow another send, failure 4 does not.
constexpr int kMaxResends = 3;

}  // namespace

bool ResultManager::meansExpiredSession(int code) {
    return code == 4 || code == 6 || code == -2 || code == -1;
}

ResultManager* ResultManager::sharedInstance() {
    static ResultManager instance;
    return &instance;
}

JsonValue ResultManager::callBackJsonParse(std::string_view body, bool decrypt, bool adjustTime) {
    const std::string padded = decrypt ? DecryptData(body) : std::string(body);
    // The zero padding of a decrypted body would spoil the parse, so the text ends at the first
    // NUL. Without one, find gives npos and substr keeps everything.
    const std::optional<JsonValue> envelope = JsonValue::tryParse(padded.substr(0, padded.find('\0')));
    if (!envelope) ServiceDisplay::current().showTip(std::string(body));
    // A reply that is JSON but no object has no "code" for the caller to read: it is as broken as one that is no JSON.
    if (!envelope || !envelope->isObject()) {
        ReplyWatch::judge(ReplyWatch::Verdict::broken);
        alertAndLogOut(tr("STRING_ERROR_SERVER_ERROR"));
        return {};
    }
    const bool accepted = (*envelope)["code"].asInt() == kSuccessCode;
    ReplyWatch::judge(accepted ? ReplyWatch::Verdict::accepted : ReplyWatch::Verdict::refused);
    if (adjustTime) DataManager::sharedInstance()->setAdjustTime((*envelope)["currentTime"].asTime());
    return *envelope;
}

std::string ResultManager::DecryptData(std::string_view text) const {
    return envelope::decrypt(text);
}

void ResultManager::handle(int code, const std::string& message, bool show) {
    if (!show) return;
    if (meansExpiredSession(code)) {
        ServiceDisplay::current().showAlert(message, [this] { sessionExpired(); });
    } else {
        ServiceDisplay::current().showAlert(message, {});
    }
}

void ResultManager::handleFailed(HttpResponse* response, bool logOut, bool showLoading) {
    // The button is pressed after this call has returned, so the response must be held here until
    // then. Null drops an earlier one.
    m_pendingResponse = response;
    m_showLoading = response && showLoading;
    if (response && !addHttpRequest(response->request)) {
        m_pendingResponse.reset();
        alertAndLogOut(tr("STRING_ERROR_NETWORK_2"));
        return;
    }

    const std::string text = tr("STRING_ERROR_NETWORK_1");
    if (logOut) {
        alertAndLogOut(text);
    } else if (response) {
        ServiceDisplay::current().showAlert(text, [this] { sendAgain(); });
    } else {
        ServiceDisplay::current().showAlert(text, {});
    }
}

void ResultManager::handleFailedAndSendAgain(HttpResponse* response) {
    if (response && addHttpRequest(response->request)) {
        WebClient::sendAgain(response->request, /*showLoading=*/false);
    } else {
        alertAndLogOut(tr("STRING_ERROR_NETWORK_2"));
    }
}

bool ResultManager::addHttpRequest(HttpRequest* request) {
    // The tag is the key of the count, so an untagged request gets one at its first failure,
    // starting with "tag:1".
    if (request->tag.empty()) request->tag = StringUtil::format("tag:%d", m_nextTag++);
    if (++m_failureCounts[request->tag] <= kMaxResends) return true;
    // Forgetting the count lets the same request start again from one later.
    removeHttpRequest(request);
    return false;
}

void ResultManager::removeHttpRequest(const HttpRequest* request) {
    m_failureCounts.erase(request->tag);
}

void ResultManager::sessionExpired() {
    logout();
}

void ResultManager::logout() {
    SceneFlow::current().logout();
}

void ResultManager::sendAgain() {
    // Emptied before sending, so a second call finds nothing and sends nothing.
    if (const Ref<HttpResponse> response = std::exchange(m_pendingResponse, nullptr)) {
        WebClient::sendAgain(response->request, m_showLoading);
    }
}

void ResultManager::alertAndLogOut(const std::string& text) {
    ServiceDisplay::current().showAlert(text, [this] { logout(); });
}
