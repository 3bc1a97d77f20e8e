#pragma once

#include "Prelude.h"

class Message;

/// What a state answers to a message, unless it handles messages itself.
enum class Messaging { declined, accepted };

/// One state of an `Owner`. A state exists once and serves every owner, so what it remembers lives in the owner.
template <class Owner>
class BaseState {
public:
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;
    virtual ~BaseState() = default;

    virtual void enter(Owner*) {}
    virtual void execute(Owner*, float /*dt*/) {}
    virtual void exit(Owner*) {}
    /// Answers whether the message was handled.
    virtual bool onMessage(Owner*, const Message&) { return m_messages == Messaging::accepted; }

    /// The state's class name, as "HeroTeamGlobalState".
    virtual const std::string& getStateName() const { return m_name; }

protected:
    BaseState(std::string name, Messaging messages) : m_name(std::move(name)), m_messages(messages) {}

private:
    std::string m_name;
    Messaging m_messages;
};

/// Gives a state class its one instance.
template <class State>
class Shared {
public:
    static State* sharedInstance() {
        static State instance;
        return &instance;
    }
};

/// Runs an owner's current state, and a global state that comes before it every frame. Either may be null. The owner
/// holds its machine; the machine does not hold its owner.
template <class Owner>
class StateMachine : public Object {
public:
    using State = BaseState<Owner>;

    /// The initial state is not entered.
    static StateMachine* createWithData(Owner* owner, State* initial, State* global) {
        return make<StateMachine>(owner, initial, global);
    }
    StateMachine(Owner* owner, State* initial, State* global) : m_owner(owner), m_current(initial), m_global(global) {}

    void updateGame(float dt) {
        if (m_global) m_global->execute(m_owner, dt);
        if (m_current) m_current->execute(m_owner, dt);
    }

    /// Asks the current state, then the global one.
    bool handleMessage(const Message& message) {
        if (m_current && m_current->onMessage(m_owner, message)) return true;
        return m_global && m_global->onMessage(m_owner, message);
    }

    /// Changing to the current state leaves it and enters it again.
    void changeState(State* next) {
        m_previous = m_current;
        if (m_current) m_current->exit(m_owner);
        m_current = next;
        m_current->enter(m_owner);
    }

    bool isInState(const State* state) const { return state && m_current == state; }
    State* getCurrentState() const { return m_current; }
    /// The state left by the last change.
    State* getPreviousState() const { return m_previous; }

private:
    Owner* m_owner;
    State* m_current;
    State* m_previous = nullptr;
    State* m_global;
};
