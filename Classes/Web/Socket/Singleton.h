#pragma once

/// One object of `T`, made on first use. It is never destroyed, so other statics may use it as they go.
template <class T>
class Singleton {
public:
    static T* shared() {
        static T* const instance = new T;
        return instance;
    }
};

/// Two objects of `T`, each made on first use and then handed to `T::singletonize`. They last until the process ends.
template <class T>
class Singleton2 {
public:
    static T* shared() { return instance<1>(); }
    static T* shared2() { return instance<2>(); }

private:
    template <int>
    static T* instance() {
        static T object;
        [[maybe_unused]] static const bool bound = (T::singletonize(&object), true);
        return &object;
    }
};
