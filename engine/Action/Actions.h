#pragma once

#include "engine/Action/Action.h"
#include "engine/Base/Geometry.h"

#include <vector>

/// The actions. Durations come first, in seconds; a zero-length action ends on the next tick, never inside the call.
///
///     banner->runAction(sequence(together(scaleTo(0.3f, 1), fadeIn(0.3f)), delay(2), call(this, &X::done),
///     removeSelf()));
namespace engine {

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
/// Parabolic hops of `height` above the straight way.
Action* jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
/// Turns the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
/// From opacity 0 to 255 and from 255 to 0, whatever the node had; `fadeTo` starts from what it has.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, int opacity);
/// For a `ProgressTimer`.
Action* progressTo(float seconds, float percentage);
/// Calls `apply` on every step with the elapsed fraction, 1 at the end.
Action* tween(float seconds, std::function<void(float)> apply);
Action* delay(float seconds);

Action* showSelf();
Action* hideSelf();
Action* removeSelf();
/// A lambda keeps alive only what it captures by `Ref`: capture `this` only in actions of this node or its descendants.
Action* call(std::function<void()> callback);
/// Hands the callback the node that runs the action.
Action* callWithNode(std::function<void(Node*)> callback);
/// Calls a member function and keeps its target alive for as long as the action lives (so the target must not store the
/// action).
template <class T, class Method, class... Args>
Action* call(T* target, Method method, Args... args) {
    return call([kept = Ref<T>(target), method, args...] { (kept.get()->*method)(args...); });
}

/// One after the other. Null parts are skipped.
Action* sequence(const std::vector<Action*>& parts);
template <class... Rest>
Action* sequence(Action* first, const Rest&... rest) {
    return sequence(std::vector<Action*>{first, rest...});
}
/// At the same time, for as long as the longest.
Action* together(const std::vector<Action*>& parts);
template <class... Rest>
Action* together(Action* first, const Rest&... rest) {
    return together(std::vector<Action*>{first, rest...});
}
Action* repeat(Action* body, int times);
Action* forever(Action* body);

/// The same action with a slow start and a slow end; `rate` is the power of the curve.
Action* easeInOut(Action* body, float rate);

}  // namespace engine
