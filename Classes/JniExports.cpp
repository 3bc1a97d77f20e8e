// Everything that the Java side calls. All but the load hook arrive on the GL thread.

#include "JniExports.h"

#include "AppDelegate.h"
#include "Manager/Notifications.h"
#include "Platform/SdkClient.h"
#include "Scene/Transition/TransitionScene.h"
#include "engine/Io/Jni.h"

// A handle other than kNoHandle that matches no client takes neither branch, so the answer is
// dropped without a scene change.
void loginCallback(int clientHandle, const std::string& accessCode, const std::string& userId) {
    if (clientHandle == SdkClient::kNoHandle) {
        TransitionScene::switchTo(SceneIdentifier::start, SceneIdentifier::start,
                                  {{"showStartLayer", true}, {"userId", userId}, {"accessCode", accessCode}});
    } else if (SdkClient* client = SdkClient::fromHandle(clientHandle)) {
        client->onLoginSuccess(accessCode, {{"userId", userId}});
    }
}

void payCallback(int clientHandle) {
    // Java passes just the handle, so the client gets an empty string and no details with the
    // success.
    if (SdkClient* client = SdkClient::fromHandle(clientHandle)) client->onOrderSuccess("", {});
}

void clearSessionCallback() {
    TransitionScene::switchTo(SceneIdentifier::start, SceneIdentifier::start);
}

extern "C" {

// The virtual machine calls this while loading the library, so the pointer is stored before any
// export below can run. The result names the JNI version that the library needs.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    Jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

/// The GL surface exists: for the first time, or again after its context was lost.
JNIEXPORT void Java_cn_tavomir_quillmarsh_QuillmarshRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // An existing application means that only the surface is new. Returning here keeps run from
    // being called a second time.
    if (Application::current()) {
        Director::shared().onContextRecreated();
        Notifications::post(Topic::kEventComeToForeground);
        return;
    }
    // The frame size is set first so that it is already known when run starts.
    Director::shared().setFrameSize({width, height});
    static auto* const application = new AppDelegate;
    application->run();
}

// The Java runtime finds this function by its symbol name, so renaming the package, class or
// method on either side breaks the binding.
JNIEXPORT void Java_cn_tavomir_quillmarsh_QuillmarshHelper_loginCallback(JNIEnv* env, jclass, jint handle,
                                                                         jstring javaAccessCode, jstring javaUserId) {
    loginCallback(handle, Jni::toString(env, javaAccessCode), Jni::toString(env, javaUserId));
}

JNIEXPORT void Java_cn_tavomir_quillmarsh_QuillmarshHelper_payCallback(JNIEnv*, jclass, jint handle) {
    payCallback(handle);
}

JNIEXPORT void Java_cn_tavomir_quillmarsh_QuillmarshHelper_clearSessionCallback(JNIEnv*, jclass) {
    clearSessionCallback();
}

}  // extern "C"
