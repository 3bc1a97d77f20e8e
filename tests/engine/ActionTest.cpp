/*
 * Runs timed actions on stage nodes and checks the values, calls and order they produce. Starting
 * an action performs nothing yet: time passes through tick(), whose steps are 0.1 seconds as the
 * expected values show, or through director.step() with a chosen length. Callbacks append names to
 * the shared events list, so one comparison proves both order and count.
 */
#include "StageFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Actions : StageFixture {
    Sprite* node = scene->add(Sprite::create());
};

TEST_F(Actions, ReachTheirMiddleAndTheirEnd) {
    struct Case {
        Ref<Action> action;
        std::function<float(Node&)> read;
        float middle;
        float end;
    };
    const auto opacity = [](Node& target) { return static_cast<float>(target.getOpacity()); };
    // Each target starts at x 10 and is read after 0.1 and 0.2 seconds. The rotation takes the
    // short way from 10 through 0, so -10 reads as 350. The eased move is only halfway at its last
    // reading; a quarter of its time gives 2 * 0.25 * 0.25 = 0.125 of 80, hence 10 + 10 = 20.
    const std::vector<Case> cases{
        {moveTo(0.2f, {30, 0}), &Node::getPositionX, 20, 30},
        {moveBy(0.2f, {30, 0}), &Node::getPositionX, 25, 40},
        {together(moveBy(0.2f, {30, 0}), moveBy(0.1f, {4, 0})), &Node::getPositionX, 29, 44},
        {jumpTo(0.2f, {0, 40}, 120), &Node::getPositionY, 140, 40},
        {scaleTo(0.2f, 0), &Node::getScaleY, 0.5f, 0},
        {sequence(rotateTo(0, 10), rotateTo(0.2f, 330)), &Node::getRotation, 350, 330},
        {fadeIn(0.2f), opacity, 128, 255},
        {fadeTo(0.2f, 55), opacity, 155, 55},
        {easeInOut(moveBy(0.4f, {80, 0}), 2), &Node::getPositionX, 20, 50},
        {repeat(rotateBy(0.04f, 10), 4), &Node::getRotation, 25, 40},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases.data());
        Node* target = scene->add(Node::create(), {10, 0});
        target->runAction(test.action);
        tick();
        EXPECT_NEAR(test.read(*target), test.middle, 0.01f);
        tick();
        EXPECT_NEAR(test.read(*target), test.end, 0.01f);
    }
}

TEST_F(Actions, ZeroLengthOnesEndOnTheNextTick) {
    node->runAction(sequence(playFrames(Animation::create({}, 1)), delay(0), call([this] {
                                 events.push_back("first");
                                 // An action started inside a callback waits for the next tick.
                                 node->runAction(call(note("second")));
                             })));
    EXPECT_THAT(events, IsEmpty());
    tick();
    EXPECT_THAT(takeEvents(), ElementsAre("first"));
    tick();
    EXPECT_THAT(events, ElementsAre("second"));
    EXPECT_EQ(node->getRunningActionCount(), 0);
}

TEST_F(Actions, ALongFrameSkipsNoCallAndRepeatsNone) {
    // The 1 second step passes 0.3, 0.6 and 0.9, hence three rounds; the 0.1 left over is kept, so
    // the next round falls at 1.2, in the second tick.
    node->runAction(together(call(note("once")), forever(sequence(delay(0.3f), call(note("round"))))));
    // Endless repetition of an action without length runs it once per step, or the step would
    // never finish.
    node->runAction(forever(call(note("frame"))));
    director.step(1);
    tick(2);
    EXPECT_THAT(events, ElementsAre("once", "round", "round", "round", "frame", "frame", "round", "frame"));
}

TEST_F(Actions, StoppingSuppressesWhatFollowsEvenWithinTheStep) {
    node->runAction(sequence(delay(0.1f), call(note("stopped by tag"))), 7);
    node->runAction(sequence(delay(0.1f), call(note("same tag"))), 7);
    // Removal ends this sequence and also the action started after it, while the earlier one has
    // already had its turn in the step.
    node->runAction(sequence(removeSelf(), call(note("after removal"))));
    node->runAction(call(note("later action")));
    // Two actions carry tag 7, and only the first is stopped.
    node->stopActionByTag(7);
    tick(2);
    EXPECT_THAT(events, ElementsAre("same tag"));
}

TEST_F(Actions, ACallbackMayRestartTheActionThatItEnds) {
    Ref<Action> swing = sequence(delay(0.2f), call([&] {
                                     events.push_back("hit");
                                     // This stops the very action whose callback is running; the
                                     // restart then hits every second tick, three times in six.
                                     node->stopAllActions();
                                     node->runAction(swing);
                                 }));
    node->runAction(swing);
    tick(6);
    EXPECT_EQ(events.size(), 3);
    EXPECT_EQ(node->getRunningActionCount(), 1);
}

TEST_F(Actions, CallsKeepTheirTargetAlive) {
    const Weak<Node> target = Node::create();
    node->runAction(sequence(delay(0.3f), call(target.get(), &Node::setTag, 5)));
    tick(2);
    EXPECT_NE(target.get(), nullptr);
    tick();
    EXPECT_EQ(target.get(), nullptr);
}

TEST_F(Actions, OneFrameAnimationRunsOnSeveralSpritesAndSkipsAbsentFrames) {
    writeSheet();
    SpriteFrameCache::addSheet("art/sheet.plist");
    // Three frames are found, 0.6 seconds in all. After four ticks the first sprite is at 0.4, on
    // f2, and the second at 0.1, on f0, so progress is kept per sprite and not in the shared
    // action.
    Action* walk = playFrames(Animation::createNumbered("f", 1, 0, 4, 0.2f));
    node->runAction(walk);
    tick(3);
    Sprite* other = scene->add(Sprite::create());
    other->runAction(walk);
    tick();
    EXPECT_EQ(node->getPictureName(), "f2.png");
    EXPECT_EQ(other->getPictureName(), "f0.png");
    tick(2);
    EXPECT_EQ(node->getRunningActionCount(), 0);
    EXPECT_EQ(errors, "");
}

TEST_F(Actions, AnAnimationWithoutFramesKeepsNobodyWaiting) {
    node->runAction(sequence(playFrames(Animation::create({}, 5)), call(note("over"))));
    tick();
    EXPECT_THAT(events, ElementsAre("over"));
}

}  // namespace
