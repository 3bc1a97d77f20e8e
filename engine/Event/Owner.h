#pragma once

#include "engine/Base/Object.h"

#include <type_traits>

namespace engine {

/// Whom a timer or an observer belongs to; made from `this`.
/// What belongs to an `Object` goes away with it. Any other owner must remove its own before it is destroyed.
class Owner {
public:
    template <class T>
    Owner(T* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            m_object = static_cast<Object*>(owner);
            m_address = static_cast<Object*>(owner);
            m_isObject = true;
        } else {
            m_address = owner;
        }
    }

    bool isAlive() const { return !m_isObject || m_object.get() != nullptr; }
    /// The owner when it is a living `Object`, else null.
    Object* getObject() const { return m_object.get(); }
    /// A dead owner is nobody, even when its address has been reused.
    bool is(const Owner& other) const { return m_address == other.m_address && isAlive(); }

private:
    const void* m_address = nullptr;
    Weak<Object> m_object;
    bool m_isObject = false;
};

}  // namespace engine
