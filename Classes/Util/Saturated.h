#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic on numbers from the server, which may be anything: a result that no `int` holds becomes the nearest one.
namespace saturated {

constexpr int narrow(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

template <class... Terms>
constexpr int sum(int first, Terms... others) {
    return narrow((std::int64_t{first} + ... + others));
}

constexpr int difference(int from, int amount) {
    return narrow(std::int64_t{from} - amount);
}

constexpr int product(int left, int right) {
    return narrow(std::int64_t{left} * right);
}

}  // namespace saturated
