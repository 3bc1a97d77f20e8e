#pragma once

#include "sandbox/server/Player.h"

namespace server {

using Parameters = std::map<std::string, std::string>;

/// One call of the HTTP API, as its handler sees it.
class Request {
public:
    /// `session` is the lasting record of the caller's cookie.
    Request(std::string path, Parameters parameters, Value& session)
        : m_path(std::move(path)), m_parameters(std::move(parameters)), m_session(session) {}

    const std::string& path() const { return m_path; }
    const Parameters& parameters() const { return m_parameters; }
    bool has(const std::string& key) const { return m_parameters.contains(key); }
    /// Each of these refuses the request when the parameter is missing or malformed.
    const std::string& text(const std::string& key) const;
    int number(const std::string& key) const;
    /// A list such as "[12,7]" or "12,7".
    std::vector<int> numbers(const std::string& key) const;

    /// The caller. A session that has not logged in is refused as expired.
    Player& player() const;
    /// Empty before the login.
    std::string account() const;
    Player& logIn(const std::string& account);

    /// The reply's "data". Every record of the caller that the handler changed is added under its key ("PlayerInfo"
    /// as "playerInfo"; of an array only the changed records), unless the handler has set that key itself.
    Value reply{Json::objectValue};

private:
    std::string m_path;
    Parameters m_parameters;
    Value& m_session;
};

/// Runs the request's handler, which must exist, and gives the envelope of the reply.
Value serve(Request& request);
/// The envelope of a reply without data.
Value envelope(int code, const std::string& message);

}  // namespace server
