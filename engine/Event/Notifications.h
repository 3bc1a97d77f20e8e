#pragma once

#include "engine/Event/Owner.h"

#include <any>
#include <functional>
#include <string>

namespace engine {

/// Named, synchronous notifications with an optional payload. Observers may add and remove observers.
///
///     Notifications::observe("update_player_info", this, &TopBanner::updateInfo);
///     Notifications::post("update_player_info");
class Notifications {
public:
    /// Observers are called in the order of their registration. An owner observes a name once: a second call is
    /// ignored.
    static void observe(const std::string& name, const Owner& owner, std::function<void()> callback);

    template <class T, class Base>
    static void observe(const std::string& name, T* owner, void (Base::*method)()) {
        observe(name, owner, [owner, method] { (owner->*method)(); });
    }

    /// For a member function that takes the payload; one that is absent or of another type arrives value-initialised.
    template <class T, class Base, class Payload>
    static void observe(const std::string& name, T* owner, void (Base::*method)(Payload)) {
        add(name, owner, [owner, method](const std::any& payload) {
            using Value = std::decay_t<Payload>;
            const Value* value = std::any_cast<Value>(&payload);
            (owner->*method)(value ? *value : Value{});
        });
    }

    static void remove(const std::string& name, const Owner& owner);
    static void removeAll(const Owner& owner);

    static void post(const std::string& name, const std::any& payload = {});

private:
    static void add(const std::string& name, const Owner& owner, std::function<void(const std::any&)> callback);
};

}  // namespace engine
