/*
 * Turns a call's parameters into the text that is sent: a URL with its query, or a POST body. Both
 * join the pairs first and encrypt the whole; only a URL can stay in clear.
 */
#include "Web/WebApi.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Util/Cipher.h"

namespace {

/// A raw "&" in a name or a text would start another parameter, so it goes as "%26"; and "%" itself goes as "%25", so
/// that a typed "%26" is not read back as "&".
std::string escaped(const std::string& text) {
    std::string result;
    for (const char character : text) {
        if (character == '&') {
            result += "%26";
        } else if (character == '%') {
            result += "%25";
        } else {
            result += character;
        }
    }
    return result;
}

// For example, id 7 and name "a&b" give "id=7&name=a%26b"; an empty list gives "".
std::string joined(const ApiParameters& parameters) {
    std::string query;
    for (const auto& [key, value] : parameters) {
        if (!query.empty()) query += '&';
        query += escaped(key) + '=' + escaped(value);
    }
    return query;
}

std::string encrypted(const std::string& query) {
    return Base64Util::base64_encode(AESUtil::encode(query));
}

// The key's presence decides; its value is not looked at.
bool travelsInClear(const ApiParameters& parameters) {
    return std::any_of(parameters.begin(), parameters.end(),
                       [](const ApiParameter& parameter) { return parameter.key == "notEncrypted"; });
}

}  // namespace

std::string WebApi::makeUrl(const std::string& path, const ApiParameters& parameters, const std::string& host) {
    std::string url = host + path + "?";
    if (!parameters.empty()) {
        const std::string query =
            joined(parameters) + "&version=" + PreferenceManager::sharedInstance()->getVersionString();
        // In clear, "notEncrypted" = "1" and version "2.0" end the URL in
        // "?debug=1&notEncrypted=1&version=2.0".
        url += travelsInClear(parameters) ? "debug=1&" + query : encrypted(query);
    }
    logInfo("url : {}", url);
    return url;
}

std::string WebApi::makePostData(const ApiParameters& parameters) {
    // No parameters means an empty body, not an encrypted empty text. "notEncrypted" has no effect
    // here.
    return parameters.empty() ? "" : encrypted(joined(parameters));
}
