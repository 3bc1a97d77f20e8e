#pragma once

#include "host/Script/Finger.h"

namespace host {

/// A restless player. Its choices follow from the run's seed.
class Monkey {
public:
    explicit Monkey(ScriptClient& client) : m_client(client), m_finger(client) {}

    /// One tap, hold or drag, mostly on a control of the frontmost dialog, and a short pause.
    void fidget();
    /// Fidgets, with an eye for return buttons, until another screen runs. Throws `Failure` if none ever does.
    void leave();

private:
    unsigned roll(std::size_t count);
    Vec2 pointIn(const Rect& box);
    /// A point on one of the nodes, the likelier the nearer its handler is to the front; anywhere if there is none.
    Vec2 pointOnOneOf(std::vector<Node*> nodes);
    void typeSomething();

    ScriptClient& m_client;
    Finger m_finger;
};

}  // namespace host
