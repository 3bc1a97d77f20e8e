#pragma once

#include "engine/Input/Touch.h"

namespace engine {

class Node;

/// A finger as the platform reports it, in world coordinates.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

/// Hands touches to the nodes that enabled them: first the single-touch handlers, lowest priority number first and at
/// equal priority the later registration first; then the multi-touch handlers get what was not swallowed.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    void begin(const std::vector<TouchPoint>& points);
    void move(const std::vector<TouchPoint>& points);
    void end(const std::vector<TouchPoint>& points);
    /// Cancels every finger that is down.
    void cancelAll();
    /// One finger down and up again.
    void tap(Vec2 location);

    /// The registered nodes in the order in which they are asked.
    std::vector<Node*> getHandlers() const;
    /// The living single-touch handlers that claimed the touch that began last, in the order in which they were asked.
    std::vector<Node*> getLastClaimers() const;

private:
    friend class Node;
    enum class Phase { moved, ended, cancelled };
    struct Finger {
        Ref<Touch> touch;
        std::vector<Weak<Node>> claimers;
        bool swallowed = false;
    };

    TouchDispatcher() = default;
    /// Registers a node, or registers it anew; it keeps the touches that it has claimed.
    void add(Node& node);
    void remove(Node& node);
    bool isRegistered(const Node& node) const;
    Finger* findFinger(int id);
    std::vector<Ref<Node>> getHandlers(bool multiTouch) const;
    void offer(Touch& touch);
    void deliver(const std::vector<TouchPoint>& points, Phase phase);
    void deliverToClaimers(Touch& touch, Phase phase);
    void deliverToMultiTouch(const Touches& touches, void (Node::*handler)(const Touches&));

    std::vector<Node*> m_handlers;
    std::vector<Finger> m_fingers;
    std::vector<Weak<Node>> m_lastClaimers;
};

}  // namespace engine
