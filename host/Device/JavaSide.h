#pragma once

#include <functional>
#include <string>
#include <vector>

#include <jni.h>

namespace host {

/// A call of the game to the platform SDK: the method's name, then its arguments.
using SdkCall = std::vector<std::string>;

/// A real JVM on the calling thread, with the game's library loaded into it and our Java classes playing the platform.
/// There is one in a process, and it stays until the process ends.
class JavaSide {
public:
    struct Setup {
        std::string account;
        /// Where a completed payment is reported, with the order number appended; may be empty.
        std::string paymentUrl;
        /// Whether the JVM checks every JNI call, and a complaint of it is a failure.
        bool checkJni = false;
        /// Called in the middle of the game's call.
        std::function<void(const SdkCall&)> onSdkCall;
    };

    explicit JavaSide(Setup setup);

    void onSurfaceCreated(int width, int height);
    /// Delivers the SDK's callbacks; called before each frame.
    void runQueuedEvents();
    /// Has the platform end the session of its own accord.
    void endSession();

private:
    void createVm(bool checkJni);
    jclass findClass(const char* name);
    template <class... Args>
    void callStatic(jclass type, const char* name, const char* signature, Args... args);
    void throwIfFailed(const char* step);

    JNIEnv* m_env = nullptr;
    jclass m_renderer = nullptr;
    jclass m_helper = nullptr;
};

}  // namespace host
