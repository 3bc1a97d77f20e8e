/*
 * Makes requests to the server's controls look like plain blocking calls. `post` and `get` both go
 * through `transfer`, which queues a request on the worker and waits for its result; a refused
 * `post` throws, while a failed `get` gives null.
 */
#include "host/Sandbox/ServerControl.h"

#include "engine/Base/MainThread.h"
#include "host/Failure.h"

#include <json/reader.h>

namespace host {
namespace {

constexpr int kTimeoutSeconds = 60;

std::string percentEncoded(const std::string& text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // Everything but letters and digits is escaped, so "a&b" becomes "a%26b" and cannot be
        // taken for two parameters.
        encoded += std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

void ServerControl::post(const std::string& control, const Parameters& parameters) {
    std::string target = control;
    char separator = '?';
    for (const auto& [key, value] : parameters) {
        // The exchange yields "?" once and "&" from then on, as in "set?a=1&b=2".
        target += std::exchange(separator, '&') + percentEncoded(key) + '=' + percentEncoded(value);
    }
    const engine::HttpResult result = transfer(engine::HttpMethod::post, target);
    if (!result.succeeded) throw Failure("the server did not take it: {}{}", result.body, result.error);
}

Json::Value ServerControl::get(const std::string& control) {
    const engine::HttpResult result = transfer(engine::HttpMethod::get, control);
    Json::Value answer;
    // An answer that is not valid JSON also gives null.
    return result.succeeded && Json::Reader().parse(result.body, answer) ? answer : Json::Value();
}

engine::HttpResult ServerControl::transfer(engine::HttpMethod method, const std::string& target) {
    m_worker.enqueue({.method = method, .url = m_url + target, .transferTimeout = kTimeoutSeconds}, {});
    // The loop has no limit of its own and relies on the transfer's timeout to bring a result.
    for (;;) {
        engine::BackgroundWork::waitUntilIdle(1);
        if (auto result = m_worker.takeResult()) return std::move(*result);
    }
}

}  // namespace host
