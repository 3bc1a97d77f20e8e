#pragma once

#include "Prelude.h"
#include "engine/Io/HttpClient.h"

/// Who hears the outcome of a server call: `{this, &X::getChestSuccessed, &X::apiFailed}`. The request keeps the
/// target alive. Success means a complete transfer with status 200, whatever "code" the body holds.
///
/// A handler is a method of the target, a lambda or null. It takes `(const char* body, HttpResponse* response)`, just
/// one of the two, or nothing.
struct WebCallbacks {
    using Handler = std::function<void(const char* body, HttpResponse* response)>;

    Ref<Object> target;
    Handler success;
    Handler failure;

    /// Nobody hears the outcome.
    WebCallbacks() = default;

    template <class Target, class Success, class Failure = std::nullptr_t>
    WebCallbacks(Target* target, Success success, Failure failure = nullptr)
        : target(target), success(adapt(target, std::move(success))), failure(adapt(target, std::move(failure))) {}

private:
    template <class Target, class Function>
    static Handler adapt([[maybe_unused]] Target* target, [[maybe_unused]] Function function) {
        if constexpr (std::is_null_pointer_v<Function>) {
            return nullptr;
        } else if constexpr (std::is_member_function_pointer_v<Function>) {
            if (!target) return nullptr;
            return [=](const char* body, HttpResponse* response) { call(body, response, function, target); };
        } else {
            return [=](const char* body, HttpResponse* response) { call(body, response, function); };
        }
    }

    template <class Function, class... Self>
    static void call([[maybe_unused]] const char* body, [[maybe_unused]] HttpResponse* response,
                     const Function& function, Self... self) {
        if constexpr (std::is_invocable_v<Function, Self..., const char*, HttpResponse*>) {
            std::invoke(function, self..., body, response);
        } else if constexpr (std::is_invocable_v<Function, Self..., const char*>) {
            std::invoke(function, self..., body);
        } else if constexpr (std::is_invocable_v<Function, Self..., HttpResponse*>) {
            std::invoke(function, self..., response);
        } else {
            std::invoke(function, self...);
        }
    }
};
