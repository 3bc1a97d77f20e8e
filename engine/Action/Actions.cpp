/*
 * Builds the basic actions that change a node over time or call back. Those that last are a
 * `Tween`: when a run begins, a preparing function reads the node's state and returns an `Apply`,
 * which is then called with the elapsed fraction on each step. Those that act at once are a `Call`
 * of zero length. Nothing about a run is stored in the action, so one action can serve several
 * runs and nodes.
 */
#include "engine/Action/Actions.h"

#include "engine/Render/Tint.h"
#include "engine/Sprite/ProgressTimer.h"

namespace engine {
namespace {

using Apply = std::function<void(float fraction)>;

/// Changes a node by the elapsed fraction, in a way that is worked out from the node's state when a run begins.
class Tween : public Action {
public:
    using Prepare = std::function<Apply(Node&)>;

    Tween(float seconds, Prepare prepare) : Action(seconds), m_prepare(std::move(prepare)) {}

    Seek begin(Playback& playback) const override {
        // The preparation runs here, once for each run, so the start values are those of the
        // moment when the run begins and not of when the action was made.
        return [apply = m_prepare(playback.getTarget()), duration = getDuration()](double seconds) {
            // The comparison also keeps a zero duration from being divided by: 0 is not less than
            // 0, so the fraction is 1 at once.
            apply(seconds < duration ? static_cast<float>(seconds / duration) : 1);
        };
    }

private:
    Prepare m_prepare;
};

Action* change(float seconds, Tween::Prepare prepare) {
    return make<Tween>(seconds, std::move(prepare));
}

struct Hops {
    float height = 0;
    int count = 0;

    // Each hop is a parabola that peaks at `height` halfway. With two hops of 100, the fraction
    // 0.25 is the middle of the first and gives 100, while 1 wraps to 0, so the node lands
    // exactly. A count of 0 stays on the ground.
    float heightAt(float fraction) const {
        const float hop = std::fmod(fraction * static_cast<float>(count), 1.0f);
        return 4 * height * hop * (1 - hop);
    }
};

/// Whatever else moves the node meanwhile is kept, so that moves add up.
Apply moving(Node& node, Vec2 to, Hops hops = {}) {
    return [&node, hops, from = node.getPosition(), to, last = node.getPosition()](float fraction) mutable {
        // Drift is what others have moved the node since the last step, and it shifts both ends of
        // the way. On a way from 0 to 100, the node stands at 50 halfway; if something adds 10,
        // the way becomes 10 to 110, and the fraction 0.6 gives 70.
        const Vec2 drift = node.getPosition() - last;
        from += drift;
        to += drift;
        last = {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction) + hops.heightAt(fraction)};
        node.setPosition(last);
        // Read back from the node, so that a position it stores differently from the one given
        // does not count as drift.
        last = node.getPosition();
    };
}

/// Ends at `to`, whatever else moves the node meanwhile.
Apply arriving(Node& node, Vec2 to, Hops hops = {}) {
    return [&node, hops, from = node.getPosition(), to](float fraction) {
        node.setPosition(
            {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction) + hops.heightAt(fraction)});
    };
}

Apply scaling(Node& node, float toX, float toY) {
    return [&node, fromX = node.getScaleX(), fromY = node.getScaleY(), toX, toY](float fraction) {
        node.setScaleX(std::lerp(fromX, toX, fraction));
        node.setScaleY(std::lerp(fromY, toY, fraction));
    };
}

Apply turning(Node& node, float from, float to) {
    return [&node, from, to](float fraction) { node.setRotation(std::lerp(from, to, fraction)); };
}

Apply fading(Node& node, int from, int to) {
    return [&node, from, to](float fraction) { node.setOpacity(mixChannel(from, to, fraction)); };
}

Apply progressing(Node& node, float to) {
    auto* timer = dynamic_cast<ProgressTimer*>(&node);
    // On any other kind of node the action does nothing, but it still takes its time.
    if (!timer) return [](float) {};
    return [timer, start = timer->getPercentage(), to](float fraction) {
        timer->setPercentage(std::lerp(start, to, fraction));
    };
}

/// Calls once. Runs share the callback, so that what it captures is never copied.
class Call : public Action {
public:
    // With a duration of 0 the first step already reaches the end, so a playback calls it a single
    // time.
    explicit Call(std::function<void(Node*)> callback) : Action(0), m_callback(std::move(callback)) {}

    Seek begin(Playback& playback) const override {
        // Holds plain pointers to the action and the playback, which relies on both outliving the
        // result of `begin`.
        return [this, &playback](double) {
            if (m_callback) m_callback(&playback.getTarget());
        };
    }

private:
    std::function<void(Node*)> m_callback;
};

}  // namespace

Action* moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

Action* moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return change(seconds, [=](Node& node) { return arriving(node, position, {height, jumps}); });
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    // The goal is worked out when the run begins, so running the same action again moves the node
    // on by another `offset`.
    return change(seconds, [=](Node& node) { return moving(node, node.getPosition() + offset, {height, jumps}); });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& node) { return scaling(node, scaleX, scaleY); });
}

// The factor applies to the scale at the start of the run: a factor of 2 run twice gives four
// times the size.
Action* scaleBy(float seconds, float factor) {
    return change(seconds,
                  [=](Node& node) { return scaling(node, node.getScaleX() * factor, node.getScaleY() * factor); });
}

Action* rotateTo(float seconds, float degrees) {
    constexpr float kFullTurn = 360;
    return change(seconds, [=](Node& node) {
        // Moves the start by whole turns and leaves the end alone, so the node finishes at exactly
        // `degrees`. From 350 to 10 the difference is -340, whose remainder is 20, so the turn
        // runs from -10 to 10 rather than back through 340 degrees.
        return turning(node, degrees - std::remainder(degrees - node.getRotation(), kFullTurn), degrees);
    });
}

Action* rotateBy(float seconds, float degrees) {
    // Not shortened, unlike `rotateTo`: 720 makes two full turns.
    return change(seconds, [=](Node& node) { return turning(node, node.getRotation(), node.getRotation() + degrees); });
}

Action* fadeIn(float seconds) {
    return change(seconds, [](Node& node) { return fading(node, 0, kOpaque); });
}

Action* fadeOut(float seconds) {
    return change(seconds, [](Node& node) { return fading(node, kOpaque, 0); });
}

Action* fadeTo(float seconds, int opacity) {
    return change(seconds, [=](Node& node) { return fading(node, node.getOpacity(), opacity); });
}

Action* progressTo(float seconds, float percentage) {
    return change(seconds, [=](Node& node) { return progressing(node, percentage); });
}

Action* tween(float seconds, std::function<void(float)> apply) {
    // Each run gets its own copy of `apply`, so anything it captured by value starts afresh,
    // whereas runs of a `Call` share one callback.
    return change(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action* delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action* showSelf() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action* hideSelf() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action* removeSelf() {
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

Action* call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node*) {
        // Needed although `Call` checks too, since the lambda around an empty callback is not
        // itself empty.
        if (callback) callback();
    });
}

Action* callWithNode(std::function<void(Node*)> callback) {
    return make<Call>(std::move(callback));
}

}  // namespace engine
