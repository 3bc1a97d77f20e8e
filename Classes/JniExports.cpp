// Everything that the Java side calls. All but the load hook arrive on the GL thread.

#include "AppDelegate.h"
#include "Manager/Notifications.h"
#include "Platform/SdkClient.h"
#include "Scene/Transition/TransitionScene.h"
#include "engine/Io/Jni.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    Jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

/// The GL surface exists: for the first time, or again after its context was lost.
JNIEXPORT void Java_cn_tavomir_quillmarsh_QuillmarshRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    if (Application::current()) {
        Director::shared().onContextRecreated();
        Notifications::post(Topic::kEventComeToForeground);
        return;
    }
    Director::shared().setFrameSize({width, height});
    static auto* const application = new AppDelegate;
    application->run();
}

JNIEXPORT void Java_cn_tavomir_quillmarsh_QuillmarshHelper_loginCallback(JNIEnv* env, jclass, jint handle,
                                                                         jstring javaAccessCode, jstring javaUserId) {
    const std::string accessCode = Jni::toString(env, javaAccessCode);
    const std::string userId = Jni::toString(env, javaUserId);
    if (handle == SdkClient::kNoHandle) {
        TransitionScene::switchTo(SceneIdentifier::start, SceneIdentifier::start,
                                  {{"showStartLayer", true}, {"userId", userId}, {"accessCode", accessCode}});
    } else if (SdkClient* client = SdkClient::fromHandle(handle)) {
        client->onLoginSuccess(accessCode, {{"userId", userId}});
    }
}

JNIEXPORT void Java_cn_tavomir_quillmarsh_QuillmarshHelper_payCallback(JNIEnv*, jclass, jint handle) {
    if (SdkClient* client = SdkClient::fromHandle(handle)) client->onOrderSuccess("", {});
}

JNIEXPORT void Java_cn_tavomir_quillmarsh_QuillmarshHelper_clearSessionCallback(JNIEnv*, jclass) {
    TransitionScene::switchTo(SceneIdentifier::start, SceneIdentifier::start);
}

}  // extern "C"
