/*
 * Pins down when reference-counted objects die and how OrderedMap orders its keys. A new object
 * belongs to the ReleasePool until drain; a Ref keeps it longer, while a Weak merely watches it.
 */
#include "engine/Base/Base.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Counter : Object {
    void add(int amount) { total += amount; }
    int total = 0;
};

TEST(Object, LivesToTheEndOfTheFrameUnlessOwned) {
    const std::size_t before = Object::liveCount();
    const Weak<Counter> dropped = make<Counter>();
    Ref<Counter> owner = make<Counter>();
    const Weak<Counter> owned = owner;
    EXPECT_TRUE(dropped);

    ReleasePool::drain();
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(owned);

    owner.reset();
    EXPECT_FALSE(owned);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Object, OnlyARetainedCallKeepsItsTarget) {
    const Weak<Counter> counter = make<Counter>();
    const std::function<void(int)> weak = weakCall(counter.get(), &Counter::add);
    std::function<void(int)> retained = retainedCall(counter.get(), &Counter::add);
    ReleasePool::drain();

    weak(1);
    retained(2);
    // Both calls count, 1 + 2, because the retained one keeps the target alive for the weak one.
    // Dropping it frees the counter at once, without a drain.
    EXPECT_EQ(counter->total, 3);

    retained = nullptr;
    EXPECT_FALSE(counter);
    weak(1);
}

TEST(OrderedMap, AReplacedKeyMovesLastButTheSameValueChangesNothing) {
    OrderedMap<int, std::string> map{{3, "c"}, {1, "a"}, {2, "b"}};
    map.set(3, "c");
    EXPECT_THAT(map.keys(), ElementsAre(3, 1, 2));
    map.set(3, "x");
    EXPECT_THAT(map.keys(), ElementsAre(1, 2, 3));

    // The copy is independent and still holds key 1 after the erase.
    const auto copy = map;
    map.erase(1);
    EXPECT_THAT(copy.values(), ElementsAre("a", "b", "x"));
    EXPECT_EQ(map.get(1, "none"), "none");
}

}  // namespace
