/*
 * Starts a JVM inside this process and drives the game through static methods of two Java classes.
 * The constructor creates the VM, finds the classes, registers the native callback, and only then
 * calls `create` and has the game's library loaded. Calls in the other direction arrive in
 * `reportToHost` as one line and go on to the listener. Each lookup and call is followed by a
 * check that turns a Java exception or a complaint of the VM into a `Failure`.
 */
#include "host/Device/JavaSide.h"

#include "engine/Io/Jni.h"
#include "host/Failure.h"
#include "host/Options.h"

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <sstream>

namespace host {
namespace {

using engine::Jni;

// Global because a registered native function is handed no pointer of ours.
std::function<void(const SdkCall&)> g_onSdkCall;
std::atomic<bool> g_jniComplaint{false};

// The words are separated by tabs: "a, tab, tab, b" gives three words with an empty one in the
// middle, while a tab at the very end adds none.
void reportToHost(JNIEnv* env, jclass, jstring line) {
    SdkCall call;
    std::istringstream words(Jni::toString(env, line));
    for (std::string word; std::getline(words, word, '\t');) call.push_back(word);
    g_onSdkCall(call);
}

jint printVmMessage(FILE*, const char* format, va_list arguments) {
    char message[1024];
    const int length = std::vsnprintf(message, sizeof message, format, arguments);
    // Only a flag is set, since an exception must not unwind through the VM's own frames. The next
    // `throwIfFailed` raises it.
    if (std::strstr(message, "WARNING")) g_jniComplaint = true;
    std::fputs(message, stderr);
    return length;
}

}  // namespace

template <class... Args>
void JavaSide::callStatic(jclass type, const char* name, const char* signature, Args... args) {
    // A failed lookup leaves a Java exception pending and a null method, so it has to be checked
    // before the call is made.
    const jmethodID method = m_env->GetStaticMethodID(type, name, signature);
    throwIfFailed(name);
    m_env->CallStaticVoidMethod(type, method, args...);
    throwIfFailed(name);
}

JavaSide::JavaSide(Setup setup) {
    g_onSdkCall = std::move(setup.onSdkCall);
    createVm(setup.checkJni);
    m_renderer = findClass("cn/tavomir/quillmarsh/QuillmarshRenderer");
    m_helper = findClass("cn/tavomir/quillmarsh/QuillmarshHelper");

    const JNINativeMethod report{const_cast<char*>("reportToHost"), const_cast<char*>("(Ljava/lang/String;)V"),
                                 reinterpret_cast<void*>(reportToHost)};
    // This precedes `create`, so that a report made from there already finds its target.
    m_env->RegisterNatives(m_helper, &report, 1);
    throwIfFailed(report.name);

    callStatic(m_helper, "create", "(Ljava/lang/String;Ljava/lang/String;)V", Jni::toJava(m_env, setup.account),
               Jni::toJava(m_env, setup.paymentUrl));
    callStatic(m_renderer, "loadGame", "(Ljava/lang/String;)V",
               Jni::toJava(m_env, buildDir() / "lib/libquillmarsh.so"));
}

void JavaSide::onSurfaceCreated(int width, int height) {
    callStatic(m_renderer, "onSurfaceCreated", "(II)V", width, height);
}

void JavaSide::runQueuedEvents() {
    callStatic(m_renderer, "runQueuedEvents", "()V");
}

void JavaSide::endSession() {
    callStatic(m_helper, "endSession", "()V");
}

void JavaSide::createVm(bool checkJni) {
    // The variable, when set, takes precedence over the path that was built in.
    const char* home = std::getenv("QUILLMARSH_JAVA_HOME");
    const std::string path = fmt::format("{}/lib/server/libjvm.so", home ? home : JAVA_HOME);
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!library) throw Failure("no Java VM at {}; install default-jdk-headless", path);

    // A small, quiet VM that leaves the signals to us and the main thread its whole stack.
    std::vector<std::string> words{"-Djava.class.path=" + (buildDir() / "lib/quillmarsh.jar").string(),
                                   "-Xint",
                                   "-Xrs",
                                   "-Xmx32m",
                                   "-Xss8m",
                                   "-XX:+UseSerialGC",
                                   "-XX:-UsePerfData"};
    if (checkJni) words.emplace_back("-Xcheck:jni");
    std::vector<JavaVMOption> vmOptions{{const_cast<char*>("vfprintf"), reinterpret_cast<void*>(printVmMessage)}};
    // The options point into the strings, so `words` must be complete by now: another element
    // could move them and leave the pointers dangling. The VM reads them during creation only.
    for (std::string& word : words) vmOptions.push_back({word.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(vmOptions.size()), vmOptions.data(), JNI_FALSE};

    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
    JavaVM* vm = nullptr;
    // The environment obtained here belongs to the creating thread, so all later calls must come
    // from that thread too.
    if (!create || create(&vm, reinterpret_cast<void**>(&m_env), &arguments) != JNI_OK) {
        throw Failure("the Java VM at {} does not start", path);
    }
}

jclass JavaSide::findClass(const char* name) {
    const jclass type = m_env->FindClass(name);
    throwIfFailed(name);
    return type;
}

void JavaSide::throwIfFailed(const char* step) {
    if (m_env->ExceptionCheck()) {
        // Prints the Java stack trace and also clears the exception, so that JNI can be used again
        // afterwards.
        m_env->ExceptionDescribe();
        throw Failure("the Java side failed in {}", step);
    }
    // The exchange resets the flag, so one complaint does not fail a later step as well.
    if (g_jniComplaint.exchange(false)) throw Failure("the JVM complained of a JNI call");
}

}  // namespace host
