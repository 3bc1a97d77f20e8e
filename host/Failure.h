#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace host {

/// Something that ends the run, with the one line that tells the user why. It is never thrown through the game.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

}  // namespace host
