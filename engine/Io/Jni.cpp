/*
 * Calls Java methods found by name, turning C++ values into Java ones and Java strings into UTF-8.
 * A call needs a VM set beforehand and a thread attached to it; then it looks up the class, the
 * method and the result in turn, and a null at one step skips the rest. Local references are made
 * inside frames, so that calls from long-running native code do not pile them up.
 */
#include "engine/Io/Jni.h"

namespace engine {
namespace {

JavaVM* g_vm = nullptr;

/// Frees every local reference that is made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env) { m_env->PushLocalFrame(kCapacity); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }

private:
    static constexpr int kCapacity = 32;
    JNIEnv* m_env;
};

/// Passes on the result of a JNI call, or null if the call threw.
template <class Result>
Result checked(JNIEnv* env, Result result) {
    // Most JNI calls are forbidden while an exception is pending, so a result must be checked
    // before the next call. `Result` has to be a pointer type, since failure is null.
    if (!env->ExceptionCheck()) return result;
    env->ExceptionClear();
    return nullptr;
}

// Passes no arguments, so the signature must have none and must return an object, as in
// "()Ljava/lang/String;".
jobject callStaticObject(JNIEnv* env, const char* className, Jni::Method method) {
    const jclass type = checked(env, env->FindClass(className));
    const jmethodID id = type ? checked(env, env->GetStaticMethodID(type, method.name, method.signature)) : nullptr;
    return id ? checked(env, env->CallStaticObjectMethod(type, id)) : nullptr;
}

jvalue toValue(JNIEnv* env, const Jni::Argument& argument) {
    if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
    if (const double* number = std::get_if<double>(&argument)) return {.d = *number};
    // The string is a new local reference, which the caller's frame frees after the call.
    return {.l = Jni::toJava(env, std::get<std::string>(argument))};
}

}  // namespace

void Jni::setJavaVM(JavaVM* vm) {
    g_vm = vm;
}

JNIEnv* Jni::getEnv() {
    void* env = nullptr;
    // `GetEnv` does not attach a thread: one that Java does not know gets null here, and calls
    // from it do nothing.
    return g_vm && g_vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// JNI's own string functions speak a modified UTF-8, so both conversions go through Java's real one.

std::string Jni::toString(JNIEnv* env, jstring text) {
    if (!text) return "";
    const LocalFrame frame(env);
    // U+1F600 comes out of `getBytes` as 4 bytes, where modified UTF-8 would have 6.
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes =
        static_cast<jbyteArray>(checked(env, env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8"))));
    if (!bytes) return "";
    const jsize length = env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jstring Jni::toJava(JNIEnv* env, const std::string& text) {
    // The byte array, the class, the charset name and the new string.
    constexpr int kReferences = 4;
    env->PushLocalFrame(kReferences);
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(length);
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = env->FindClass("java/lang/String");
    const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    const jobject result = checked(env, env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8")));
    // Frees the frame's references but carries the result over as a new one in the caller's frame.
    // A `LocalFrame` could not do this, as it pops with null.
    return static_cast<jstring>(env->PopLocalFrame(result));
}

std::optional<std::string> Jni::callStaticString(const char* className, Method method) {
    JNIEnv* env = getEnv();
    if (!env) return std::nullopt;
    const LocalFrame frame(env);
    const jobject text = callStaticObject(env, className, method);
    if (!text) return std::nullopt;
    return toString(env, static_cast<jstring>(text));
}

// JNI does not compare the arguments with the signature, so they must agree in number, order and
// type: "(ILjava/lang/String;)V" needs an `int` and then a `std::string`, and a `double` needs
// "D".
void Jni::callOnInstance(const char* className, Method getter, Method method, const std::vector<Argument>& arguments) {
    JNIEnv* env = getEnv();
    if (!env) return;
    const LocalFrame frame(env);
    const jobject instance = callStaticObject(env, className, getter);
    if (!instance) return;
    const jmethodID id = checked(env, env->GetMethodID(env->GetObjectClass(instance), method.name, method.signature));
    if (!id) return;

    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const Argument& argument : arguments) values.push_back(toValue(env, argument));
    env->CallVoidMethodA(instance, id, values.data());
    if (env->ExceptionCheck()) env->ExceptionDescribe();
}

}  // namespace engine
