#pragma once

#include "Web/Network/GameManager.h"

/// A battle that lives on the game connection, as the guild boss battle does. It registers itself with
/// `NetworkErrorPrompt::setConnectionBattle`.
class ConnectionBattle {
public:
    virtual bool isBattleOn() const = 0;
    /// Gives the battle up, because reconnecting keeps failing.
    virtual void handleReconnect() = 0;

protected:
    ~ConnectionBattle() = default;
};

/// Turns connection errors into attempts to reconnect. Each connection has its own count and timer: after its n-th
/// error it is restarted every n x 10 seconds, until a login is answered on it. During a guild boss battle the game
/// connection is also tried at once, and its sixth error gives the battle up. One count and address for both would
/// let one connection's error or login overwrite or end the other's retrying, and leave that one broken for good.
class NetworkErrorPrompt : public Object,
                           public GameUtility<NetworkErrorPrompt, true>,
                           public Singleton<NetworkErrorPrompt> {
public:
    NetworkErrorPrompt();

    /// The hub calls this after its handlers have seen an error; `address` is the host that the error names.
    void checkConnect(Connection connection, const std::string& address);

    /// The battle is borrowed until another is set; null means that there is none. Setting it makes no prompt.
    static void setConnectionBattle(ConnectionBattle* battle);

private:
    struct Retry {
        int attempts = 0;
        std::string failedAddress;
    };

    void onLoginGameResponse(MessagePtr<LoginGameResponse> answer) override;
    void reconnect(Connection connection);

    std::map<Connection, Retry> m_retries;
};
