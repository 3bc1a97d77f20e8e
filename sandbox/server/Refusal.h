#pragma once

#include <stdexcept>
#include <string>

namespace server {

inline constexpr int kSuccess = 1;
/// The game shows the message and stays where it is.
inline constexpr int kRefused = 2;
/// The game shows the message and returns to its first screen.
inline constexpr int kSessionExpired = 4;

/// Thrown by a handler to answer with a code and a message. What it did to the calling player's state is undone.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& message, int code = kRefused) : std::runtime_error(message), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

/// Refuses unless the condition holds.
inline void require(bool condition, const std::string& message, int code = kRefused) {
    if (!condition) throw Refusal(message, code);
}

}  // namespace server
