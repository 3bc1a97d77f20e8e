#pragma once

#include "host/Script/Thing.h"

namespace host {

class ScriptClient;

/// A script's finger. Everything goes through the real touch dispatch, with frames in between as a hand would need.
class Finger {
public:
    explicit Finger(ScriptClient& client) : m_client(client) {}

    /// Gives a thing a moment to appear and come to rest, as a player would. Throws `Failure` if it is not there.
    Ref<Node> aimAt(const Thing& thing);

    void press(Vec2 point, double seconds = 0);
    /// Throws `Failure` if the thing is off screen, covered or disabled.
    void press(const Thing& thing, double seconds = 0);
    /// Rests for `holdSeconds` before it moves, and at the end, so that nothing is flung.
    void drag(Vec2 from, Vec2 to, double holdSeconds = 0);

private:
    void lift(Vec2 point, double afterSeconds);

    ScriptClient& m_client;
};

}  // namespace host
