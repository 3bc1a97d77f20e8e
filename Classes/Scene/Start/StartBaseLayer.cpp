/*
 * Leads from a cleared state to a logged-in player. Entering the layer schedules initGame, which
 * resets the stores; then the server list is fetched, a default server chosen and the platform
 * asked to log in. The platform's answer arrives in onLoginSuccess and is passed on to the game's
 * server, whose reply fills the stores and makes the scene show its start layer. Each step is
 * started by the one before it, so a failure ends the chain where it happens.
 */
#include "Scene/Start/StartBaseLayer.h"

#include "AI/Item/AnimateBlend.h"
#include "Manager/Channels/ChatManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Notifications.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Reply.h"
#include "Manager/Resources/Assets.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Activity/ActivityParams.h"
#include "Model/Player/AccountRecords.h"
#include "Platform/GamePlatform.h"
#include "Platform/SdkService.h"
#include "Scene/Start/StartReplies.h"
#include "Scene/Start/StartRules.h"
#include "Scene/Start/StartScene.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/AlertLayer.h"

namespace {

constexpr int kPlatformLoginType = 1;
constexpr int kLoginRejected = 102;

/// The server of the last start, else the first on offer, which is then remembered. Null when there is none.
ServerInfo* defaultServer() {
    PreferenceManager* settings = PreferenceManager::sharedInstance();
    const int savedId = settings->getServerId();
    // A saved id of 0 means that none was saved, and an id that is not on the list finds no
    // server. Both cases go on to the first server on offer.
    if (ServerInfo* saved = savedId != 0 ? playerData()->getServerInfoById(savedId) : nullptr) return saved;

    const std::vector<ServerInfo*> servers = playerData()->getServerInfoArray();
    if (servers.empty()) return nullptr;
    settings->setServerId(servers.front()->getId());
    return servers.front();
}

void storeAccount(const JsonValue& data) {
    const int userId = storeLoggedInUser(data);
    // What counts is whether the field holds a value, not which one: null reports a login,
    // anything else a registration.
    if (data["register"].isNull()) {
        SdkService::shared()->loginSuccess(userId);
    } else {
        SdkService::shared()->registerSuccess(userId);
    }
    if (!data["thirdPartyId"].isNull()) playerData()->setThirdPartyId(data["thirdPartyId"].asInt64());
    storeBoundAccounts(data["userInfoArray"]);
}

}  // namespace

StartBaseLayer::StartBaseLayer(StartScene* scene) : m_scene(scene) {
    // Has to be set before any login, because the platform's answers come back to this client
    // through onLoginSuccess and onLoginError.
    SdkService::shared()->setClient(this);
    assets::loadJpgSheet("effect/ui_effect/start_effect");
    addScenery();
    addLoginButton();
    addSmallPrint();
}

StartBaseLayer::~StartBaseLayer() {
    // The constructor loaded this sheet for the lights, which play as long as the layer lives, so
    // it goes only now.
    SpriteFrameCache::removeSheet("effect/ui_effect/start_effect.plist");
}

void StartBaseLayer::addScenery() {
    Sprite* background = ui::sprite(this, "image/ui/start_bg.jpg", ui::visibleCenter());
    // Frames 0 to 29 at a thirtieth of a second each make a loop of one second.
    Animation* lights = Animation::createNumbered("zhuceforvfx", 3, 0, 29, 1 / 30.0f);
    ui::place(background, Sprite::create(), background->getContentCenter())
        .scale(2)
        ->runAction(forever(AnimateBlend::create(lights, kBlendAdditive)));
    ui::sprite(this, "image/ui/game_logo.png", ui::visiblePoint(Anchor::topLeft)).anchor(Anchor::topLeft).z(10);
}

void StartBaseLayer::addLoginButton() {
    m_loginMenu = ui::menu(this);
    Node* button = ui::button(m_loginMenu, "start_btn_start_game.png", ui::visiblePoint(Anchor::bottom) + Vec2(0, 52),
                              {this, &StartBaseLayer::onClickCreateRole});
    ui::sprite(button, "start_label_create.png");
}

void StartBaseLayer::addSmallPrint() {
    // The lines step down by 24 from 120: 120, 96, 72 and so on.
    Vec2 place{10, 120};
    for (const char* key : kHealthAdvice) {
        ui::label(this, tr(key), 18, place).anchor(Anchor::left);
        place.y -= 24;
    }
    const std::string version = tr("STRING_VERSION") + PreferenceManager::sharedInstance()->getVersionString();
    ui::label(this, version, 18, ui::visiblePoint(Anchor::bottomLeft) + Vec2(10, 10))
        .anchor(Anchor::bottomLeft)
        .z(10000);
}

void StartBaseLayer::onEnter() {
    Layer::onEnter();
    // A delay of 0 still waits for the scheduler, so initGame runs after onEnter has finished and
    // not inside it.
    scheduleOnce(&StartBaseLayer::initGame, 0);
    ChatManager::sharedInstance()->clearChatInfo();
    // The login button stays as it is: these two are heard, and nothing is done on them.
    Notifications::observe(Topic::kShowBaseStartBtn, this, [] {});
    Notifications::observe(Topic::kHideBaseStartBtn, this, [] {});
}

void StartBaseLayer::onExit() {
    // Undoes the two registrations of onEnter, so that entering again does not leave a double set.
    Notifications::remove(Topic::kShowBaseStartBtn, this);
    Notifications::remove(Topic::kHideBaseStartBtn, this);
    Layer::onExit();
}

void StartBaseLayer::initGame() {
    // The former player's data has to be gone before the server list and the login fill the stores
    // again.
    playerData()->reset();
    GlobalScheduleManager::sharedInstance()->clear();
    GuideManager::sharedInstance()->resetCheckGuide3();
    GuideManager::sharedInstance()->resetCheckGuide9();
    scheduleOnce(&StartBaseLayer::checkVersion, 0);
}

void StartBaseLayer::checkVersion() {
    WebApi::getServerList({this, &StartBaseLayer::getServerListSuccessed, &StartBaseLayer::apiFailed});
}

void StartBaseLayer::getServerList() {
    checkVersion();
}

void StartBaseLayer::getServerListSuccessed(const char* body) {
    const auto reply = Reply::accept(body, {.encrypted = false});
    // The request keeps this layer alive, but not its scene.
    if (!reply || !isRunning()) return;
    // Only the number 1 asks for an update; a missing field or a text lets the start go on. When
    // it does ask, the chain ends here: no server list is stored and no login follows.
    if (const JsonValue update = reply->get("update"); update.isNumber() && update.asDouble() == 1) {
        // An address that is not a string becomes empty, and versionLowCall then opens nothing.
        m_updateUrl = reply->get("url").isString() ? reply->get("url").asString() : "";
        AlertLayer::AlertOn(tr("STRING_VERSION_TIPS_1"), weakCall(this, &StartBaseLayer::versionLowCall));
        return;
    }
    storeServerList(reply->data());

    ServerInfo* server = defaultServer();
    // With an empty list there is no host to log in to, so the start ends with a tip.
    if (!server) return ui::tip("STRING_SERVER_EMPTY");
    playerData()->setCurrentHost(server->getUrl());
    playerData()->setCurrentServerInfo(server);

    if (m_showStartLayer) {
        // A login from earlier is used again: the kept access code and user id take the same way
        // as a fresh answer, and the platform is not asked.
        onLoginSuccess(m_earlierLogin.accessCode, {{"userId", m_earlierLogin.userId}});
    } else {
        SdkService::shared()->login();
    }
}

void StartBaseLayer::versionLowCall() {
    if (!m_updateUrl.empty()) GamePlatform::openUrl(m_updateUrl);
}

void StartBaseLayer::onClickCreateRole() {
    // The same platform login that the server list starts by itself. The button lets the player
    // ask again, since onLoginError shows a tip and does nothing more.
    SdkService::shared()->login();
}

void StartBaseLayer::onLoginSuccess(const std::string& accessCode, const SdkParams& params) {
    playerData()->setAccessToken(accessCode);
    WebApi::thirdPartyLogin(accessCode, kPlatformLoginType, params,
                            {this, &StartBaseLayer::loginSuccessed, &StartBaseLayer::apiFailed});
}

void StartBaseLayer::onLoginError(int, const std::string&, const SdkParams&) {
    ui::tip("STRING_SDK_LOGIN_ERROR");
}

void StartBaseLayer::loginSuccessed(const char* body) {
    const JsonValue envelope = ResultManager::sharedInstance()->callBackJsonParse(body);
    const int code = envelope["code"].asInt();
    // A rejected login gets a tip of its own and then leaves with the other failures below, so
    // nothing is stored.
    if (code == kLoginRejected) ui::failureTip("STRING_LOGIN_ERROR");
    // The request keeps this layer alive, but not its scene.
    if (code != ResultManager::kSuccessCode || !isRunning()) return;

    const Reply reply(envelope["data"]);
    Notifications::post(Topic::kHideBaseStartBtn);
    // The account is stored before the start layer is activated, so that layer comes up with the
    // new user in place. The user's servers follow only after it.
    storeAccount(reply.data());
    SdkService::shared()->showStatus();
    m_scene->activateStartLayer();
    storeUserServers(reply.get("playerServerArray"));

    // On an exempt server the work ends here: no announcement is shown and the login menu stays
    // visible.
    if (isCurrentServerExempt()) return;
    if (const auto* announcement = reply.record<ActivityAnnouncementParams>("activityAnnouncement")) {
        m_scene->activateStartAnnouncementLayer(*announcement);
    }
    m_loginMenu->setVisible(false);
}

void StartBaseLayer::apiFailed(HttpResponse* response) {
    ResultManager::sharedInstance()->handleFailed(response, true, false);
}
