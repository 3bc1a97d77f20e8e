#pragma once

#include "Prelude.h"

/// A screen or a piece of a battle, seen through one of the interfaces that a channel reports to. It reads null once
/// that is gone.
template <class Interface>
class Listener : public Weak<Interface> {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}
    template <class Screen>
    Listener(Screen* screen) : Weak<Interface>(screen, screen) {}
};
