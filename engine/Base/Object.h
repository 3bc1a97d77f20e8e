#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of everything that is counted. `Ref<T>` owns, `Weak<T>` observes, and a raw pointer is borrowed until the
/// frame ends. Counting is for the main thread only. An object on the stack or in a static is never freed by its count.
class Object {
public:
    Object();
    /// A copy is a new object, with its own count and observers.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): copies nothing
    virtual ~Object();

    int referenceCount() const { return m_references; }
    /// How many objects exist in the process; a figure that keeps growing is a leak.
    static std::size_t liveCount();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    friend class ReleasePool;

    void retain() const { ++m_references; }
    void release() const;
    std::weak_ptr<void> lifetime() const;

    mutable int m_references = 1;
    mutable std::shared_ptr<void> m_lifetime;
};

/// Holds objects until the end of the frame.
class ReleasePool {
public:
    /// Takes over the first reference of an object that was just made with `new`.
    static void adopt(const Object* object);
    /// Keeps the object alive until the frame ends, whoever else lets go of it. Null is ignored.
    static void keep(const Object* object);
    static void drain();
};

/// Makes an object that lives until the end of the frame, and beyond it if a `Ref` or a parent node takes it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    ReleasePool::adopt(object);
    return object;
}

/// An owning pointer. `T` need only be complete where a `Ref` is made from a raw pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.m_pointer, other.m_object) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.m_pointer, other.m_object) {}
    ~Ref() {
        if (m_object) m_object->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }

    void reset() { *this = nullptr; }
    void swap(Ref& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

private:
    template <class>
    friend class Ref;

    Ref(T* pointer, const Object* object) : m_pointer(pointer), m_object(object) {
        if (m_object) m_object->retain();
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

/// An observing pointer that reads null once its object is gone or going.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : Weak(object, object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& owner) : Weak(owner.get()) {}
    /// Observes `part`, which lives as long as `owner` does: a listener interface that a node implements, say.
    Weak(T* part, const Object* owner) : m_pointer(part) {
        if (owner) m_lifetime = owner->lifetime();
    }

    T* get() const { return m_lifetime.expired() ? nullptr : m_pointer; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    void reset() { *this = nullptr; }

private:
    T* m_pointer = nullptr;
    std::weak_ptr<void> m_lifetime;
};

namespace detail {
/// Calls the method with the arguments, or without them if it takes none.
template <class T, class Method, class... Args>
void callMethod(T* target, Method method, Args&&... args) {
    if constexpr (std::is_invocable_v<Method, T*, Args...>) {
        (target->*method)(std::forward<Args>(args)...);
    } else {
        (target->*method)();
    }
}
}  // namespace detail

/// A callback to a method that does nothing once the target is gone. The method may leave out all parameters.
template <class T, class Method>
auto weakCall(T* target, Method method) {
    return [weak = Weak<T>(target), method](auto&&... args) {
        if (const Ref<T> alive = weak.get())
            detail::callMethod(alive.get(), method, std::forward<decltype(args)>(args)...);
    };
}

/// A callback to a method that keeps the target alive. The method may leave out all parameters.
template <class T, class Method>
auto retainedCall(T* target, Method method) {
    return [owner = Ref<T>(target), method](auto&&... args) {
        detail::callMethod(owner.get(), method, std::forward<decltype(args)>(args)...);
    };
}

/// Wraps a lambda that uses `owner`, so that it does nothing once `owner` is gone.
template <class Function>
auto whileAlive(const Object* owner, Function function) {
    return [weak = Weak<const Object>(owner), function = std::move(function)](auto&&... args) {
        if (const Ref<const Object> alive = weak.get()) function(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
