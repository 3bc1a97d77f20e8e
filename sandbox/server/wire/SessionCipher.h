#pragma once

#include <optional>
#include <string>

namespace server {

/// The cipher of one session: AES-256-CBC with zero padding, keyed by the MD5 hex digest of the cookie, carried as
/// URL-safe Base64 with "~" for padding. It shares no code with the game's, so that a mistake cannot cancel out.
class SessionCipher {
public:
    SessionCipher(const std::string& cookie, std::string initialisationVector);

    std::string seal(std::string plain) const;
    /// Nothing when the text cannot be a sealed one.
    std::optional<std::string> open(std::string sealed) const;

private:
    std::string apply(const std::string& blocks, bool encrypt) const;

    std::string m_key;
    std::string m_initialisationVector;
};

/// A cookie value that nobody can guess.
std::string newCookie();

}  // namespace server
