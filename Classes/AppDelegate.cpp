#include "AppDelegate.h"

#include "Manager/AudioManager.h"
#include "Manager/CacheManager.h"
#include "Manager/CookieManager.h"
#include "Manager/PreferenceManager.h"
#include "Platform/SdkBridge.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Util.h"
#include "Widget/Overlay/OverlayWebDisplay.h"
#include "engine/Io/HttpClient.h"

#include <charconv>

namespace {

constexpr double kFramesPerSecond = 33;
constexpr Size kDesignSize{1136, 640};
/// After this long in the background the player logs in again.
constexpr std::int64_t kSessionMillis = 600'000;

/// The key of the packaged textures: the setting "TEXTURE_KEY", as four words of eight hex digits.
std::array<std::uint32_t, 4> textureKey() {
    constexpr std::size_t kDigitsPerWord = 8;
    std::array<std::uint32_t, 4> key{};
    std::string digits = Settings::getString("TEXTURE_KEY");
    digits.resize(key.size() * kDigitsPerWord, '0');
    for (std::size_t word = 0; word < key.size(); ++word) {
        const char* first = digits.data() + word * kDigitsPerWord;
        std::from_chars(first, first + kDigitsPerWord, key[word], 16);
    }
    return key;
}

}  // namespace

void KeyPadDelegate::onBackKey() {
    logoutJni();
}

AppDelegate::~AppDelegate() {
    Keyboard::shared().removeListener(&m_keyPad);
    Audio::end();
}

bool AppDelegate::onLaunch() {
    Director& director = Director::shared();
    director.setAnimationInterval(1 / kFramesPerSecond);
    Keyboard::shared().addListener(&m_keyPad);
    director.setDesignSize(kDesignSize);
    FileUtils::setSearchPaths(
        {"ResourcesGame", "ResourcesGame/script", FileUtils::getWritablePath() + "ResourcesGame"});
    HttpClient::getInstance()->setCookieHooks({
        .header = [] { return CookieManager::sharedInstance()->getCookieString(); },
        .received = [](const std::string& line) { CookieManager::sharedInstance()->addCookie(line); },
    });

    static OverlayWebDisplay webDisplay;
    WebDisplay::install(&webDisplay);
    PreferenceManager::sharedInstance()->initGameInfo();
    CacheManager::sharedInstance()->initGameInfo();
    SdkService::shared()->initSDK();
    TextureCache::setKey(textureKey());

    director.replaceScene(Scene::create());
    return true;
}

void AppDelegate::onEnterBackground() {
    Director::shared().pause();
    Director::shared().stopAnimation();
    Audio::pauseMusic();
    PreferenceManager::sharedInstance()->setEntierBackgroundSecond(Util::getCurrentSecond());
    m_leftAt = Clock::wallMillis();
}

void AppDelegate::onEnterForeground() {
    Director::shared().resume();
    Director::shared().startAnimation();
    AudioManager::resumeBackgroundMusic();
    if (Clock::wallMillis() - m_leftAt >= kSessionMillis) {
        Director::shared().replaceScene(TransitionScene::logout(SceneIdentifier::current));
    }
}
