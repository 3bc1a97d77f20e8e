/*
 * Checks the order and lifetime rules of the scene graph: sorting of children, transforms, scene
 * swaps, timers, actions and notifications. Hooked and Counter turn engine callbacks into events
 * and counts, while tick and director.step move time on. Several tests change nodes from inside a
 * callback or use them after removal, where a raw pointer stays good only until the frame ends.
 * SceneGraph and Timers are two names for one fixture and only group the tests.
 */
#include "StageFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using SceneGraph = StageFixture;
using Timers = StageFixture;

// Both hooks run while the scene is entered: one after the base class has entered, the other
// before it exits.
struct Hooked : Scene {
    Hooked(std::function<void()> entered, std::function<void()> left)
        : entered(std::move(entered)), left(std::move(left)) {}
    void onEnter() override {
        Scene::onEnter();
        entered();
    }
    void onExit() override {
        left();
        Scene::onExit();
    }
    std::function<void()> entered;
    std::function<void()> left;
};

struct Counter : Node {
    void count() { ++calls; }
    void measure(float elapsed) { times.push_back(elapsed); }
    void receive(int payload) { calls += payload; }
    // onUpdate starts out empty, and calling an empty std::function throws, so set it before
    // scheduleUpdate.
    void update(float) override { onUpdate(); }
    int calls = 0;
    std::vector<float> times;
    std::function<void()> onUpdate;
};

TEST_F(SceneGraph, ChildrenOrderByZThenByArrival) {
    Node* a = scene->add(Node::create(), {}, 5);
    Node* b = scene->add(Node::create(), {}, -1);
    Node* c = scene->add(Node::create(), {}, 5);
    EXPECT_THAT(scene->getChildren(), ElementsAre(b, a, c));
    // Setting even the same z counts as a new arrival, so a moves behind c in the list.
    a->setZOrder(5);
    EXPECT_THAT(scene->getChildren(), ElementsAre(b, c, a));
}

TEST_F(SceneGraph, TransformsFollowAnchorMirrorAndClockwiseRotation) {
    Layer* layer = scene->add(Layer::create());
    layer->setScale(0.5f);
    // The layer of 1136 x 640 shrinks about its centre, {568, 320}: 568 - 284 = 284 and 320 - 160
    // = 160.
    EXPECT_EQ(layer->toWorldSpace({0, 0}), Vec2(284, 160));

    Node* node = scene->add(Node::create(), {100, 100}, Anchor::left);
    node->setContentSize({40, 20});
    node->setScaleX(-1);
    EXPECT_EQ(node->getBoundingBox(), Rect(60, 90, 40, 20));
    EXPECT_TRUE(node->containsWorldPoint({60, 110}));
    node->setScaleX(1);
    node->setRotation(90);
    EXPECT_LT(node->toWorldSpace({40, 10}).distance({100, 60}), 0.001f);
    // A scale of 0 has no inverse transform, so the lookup has to answer with a plain miss.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({100, 100}));
}

TEST_F(SceneGraph, RemovedNodeLastsTheFrameAndOrphansItsChildren) {
    Node* parent = scene->add(Node::create());
    const Ref<Node> child = parent->add(Node::create());
    const Weak<Node> watched = parent;
    // Lets the pool go of parent first, so that the later checks show the effect of the removal
    // alone.
    tick();
    parent->removeFromParent();
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_NE(watched.get(), nullptr);
    tick();
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(child->getParent(), nullptr);
    scene->add(child);
    EXPECT_TRUE(child->isRunning());
}

TEST_F(SceneGraph, HooksMayRemoveTheirOwnNodeAndItsSiblings) {
    Node* group = Node::create();
    // Entering empties the group, so the sibling goes before its turn and hears neither hook. The
    // exit hook calls removeAllChildren during a removal, which has to bear being re-entered.
    group->add(make<Hooked>([group] { group->removeAllChildren(); }, [group] { group->removeAllChildren(); }));
    group->add(make<Hooked>(note("entered"), note("left")));
    scene->add(group);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(group->getChildren(), IsEmpty());
}

TEST_F(SceneGraph, SwapIsDeferredAndFreesEverythingOfTheOldScene) {
    const std::size_t objectsBefore = Object::liveCount();
    auto* first = make<Hooked>(note("first in"), note("first out"));
    Counter* counter = first->add(make<Counter>());
    counter->runAction(sequence(delay(100), call(counter, &Counter::count)));
    counter->schedule(&Counter::count, 100);
    director.replaceScene(first);
    EXPECT_EQ(director.getRunningScene(), scene);
    tick();
    director.replaceScene(make<Hooked>(note("skipped in"), note("skipped out")));
    // Overrides the request above before a frame has run, so the skipped scene neither enters nor
    // leaves.
    director.replaceScene(make<Hooked>(note("second in"), [] {}));
    tick(2);
    EXPECT_THAT(events, ElementsAre("first in", "first out", "second in"));
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST_F(SceneGraph, NoBorderFitCutsTheOverflow) {
    director.setFrameSize({1024, 768});
    // The scale is the larger of 1024 / 1136 and 768 / 640, which is 1.2. So 1024 / 1.2 = 853.33
    // is visible, and (1136 - 853.33) / 2 = 141.33 is cut off on either side.
    EXPECT_NEAR(director.getVisibleSize().width, 853.33f, 0.01f);
    EXPECT_NEAR(director.getVisibleOrigin().x, 141.33f, 0.01f);
    EXPECT_LT(director.frameToWorld({512, 768}).distance({568, 0}), 0.01f);
    director.setFrameSize({2272, 1080});
    EXPECT_EQ(director.getVisibleRect(), Rect(0, 50, 1136, 540));
}

TEST_F(SceneGraph, ForegroundComesOnlyAfterBackground) {
    struct Game : Application {
        bool onLaunch() override { return true; }
        void onEnterBackground() override { seen += "b"; }
        void onEnterForeground() override { seen += "f"; }
        std::string seen;
    } game;
    game.enterForeground();
    game.enterBackground();
    game.enterBackground();
    game.enterForeground();
    EXPECT_EQ(game.seen, "bf");
}

TEST_F(Timers, FrameRunsActionsThenUpdatesThenTimersThenTheSwap) {
    Counter* node = scene->add(make<Counter>());
    // The swap is asked for first and still comes last: the frame sets the order, not the order of
    // these calls.
    director.replaceScene(make<Hooked>(note("swap"), [] {}));
    node->schedule("timer", 0, [this](float) { events.push_back("timer"); });
    node->onUpdate = note("update");
    node->scheduleUpdate();
    node->runAction(call(note("action")));
    tick();
    EXPECT_THAT(events, ElementsAre("action", "update", "timer", "swap"));
}

TEST_F(Timers, FireOnceAFrameWithTheRealTimeAndAreNotDuplicated) {
    Counter* node = scene->add(make<Counter>());
    node->schedule(&Counter::measure, 0.25f);
    tick(2);
    // Must neither add a second timer nor restart the first. After a restart only 0.1 s would have
    // passed by the next tick, and nothing would fire at 0.3.
    node->schedule(&Counter::measure, 0.25f);
    node->scheduleOnce(&Counter::count, 0.1f);
    tick();
    director.step(1);
    node->unschedule(&Counter::measure);
    director.step(1);
    EXPECT_THAT(node->times, ElementsAre(testing::FloatEq(0.3f), 1));
    EXPECT_EQ(node->calls, 1);
}

TEST_F(Timers, WaitForTheSceneAndPausePerNode) {
    const Ref<Counter> parent = make<Counter>();
    Counter* child = parent->add(make<Counter>());
    parent->schedule(&Counter::count);
    child->schedule(&Counter::count);
    tick();
    scene->add(parent)->setVisible(false);
    tick();
    // Hidden nodes keep their timers, so both stand at 1 here. Pausing the parent stops its own
    // timer but not the child's.
    parent->pause();
    tick();
    EXPECT_EQ(parent->calls, 1);
    EXPECT_EQ(child->calls, 2);
}

TEST_F(Timers, RemovalByARepeatedTagStopsOnlyTheFirstNodeAndForGood) {
    Counter* first = scene->add(make<Counter>());
    Counter* second = scene->add(make<Counter>());
    for (Counter* node : {first, second}) {
        node->setTag(7);
        node->schedule(&Counter::count);
        node->runAction(call(node, &Counter::count));
    }
    scene->removeChildByTag(8);
    scene->removeChildByTag(7);
    // Removal dropped the timer and the action for good, so coming back revives neither. The
    // second node gets one call from each, which makes 2.
    scene->add(first);
    tick();
    EXPECT_EQ(first->calls, 0);
    EXPECT_EQ(second->calls, 2);
}

TEST_F(Timers, CallbacksMayRescheduleAndRemove) {
    Node* node = scene->add(Node::create());
    TimerCallback again = [&](float) {
        events.push_back("again");
        // Rescheduling from inside the callback takes effect in the next frame, not in this one.
        // The third round reschedules too, but the removal then cancels that along with the timer
        // due at 0.4.
        node->scheduleOnce("again", 0, again);
        if (events.size() == 3) node->removeFromParent();
    };
    node->scheduleOnce("again", 0, again);
    node->schedule("late", 0.4f, [this](float) { events.push_back("late"); });
    tick(5);
    EXPECT_THAT(events, ElementsAre("again", "again", "again"));
}

TEST_F(Timers, OwnersThatAreNoNodeOutliveScenes) {
    struct Service {
        void step() { ++steps; }
        int steps = 0;
    } service;
    Scheduler::shared().schedule(&service, &Service::step, 0);
    director.replaceScene(Scene::create());
    tick(2);
    Scheduler::shared().setPaused(&service, true);
    tick();
    // The scheduler is shared and the service is a local, so its timer must go before the function
    // returns.
    Scheduler::shared().unscheduleAll(&service);
    EXPECT_EQ(service.steps, 2);
}

TEST_F(SceneGraph, NotificationsSkipRemovedNewAndDeadObservers) {
    Counter* kept = scene->add(make<Counter>());
    Node* removed = scene->add(Node::create());
    Notifications::observe("news", Node::create(), note("dead"));
    // Changes the list in the middle of a post: an observer removed before its turn must be
    // skipped, and a new one waits for the next post.
    Notifications::observe("news", scene, [&] {
        Notifications::removeAll(removed);
        Notifications::observe("news", this, note("new"));
    });
    Notifications::observe("news", removed, note("removed"));
    Notifications::observe("news", kept, &Counter::receive);
    // The repeated registration must not count, or 7 would arrive twice and make 14.
    Notifications::observe("news", kept, &Counter::receive);
    tick();
    Notifications::post("news", 7);
    EXPECT_THAT(events, IsEmpty());
    Notifications::post("news");
    EXPECT_THAT(events, ElementsAre("new"));
    EXPECT_EQ(kept->calls, 7);
    Notifications::removeAll(this);
}

}  // namespace
