#pragma once

#include "Prelude.h"
#include "Util/Json.h"
#include "Web/ReplyEnvelope.h"

/// Opens the envelope of an HTTP reply, and offers the shared reactions to a refusal and to a failed transfer.
class ResultManager {
public:
    /// The "code" of a reply that was not refused.
    static constexpr int kSuccessCode = envelope::kSuccessCode;

    static ResultManager* sharedInstance();
    /// Whether a refusal with that code means that the session has expired, which leads back to the login.
    static bool meansExpiredSession(int code);

    /// The envelope, whose "code" the caller checks. With `adjustTime` its "currentTime" sets the clock difference.
    /// Whatever is not a whole JSON object gives null, after the server-error alert has been shown.
    JsonValue callBackJsonParse(std::string_view body, bool decrypt = true, bool adjustTime = true);
    /// The plaintext of an encrypted body with its zero padding, or the empty text.
    std::string DecryptData(std::string_view text) const;

    /// Shows a refusal's message. After an expired session the alert's button logs out.
    void handle(int code, const std::string& message, bool show = true);

    /// Shows the network alert. Its button logs out with `logOut`; otherwise, given the response, it sends the request
    /// again, under the spinner with `showLoading`. A request's fourth failure always leads to the log-out.
    void handleFailed(HttpResponse* response = nullptr, bool logOut = false, bool showLoading = false);
    /// Sends the request again without asking, at most three times.
    void handleFailedAndSendAgain(HttpResponse* response);

    /// Counts a failure of the request, and answers whether it may be sent again.
    bool addHttpRequest(HttpRequest* request);
    void removeHttpRequest(const HttpRequest* request);

    // What the alerts' buttons do
    void sessionExpired();
    void logout();
    void sendAgain();

private:
    void alertAndLogOut(const std::string& text);

    std::map<std::string, int> m_failureCounts;  ///< by request tag
    int m_nextTag = 1;
    Ref<HttpResponse> m_pendingResponse;
    bool m_showLoading = false;
};
