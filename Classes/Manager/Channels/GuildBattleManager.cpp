/*
 * Carries the player's hits to the server in batches and turns the server's notices into calls on
 * the registered controller, boss and screen. Hits add up in one running sum, which a
 * paused-between-battles timer empties into a hurt request, so the fight and the network are
 * joined only by that sum and the battle flag. The controller has to be registered before the
 * battle starts, because the requests name the ids copied from it. A reset by the server and a
 * failed reconnect both end through the same abort path.
 */
#include "Manager/Channels/GuildBattleManager.h"

#include "Manager/DataManager.h"
#include "Manager/StringManager.h"
#include "Model/Player/PlayerInfo.h"
#include "Web/Network/GameManager.h"
#include "Web/WebDisplay.h"
#include "messages_types.h"

namespace {

constexpr float kMemberRefreshInterval = 1.0f;
constexpr int kNobody = -1;

// May be null, so the senders test it before they build a request.
const PlayerInfo* player() {
    return DataManager::sharedInstance()->getPlayerInfo();
}

void takeServerTime(std::int64_t seconds) {
    DataManager::sharedInstance()->setAdjustTime(static_cast<int>(seconds));
}

}  // namespace

GuildBattleManager* GuildBattleManager::sharedInstance() {
    static GuildBattleManager instance;
    return &instance;
}

// The damage timer runs only during a battle. It is held between battles, and keeps the time it had run.
GuildBattleManager::GuildBattleManager() {
    Scheduler::shared().schedule(this, &GuildBattleManager::updateDamageSocket, SOCKET_CALL_INTERVAL);
    Scheduler::shared().setPaused(this, true);
    NetworkErrorPrompt::setConnectionBattle(this);
}

GuildBattleManager::~GuildBattleManager() {
    NetworkErrorPrompt::setConnectionBattle(nullptr);
    Scheduler::shared().unschedule(this, &GuildBattleManager::updateDamageSocket);
}

void GuildBattleManager::registerBattleEntity(Listener<GuildBattleEntityListener> controller) {
    m_controller = controller;
    // Registering null clears the listener but keeps the last ids, so a later exit request still
    // names the same battle.
    if (!controller) return;
    m_guildId = controller->getGuildId();
    m_topDungeonId = controller->getTopDungeonId();
    m_bossId = controller->getBossId();
}

void GuildBattleManager::registerBossEntity(Listener<GuildBossListener> boss) {
    m_boss = boss;
}

void GuildBattleManager::startBattle(Listener<GuildBattleListener> screen) {
    m_screen = screen;
    GameManager::shared()->addGameDelegate(this);
    sendEnterBattleRequest(false);
    Scheduler::shared().setPaused(this, false);
    m_battleOn = true;
    m_givenUp = false;
    m_unsentDamage = 0;
    // Starts at the full interval, so the first notice shows the fighters' names at once instead
    // of after a second.
    m_sinceMemberRefresh = kMemberRefreshInterval;
}

void GuildBattleManager::endBattle() {
    m_battleOn = false;
    Scheduler::shared().setPaused(this, true);
    sendExitBattleRequest();
    GameManager::shared()->removeGameDelegate(this);
}

void GuildBattleManager::addDamagePoint(int damage) {
    if (!m_battleOn) return;
    // The screen hears of each hit at once, the server at the next timer tick. Hits of 120 and 80
    // between two ticks are shown as two counts and sent as one hurt of 200.
    if (m_screen) m_screen->addBattleCount(damage);
    m_unsentDamage += static_cast<float>(damage);
}

void GuildBattleManager::handleReconnect() {
    // Further failures of the same battle must not stack more alerts. Starting a battle clears the
    // flag.
    if (m_givenUp) return;
    abortBattle("STRING_GUILD_BATTLE_TIPS_6");
    m_givenUp = true;
}

void GuildBattleManager::exitBattle() {
    if (m_controller) m_controller->exitBattle();
}

/// Stops the fight under an alert whose button leaves the screen.
void GuildBattleManager::abortBattle(const char* textKey) {
    WebDisplay::current().showAlert(tr(textKey), [this] { exitBattle(); });
    if (m_controller) m_controller->endBattle();
    endBattle();
}

void GuildBattleManager::updateDamageSocket(float dt) {
    // Advanced before the early return, because the names must keep refreshing for a player who
    // deals no damage.
    m_sinceMemberRefresh += dt;
    if (std::abs(m_unsentDamage) < std::numeric_limits<float>::epsilon()) return;
    // The sum is emptied as it is read, so no batch is reported twice and later hits open a new
    // one.
    sendSendHurtRequest(std::exchange(m_unsentDamage, 0.0f));
}

// ---- Requests ----

template <class Request>
Request GuildBattleManager::makeRequest() const {
    Request request;
    request.guildId = m_guildId;
    request.topDungeonId = m_topDungeonId;
    request.bossId = m_bossId;
    // Dereferences the player unchecked; callers must have tested for null.
    request.playerId = player()->getId();
    return request;
}

void GuildBattleManager::sendEnterBattleRequest(bool reconnect) {
    if (!player()) return;
    auto* request = new EnterBattleRequest(makeRequest<EnterBattleRequest>());
    request->vip = player()->getVipLevel();
    request->gender = player()->getGender();
    request->figure = player()->getPlayerFigure();
    request->reconnect = reconnect;
    GameManager::shared()->sendMessage(request);
}

void GuildBattleManager::sendExitBattleRequest() {
    if (player()) GameManager::shared()->sendMessage(new ExitBattleRequest(makeRequest<ExitBattleRequest>()));
}

void GuildBattleManager::sendSendHurtRequest(float hurt) {
    if (!m_battleOn || hurt == 0 || !player()) return;
    // Held within the field's range: converting a float beyond it to an integer is undefined.
    constexpr double kMostHurt = std::numeric_limits<int>::max();
    auto* request = new SendHurtRequest(makeRequest<SendHurtRequest>());
    // The clamp works in double because a float cannot hold 2147483647: it would round up to
    // 2147483648, which no longer fits an int. A sum of 3000000000 goes out as 2147483647.
    request->hurt = static_cast<int>(std::clamp<double>(hurt, -kMostHurt, kMostHurt));
    GameManager::shared()->sendMessage(request);
}

void GuildBattleManager::sendLoginGameRequest() {
    GameManager::shared()->restartGameConnection();
}

// ---- What the server sends ----

void GuildBattleManager::onEnterBattleResponse(MessagePtr<EnterBattleResponse> answer) {
    takeServerTime(answer->serverTime);
}

void GuildBattleManager::onExitBattleResponse(MessagePtr<ExitBattleResponse> answer) {
    takeServerTime(answer->serverTime);
}

void GuildBattleManager::onSendHurtResponse(MessagePtr<SendHurtResponse> answer) {
    // The new login's answer then enters the battle again, with the reconnect flag set.
    if (answer->res.code == ResCode::LoginError) sendLoginGameRequest();
}

// The battle is entered again on every new login of the connection that carries it, the game connection.
void GuildBattleManager::onLoginGameResponse(MessagePtr<LoginGameResponse>) {
    if (m_battleOn && GameManager::shared()->source() == Connection::game) sendEnterBattleRequest(true);
}

void GuildBattleManager::onBattleNotify(MessagePtr<BattleNotify> notice) {
    takeServerTime(notice->serverTime);
    // A reset ends the battle here, and the notice's health, members and killer are not looked at.
    if (notice->reset) return abortBattle("STRING_GUILD_BATTLE_TIPS_5");

    logInfo("Boss 血量{}", notice->blood);
    if (m_boss) m_boss->onSocketAttackCallBack(notice->blood);
    if (m_sinceMemberRefresh >= kMemberRefreshInterval) {
        m_sinceMemberRefresh = 0;
        showFellowFighters(notice->members);
    }
    const int killerId = static_cast<int>(notice->killId);
    // The kill is filed under the boss's id; -1 stands for no killer and leaves the store
    // untouched.
    if (killerId != kNobody) DataManager::sharedInstance()->setGuildKill(m_bossId, killerId);
}

/// The names come from the guild's member list, not from the notice.
void GuildBattleManager::showFellowFighters(const std::vector<Member>& members) {
    std::vector<std::string> names;
    for (const Member& member : members) {
        const int id = static_cast<int>(member.playerId);
        if (player() && id == player()->getId()) continue;
        if (const PlayerInfo* fellow = DataManager::sharedInstance()->getGuildPlayerInfo(id))
            names.push_back(fellow->getPlayerName());
    }
    // An empty list is passed on too, so the screen also learns that nobody else is fighting.
    if (m_screen) m_screen->setBattleMember(names);
}
