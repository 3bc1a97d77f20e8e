// Random numbers and geometry.

#include "Util/Util.h"

#include <numbers>
#include <numeric>

namespace {

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

/// Touching counts; parallel segments never cross.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float denominator = (b - a).cross(d - c);
    if (denominator == 0) return false;
    // Solves a + s(b - a) = c + t(d - c) for s and t; the segments meet where both lie from 0 to
    // 1. For (0,0)-(2,2) and (0,2)-(2,0) the denominator is -8 and both numerators are -4, so both
    // are 0.5.
    const float alongFirst = (c - a).cross(d - c) / denominator;
    const float alongSecond = (c - a).cross(b - a) / denominator;
    return alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
}

}  // namespace

void Util::srand() {
    Random::seed(static_cast<std::uint32_t>(getCurrentTime()));
}

float Util::rand() {
    return static_cast<float>(Random::next() / static_cast<double>(Random::kMax));
}

float Util::rand(float low, float high) {
    return low + rand() * (high - low);
}

int Util::rand(int low, int high) {
    if (high <= low) return low;
    // The range is taken in 64 bits because it may exceed an `int`: from -2000000000 to 2000000000
    // it is 4000000000.
    return static_cast<int>(low + Random::next() % (std::int64_t{high} - low));
}

std::vector<int> Util::confound(int count) {
    std::vector<int> order(std::max(count, 0));
    std::iota(order.begin(), order.end(), 0);
    // Each position swaps with one from itself to the end, so places already filled stay as they
    // are.
    for (int position = 0; position < count; ++position) std::swap(order[position], order[rand(position, count)]);
    return order;
}

std::string Util::getRandKey(int length) {
    constexpr std::string_view kCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string key;
    while (std::ssize(key) < length) key += kCharacters[rand(0, static_cast<int>(kCharacters.size()))];
    return key;
}

bool Util::isFloatZero(float value) {
    return std::abs(value) < kEpsilon;
}

// The tolerance is absolute. Neighbouring floats from 1 upwards lie at least an epsilon apart, so
// among those only identical values pass.
bool Util::isFloatEqual(float a, float b) {
    return isFloatZero(a - b);
}

MoveDirection Util::calcMoveDirection(float dx, float dy) {
    // A tiny negative `dx` still counts as right, whereas `dy` is compared exactly.
    if (isFloatZero(dx) || dx > 0) return dy >= 0 ? MoveDirection::upRight : MoveDirection::downRight;
    return dy >= 0 ? MoveDirection::upLeft : MoveDirection::downLeft;
}

bool Util::needChangeDirection(Vec2 movement, MoveDirection current) {
    const Vec2 facing = getPointOfDirection(current);
    // Movement uses diagonals only, so a figure facing straight along an axis must turn whatever
    // the movement.
    if (facing.x == 0 || facing.y == 0) return true;
    const bool fitsVertically = (movement.y >= 0) == (facing.y > 0);
    if (isFloatZero(movement.x)) return !fitsVertically;
    const bool fitsHorizontally = (movement.x > 0) == (facing.x > 0);
    // Moving (-5, 0) while facing downLeft needs no turn: the horizontal sides agree and a zero
    // `y` excuses the vertical one.
    return !(fitsHorizontally && (fitsVertically || isFloatZero(movement.y)));
}

Vec2 Util::getPointOfDirection(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::up: return {0, 1};
    case MoveDirection::upRight: return {1, 1};
    case MoveDirection::right: return {1, 0};
    case MoveDirection::downRight: return {1, -1};
    case MoveDirection::down: return {0, -1};
    case MoveDirection::downLeft: return {-1, -1};
    case MoveDirection::left: return {-1, 0};
    case MoveDirection::upLeft: return {-1, 1};
    }
    return {};
}

bool Util::isRectIntersectWithSegment(const Rect& rect, Vec2 from, Vec2 to) {
    const Vec2 topLeft(rect.minX(), rect.maxY());
    const Vec2 topRight(rect.maxX(), rect.maxY());
    const Vec2 bottomRight(rect.maxX(), rect.minY());
    const Vec2 bottomLeft(rect.minX(), rect.minY());
    // The corners are taken in order around the rectangle, so each call tests one edge. A segment
    // inside reaches none of them and gives false.
    return segmentsCross(from, to, topLeft, topRight) || segmentsCross(from, to, topRight, bottomRight) ||
           segmentsCross(from, to, bottomRight, bottomLeft) || segmentsCross(from, to, bottomLeft, topLeft);
}

float Util::convertRadianToDegree(float radians) {
    return static_cast<float>(radians / std::numbers::pi * 180);
}
