#pragma once

#include "engine/Base/Object.h"

#include <functional>

namespace engine {

class Node;
class Playback;

/// A description of a change over time, made by the functions of Actions.h and run by `Node::runAction`.
/// It holds no progress, so one action can be kept, run again, run on several nodes and used twice in a sequence.
class Action : public Object {
public:
    /// Brings one run to a time since its start. Times never decrease, and the last one is exactly the duration.
    using Seek = std::function<void(double seconds)>;

    /// Seconds; infinite for `forever`.
    double getDuration() const { return m_duration; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    /// Starts one run from the target's present state. The action and the playback outlive the result.
    virtual Seek begin(Playback& playback) const = 0;

protected:
    explicit Action(double duration);

private:
    double m_duration;
    int m_tag = -1;
};

/// One run of an action on a node.
class Playback {
public:
    Playback(Action* action, Node& target) : m_action(action), m_target(target) {}

    Action* getAction() const { return m_action.get(); }
    Node& getTarget() const { return m_target; }
    /// A callback may stop the run in the middle of a step; composite actions look before each further part.
    bool isStopped() const { return m_stopped; }
    void stop();

    /// Steps the run; true when it has reached its end.
    bool advance(float dt);

private:
    Ref<Action> m_action;
    Node& m_target;
    Action::Seek m_seek;
    double m_elapsed = 0;
    bool m_stopped = false;
};

/// Whether `seconds` has reached `mark`, allowing for the rounding of summed frame times.
bool hasReached(double seconds, double mark);

}  // namespace engine
