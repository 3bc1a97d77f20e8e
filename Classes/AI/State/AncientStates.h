/*
 * Declares the states of an `AncientEntity`. They are shared objects without fields of their own,
 * so each call is handed the building it concerns. The first `execute` of the initial state passes
 * the building on to the standing state, the only one here that acts on entry and exit.
 */
#pragma once

#include "AI/State/StateMachine.h"

class AncientEntity;

using AncientState = BaseState<AncientEntity>;

/// Lasts for the first frame.
class AncientInitialState final : public AncientState, public Shared<AncientInitialState> {
public:
    AncientInitialState() : AncientState("AncientInitialState", Messaging::accepted) {}
    void execute(AncientEntity* building, float dt) override;
};

/// Accepts every message.
class AncientGlobalState final : public AncientState, public Shared<AncientGlobalState> {
public:
    AncientGlobalState() : AncientState("AncientGlobalState", Messaging::accepted) {}
};

/// Shows the standing building.
class AncientStandState final : public AncientState, public Shared<AncientStandState> {
public:
    AncientStandState() : AncientState("AncientStandState", Messaging::accepted) {}
    void enter(AncientEntity* building) override;
    // Removes the decoration that belongs to the standing building, so leaving this state by any
    // way clears it.
    void exit(AncientEntity* building) override;
};

/// The building has no health left.
class AncientDieState final : public AncientState, public Shared<AncientDieState> {
public:
    // Overrides nothing: being in this state is itself the information.
    AncientDieState() : AncientState("AncientDieState", Messaging::accepted) {}
};

/// The explosion is over.
class AncientDeadState final : public AncientState, public Shared<AncientDeadState> {
public:
    AncientDeadState() : AncientState("AncientDeadState", Messaging::accepted) {}
};
