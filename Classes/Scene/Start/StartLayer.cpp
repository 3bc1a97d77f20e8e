/*
 * Turns a chosen server into a running game. Each activation shows the current server and sets its
 * address as the host, and the picker runs the same refresh after a choice. The start button sends
 * the request for that server; its reply is sorted by code, and a successful one is stored before
 * the path splits: an unfinished character goes to the new player scene, a finished one gets its
 * holdings, a resource check and then the hub. The panel keeps no server of its own but reads the
 * current one from the player data at each step.
 */
#include "Scene/Start/StartLayer.h"

#include "AI/Item/AnimateBlend.h"
#include "Manager/AudioManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Reply.h"
#include "Manager/Resources/ResourceManager.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Platform/GamePlatform.h"
#include "Scene/Start/BindLayer.h"
#include "Scene/Start/ServerCells.h"
#include "Scene/Start/Session.h"
#include "Scene/Start/StartReplies.h"
#include "Scene/Start/StartRules.h"
#include "Scene/Start/StartScene.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Util.h"
#include "Web/Network/GameManager.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/AlertLayer.h"

namespace {

constexpr int kBannedForAWhile = 103;
constexpr int kBannedForEver = 104;
constexpr int kGenderPanel = 1;
constexpr int kNamePanel = 2;

// Takes its own copy of the text because the replacement changes it in place. Each underscore
// becomes a line break, including any inside a date that the server supplied.
void alertBan(std::string text) {
    Util::replaceString(text, "_", "\n");
    AlertLayer::AlertOn(text);
}

// One bound account is not enough: the list must hold at least two, the server list must have
// switched binding on, and the current server must not be exempt.
bool offersBinding() {
    return !isCurrentServerExempt() && playerData()->getUserInfoArray().size() > 1 && playerData()->getOpenBind();
}

}  // namespace

// The menu is created before the three helpers, since each of them puts a button into it. It
// ignores touches until onactivatedEnd enables it, so nothing can be pressed while the panel is
// still opening.
StartLayer::StartLayer(StartScene* scene) : ActivateLayer(1), m_scene(scene), m_menu(ui::menu(this).z(1)) {
    GameManager::shared()->addGameDelegate(this);
    setIsMask(false);
    m_menu->setTouchEnabled(false);
    addServerPlate();
    addStartButton();
    addAccountButtons();
}

void StartLayer::addServerPlate() {
    Sprite* plate = ui::sprite(this, "start_server_bg.png", ui::visibleCenter() - Vec2(0, 135));
    const float middle = plate->getHeight() / 2;
    // Number and name start empty and the status picture hidden; checkLoginState fills them in, so
    // the plate never shows a server that has not been chosen.
    m_serverNumber = ui::label(plate, "", 22, {50, middle}, kServerTextColor);
    m_serverStatus = ui::sprite(plate, "server_status_0.png", {105, middle}).scale(0.8f).hidden();
    m_serverName = ui::label(plate, "", 22, {195, middle}, kServerTextColor);
    ui::button(m_menu, "start_label_choose_server.png", plate->getPosition() + Vec2(125, -2),
               {this, &StartLayer::onClickServer});
}

void StartLayer::addStartButton() {
    Node* button = ui::button(m_menu, "start_btn_start_game.png", ui::visiblePoint(Anchor::bottom) + Vec2(0, 52),
                              {this, &StartLayer::onClickStart});
    Animation* glitter = Animation::createNumbered("keyforvfx", 3, 0, 19, 0.05f);
    button->addCentered(Sprite::create())->runAction(forever(AnimateBlend::create(glitter, kBlendAdditive)));
    ui::sprite(button, "start_label_start_game.png");
}

void StartLayer::addAccountButtons() {
    const Vec2 corner = ui::visiblePoint(Anchor::bottomRight);
    ui::button(m_menu, "start_btn_logout.png", corner + Vec2(-98, 52), {this, &StartLayer::onClickLogout});
    // Decided once, while the panel is being built. A server picked later does not add or remove
    // the button on this instance.
    if (offersBinding()) {
        ui::button(m_menu, "channel_btn_bind.png", corner + Vec2(-98, 152), {this, &StartLayer::onClickBind});
    }
}

void StartLayer::onactivatedEnd() {
    ActivateLayer::onactivatedEnd();
    // The menu shares the panel's priority, and is asked first because it registers later.
    m_menu->enableTouch(getTouchPriority());
    // Run on every activation, because the current server may have changed while the panel was
    // closed.
    checkLoginState();
}

void StartLayer::checkLoginState() {
    // This also runs as the picker's callback. If the panel is not active then, nothing is lost,
    // as the next activation calls it again.
    if (!isActivate()) return;
    const ServerInfo* server = playerData()->getCurrentServerInfo();
    // Without a server the host is cleared, so no address of an earlier choice remains in use.
    playerData()->setCurrentHost(server ? server->getUrl() : "");

    const ServerName name = server ? ServerName::of(server->getName()) : ServerName{"", tr("STRING_START_TIPS_1")};
    m_serverNumber->setText(name.number);
    m_serverName->setText(name.title);
    m_serverStatus->setVisible(server != nullptr);
    if (!server) return;
    // A state without a picture leaves the last one in place: after a server in state 2, one in
    // state 7 still shows "server_status_2.png".
    if (const auto picture = serverStatusPicture(server->getServerState())) m_serverStatus->setPicture(*picture);
}

void StartLayer::onClickServer() {
    AudioManager::playUIOpenEffect();
    m_scene->activateStartServerLayer(weakCall(this, &StartLayer::checkLoginState));
}

BindLayer* StartLayer::getBindLayer() {
    constexpr int kBindDepth = 100;
    if (!m_bind) m_bind = ui::place(this, make<BindLayer>()).z(kBindDepth);
    m_bind->updateInfo();
    return m_bind;
}

void StartLayer::onClickBind() {
    AudioManager::playUIOpenEffect();
    getBindLayer()->activate();
}

void StartLayer::onClickLogout() {
    AudioManager::playUIOpenEffect();
    // Preferences, player data and session are all cleared before the scene change is requested,
    // so the logged-out account is not carried into the next login.
    PreferenceManager::sharedInstance()->reset();
    playerData()->reset();
    session::logOut();
    Director::shared().replaceScene(TransitionScene::logout(SceneIdentifier::start));
}

void StartLayer::onClickStart() {
    AudioManager::playUIOpenEffect();
    checkResource2Done();
}

void StartLayer::checkResource2Done() {
    const ServerInfo* server = playerData()->getCurrentServerInfo();
    // With no server chosen the tip is all that happens: no id is saved and no request is sent.
    if (!server) return ui::tip("STRING_START_TIPS_1");

    const int userId = playerData()->getUserId();
    // Saved before the request goes out, so the server panel offers this server as the last one
    // even if the start then fails.
    PreferenceManager::sharedInstance()->setServerId(server->getId());
    const std::string device = GamePlatform::getDeviceIdenti();
    logInfo("iUserId:{}", userId);
    logInfo("mdevice id :{}", device);
    WebApi::start(userId, server->getId(), playerData()->getUserChannel(userId), device,
                  {this, &StartLayer::startGameSeccessed, &StartLayer::apiFailed});
}

void StartLayer::startGameSeccessed(const char* body) {
    ResultManager* results = ResultManager::sharedInstance();
    const JsonValue envelope = results->callBackJsonParse(body);
    // A body that yields no envelope ends here, before any field of it is read.
    if (envelope.isNull()) return;

    switch (const int code = envelope["code"].asInt()) {
    case ResultManager::kSuccessCode: return loadPlayer(Reply(envelope["data"]));
    case kBannedForEver: return alertBan(tr("STRING_LOGIN_FORBID_FROEVER"));
    case kBannedForAWhile:
        return alertBan(tr("STRING_LOGIN_FORBID_TEMPORARY_0") + envelope["data"]["forbidLoginDate"].asString() +
                        tr("STRING_LOGIN_FORBID_TEMPORARY_1"));
    // Codes other than success and the two bans are left to the shared result handling, together
    // with the server's message.
    default: return results->handle(code, envelope["msg"].asString());
    }
}

void StartLayer::apiFailed() {
    Reply::failed();
}

void StartLayer::loadPlayer(const Reply& reply) {
    // Without its record a player would be taken for a newcomer, whom the server then never lets create a castellan.
    if (reply.get("PlayerInfo").keys().empty()) return AlertLayer::AlertOn(tr("STRING_ERROR_SERVER_ERROR"));
    // Has to come before the checks below: getPlayerInfo returns the record that this call stores.
    storePlayerState(reply);
    GameManager::shared()->restartGameConnection();
    if (const auto role = session::role()) {
        SdkService::shared()->sendGameInfo(role->playerId, role->playerName, role->playerLevel, role->serverId,
                                           role->serverName);
    }

    const PlayerInfo* player = playerData()->getPlayerInfo();
    // Gender is tested first, so a player who lacks both starts at panel 1, while one with gender
    // 2 and an empty name goes straight to panel 2.
    if (player->getGender() == 0 || player->getPlayerName().empty()) {
        TransitionScene::switchTo(SceneIdentifier::newPlayer, SceneIdentifier::start,
                                  {{"originalPanel", player->getGender() == 0 ? kGenderPanel : kNamePanel}});
        // An unfinished character stops here: its holdings are not read, and neither the schedules
        // nor the resource check is started.
        return;
    }

    storeHoldings(reply);
    GlobalScheduleManager::sharedInstance()->initGame();
    // Only the player's own model is asked for. The hub is not entered from here but from
    // startGame, which the resource manager gets as its callback.
    ResourceManager::sharedInstance()->checkGameResource({player->getPlayerModel()}, {}, {},
                                                         weakCall(this, &StartLayer::startGame));
}

// Reached only through the resource check, when player state and holdings are already in the
// store.
void StartLayer::startGame() {
    GuideManager::sharedInstance()->checkGuide();
    ResourceManager::sharedInstance()->checkCityResource();
    TransitionScene::switchTo(SceneIdentifier::hub, SceneIdentifier::start);
}
