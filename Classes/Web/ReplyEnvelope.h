#pragma once

#include "Prelude.h"

/// Every reply of the game's HTTP API is a JSON envelope with a "code", a "msg", the "data" and the server's
/// "currentTime", as a rule encrypted with the session's cipher.
namespace envelope {

/// The "code" of a reply that was not refused.
inline constexpr int kSuccessCode = 1;

/// The plaintext of an encrypted body with its zero padding, or the empty text.
std::string decrypt(std::string_view text);

}  // namespace envelope
