/*
 * Decides when a failed connection is started again. Each error raises that connection's count and
 * replaces its repeating timer with a slower one, and an answered login clears both. Before
 * restarting, it checks that the player is still logged in and that the failed address is still
 * the current one.
 */
#include "Web/Network/NetworkErrorPrompt.h"

#include "Manager/DataManager.h"
#include "Model/Player/AccountRecords.h"

namespace {

constexpr float kSecondsPerAttempt = 10;
constexpr int kMostAttemptsInBattle = 5;

ConnectionBattle* battleOnConnection = nullptr;

// The keys differ so that stopping one connection's timer leaves the other's running.
TimerKey timerOf(Connection connection) {
    return connection == Connection::game ? "reconnect game" : "reconnect league";
}

}  // namespace

void NetworkErrorPrompt::setConnectionBattle(ConnectionBattle* battle) {
    battleOnConnection = battle;
}

NetworkErrorPrompt::NetworkErrorPrompt() {
    GameManager::shared()->addGameDelegate(this);
}

void NetworkErrorPrompt::checkConnect(Connection connection, const std::string& address) {
    Retry& retry = m_retries[connection];
    retry.failedAddress = address;
    ++retry.attempts;

    ConnectionBattle* battle = battleOnConnection;
    // Only the battle's own connection counts: a league server's outage would otherwise end a sound battle.
    if (connection == Connection::game && battle && battle->isBattleOn()) {
        // The first five errors retry at once; the sixth (6 > 5) ends the battle and sets no new
        // timer.
        if (retry.attempts > kMostAttemptsInBattle) return battle->handleReconnect();
        reconnect(connection);
    }
    // The old timer has to go for the longer interval to count: after the third error the restart
    // repeats every 3 x 10 = 30 s.
    Scheduler::shared().unschedule(this, timerOf(connection));
    Scheduler::shared().schedule(this, timerOf(connection), retry.attempts * kSecondsPerAttempt,
                                 [this, connection](float) { reconnect(connection); });
}

/// Does nothing after a log-out, or when the failed address is no longer this connection's.
void NetworkErrorPrompt::reconnect(Connection connection) {
    const DataManager* store = DataManager::sharedInstance();
    const ServerInfo* server = store->getCurrentServerInfo();
    if (!server || !store->getPlayerInfo()) return;

    const std::string& failed = m_retries[connection].failedAddress;
    if (connection == Connection::league) {
        // After a change of server the addresses differ, and a timer that is still running must
        // not restart the new connection.
        if (failed == store->getGuildLeagueSocketUrl()) GameManager::shared()->restartLeagueConnection();
    } else if (failed == server->getSocketUrl()) {
        GameManager::shared()->restartGameConnection();
    }
}

void NetworkErrorPrompt::onLoginGameResponse(MessagePtr<LoginGameResponse>) {
    // `source` is valid here because the hub calls this handler during the dispatch. The content
    // of the answer is not looked at, and the next error counts as the first again.
    const Connection connection = GameManager::shared()->source();
    m_retries.erase(connection);
    Scheduler::shared().unschedule(this, timerOf(connection));
}
