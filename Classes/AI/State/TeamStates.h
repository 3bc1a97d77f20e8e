#pragma once

#include "AI/State/StateMachine.h"

class HeroTeamEntity;
class MonsterTeamEntity;

/// Passes the messages meant for the major hero on to it, and accepts all others.
class HeroTeamGlobalState final : public BaseState<HeroTeamEntity>, public Shared<HeroTeamGlobalState> {
public:
    HeroTeamGlobalState() : BaseState("HeroTeamGlobalState", Messaging::accepted) {}
    bool onMessage(HeroTeamEntity* team, const Message& message) override;
};

/// Accepts every message.
class MonsterTeamGlobalState final : public BaseState<MonsterTeamEntity>, public Shared<MonsterTeamGlobalState> {
public:
    MonsterTeamGlobalState() : BaseState("MonsterTeamGlobalState", Messaging::accepted) {}
};
