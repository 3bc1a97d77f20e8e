/*
 * Opens server replies and routes their failures to ResultManager. A success code yields the
 * envelope's data, while any other code is handled there and leaves the caller with nothing.
 */
#include "Manager/Reply.h"

#include "Manager/ResultManager.h"

std::optional<Reply> Reply::accept(const char* body) {
    return accept(body, Options());
}

std::optional<Reply> Reply::accept(const char* body, Options options) {
    ResultManager* results = ResultManager::sharedInstance();
    const JsonValue envelope = results->callBackJsonParse(body, options.encrypted, options.setsClock);
    if (envelope.isNull()) return std::nullopt;

    const int code = envelope["code"].asInt();
    if (code == ResultManager::kSuccessCode) return Reply(envelope["data"]);
    results->handle(code, envelope["msg"].asString(), options.showsRefusal);
    return std::nullopt;
}

void Reply::failed() {
    ResultManager::sharedInstance()->handleFailed(nullptr, false, false);
}

void Reply::offerResend(HttpResponse* response) {
    ResultManager::sharedInstance()->handleFailed(response, false, true);
}

// Wraps the bare record under "playerInfo", because the key looks its value up by that name.
void Reply::storeAsPlayerInfo() const {
    keys::playerInfo.storeFrom(JsonValue::object().set("playerInfo", m_data));
}
