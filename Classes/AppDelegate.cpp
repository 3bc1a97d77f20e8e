/*
 * Sets the engine up at launch and follows the app into the background and back. onLaunch connects
 * both HTTP clients to the one CookieManager and installs the display and scene-flow objects
 * before it starts the intro scene. onEnterBackground stores the current second in
 * PreferenceManager, and onEnterForeground reads it back to decide whether the player has been
 * away too long.
 */
#include "AppDelegate.h"

#include "Manager/AudioManager.h"
#include "Manager/CacheManager.h"
#include "Manager/CookieManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Resources/Assets.h"
#include "Platform/SdkBridge.h"
#include "Scene/Guide/ScreenServiceDisplay.h"
#include "Scene/Start/IntroScene.h"
#include "Scene/Transition/ScreenFlow.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Util.h"
#include "Web/Network/KrHttpClient.h"
#include "Widget/Overlay/OverlayWebDisplay.h"
#include "engine/Io/HttpClient.h"

namespace {

constexpr double kFramesPerSecond = 33;
constexpr Size kDesignSize{1136, 640};
/// After this long in the background the player logs in again.
constexpr float kSessionSeconds = 600.0f;

}  // namespace

void KeyPadDelegate::onBackKey() {
    logoutJni();
}

AppDelegate::~AppDelegate() {
    Audio::end();
}

bool AppDelegate::onLaunch() {
    Director& director = Director::shared();
    // The interval is in seconds: 1 / 33 is about 30 ms a frame.
    director.setAnimationInterval(1 / kFramesPerSecond);
    // Kept for the life of the process: nobody releases it.
    Keyboard::shared().addListener(new KeyPadDelegate);
    director.setDesignSize(kDesignSize);
    FileUtils::setSearchPaths(
        {"ResourcesGame", "ResourcesGame/script", FileUtils::getWritablePath() + "ResourcesGame"});
    // Cookies received through this client land in CookieManager, from which KrHttpClient's header
    // below is also built, so both send the same ones.
    HttpClient::getInstance()->setCookieHooks({
        .header = [] { return CookieManager::sharedInstance()->getCookieString(); },
        .received = [](const std::string& line) { CookieManager::sharedInstance()->addCookie(line); },
    });
    KrHttpClient::setCookieHeader([] { return CookieManager::sharedInstance()->getCookieString(); });

    // This object and the two below are static because install is given their addresses, which
    // must stay valid after onLaunch returns.
    static OverlayWebDisplay webDisplay;
    WebDisplay::install(&webDisplay);
    static ScreenServiceDisplay serviceDisplay;
    ServiceDisplay::install(&serviceDisplay);
    static ScreenFlow sceneFlow;
    SceneFlow::install(&sceneFlow);
    PreferenceManager::sharedInstance()->initGameInfo();
    CacheManager::sharedInstance()->initGameInfo();
    SdkService::shared()->initSDK();
    assets::useTextureKey();

    director.replaceScene(IntroScene::scene());
    return true;
}

void AppDelegate::onEnterBackground() {
    Director::shared().pause();
    Director::shared().stopAnimation();
    Audio::pauseMusic();
    PreferenceManager::sharedInstance()->setEntierBackgroundSecond(Util::getCurrentSecond());
}

void AppDelegate::onEnterForeground() {
    Director::shared().resume();
    Director::shared().startAnimation();
    AudioManager::resumeBackgroundMusic();
    // Two times of day: an absence across midnight never counts.
    const float away = Util::getCurrentSecond() - PreferenceManager::sharedInstance()->getEntierBackgroundSecond();
    // Leaving at second 1000 and returning at 1600 gives 600 and logs out; returning at 1599
    // resumes the scene as it was.
    if (away >= kSessionSeconds) {
        Director::shared().replaceScene(TransitionScene::logout(SceneIdentifier::current));
    }
}
