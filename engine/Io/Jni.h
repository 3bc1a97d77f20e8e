#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <jni.h>

namespace engine {

/// Calls into Java. With no VM, class or method, or when Java throws, a call does nothing and leaves no exception
/// pending. Texts are UTF-8 on this side, also beyond the basic plane.
class Jni {
public:
    using Argument = std::variant<int, double, std::string>;

    /// A Java method by name and JNI signature.
    struct Method {
        const char* name;
        const char* signature;
    };

    static void setJavaVM(JavaVM* vm);
    /// This thread's environment, or null.
    static JNIEnv* getEnv();

    static std::string toString(JNIEnv* env, jstring text);
    /// A new local reference.
    static jstring toJava(JNIEnv* env, const std::string& text);

    /// Calls a static method that gives a string.
    static std::optional<std::string> callStaticString(const char* className, Method method);
    /// Calls a void method on the object that the class's static `getter` gives.
    static void callOnInstance(const char* className, Method getter, Method method,
                               const std::vector<Argument>& arguments = {});
};

}  // namespace engine
