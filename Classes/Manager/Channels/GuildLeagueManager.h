#pragma once

#include "Prelude.h"
#include "Web/Socket/GameDelegate.h"
#include "Web/Socket/Listener.h"

class GuildLeagueDefender;
class GuildLeagueLog;
class GuildLeagueStatus;
class PlayerInfo;

/// The league's screen. The records that it is given last until the frame ends, unless it takes them.
class GuildLeagueListener {
public:
    using Standings = std::vector<GuildLeagueStatus*>;
    using Logs = std::vector<GuildLeagueLog*>;
    using Defenders = std::vector<GuildLeagueDefender*>;
    /// Both are keyed by "<server id>_<player id>".
    using Members = std::map<std::string, PlayerInfo*>;
    using Powers = std::map<std::string, int>;

    /// The whole picture, on entering.
    virtual void updateBattleStatus(bool startDayFight, bool startFight, const Standings& standings, const Logs& logs,
                                    const Defenders& defenders, const Members& members, const Powers& powers) = 0;
    /// News while the league is fought.
    virtual void updateBattleStatus(const Standings& standings, const Logs& logs, const Defenders& defenders) = 0;
    virtual void updateBattleEnd(bool endDayFight) = 0;

protected:
    ~GuildLeagueListener() = default;
};

/// The screen of one castle in the league.
class GuildLeagueCastleListener {
public:
    /// The answer to a plunder: the defender to fight, or player 0 when no fight follows.
    virtual void getOpponentInfo(int playerId, int logId) = 0;

protected:
    ~GuildLeagueCastleListener() = default;
};

/// The guild league on its own connection: logs in, enters and leaves, sends the castle actions and hands the server's
/// answers to the open screens as records.
class GuildLeagueManager : public Object, public GameUtility<GuildLeagueManager, true> {
public:
    static GuildLeagueManager* sharedInstance();

    /// Remembers the screen, after opening the connection if need be.
    void enterLayer(Listener<GuildLeagueListener> screen);
    void setGuildLeagueLayer(Listener<GuildLeagueListener> screen) { m_leagueScreen = screen; }
    void exitLayer() { m_leagueScreen.reset(); }
    void enterCastleLayer(Listener<GuildLeagueCastleListener> screen) { m_castleScreen = screen; }
    void exitCastleLayer() { m_castleScreen.reset(); }

    /// The connection stays open between visits to the league, until the player logs out.
    void createSocket();
    void destroySocket();
    bool isSocketOn() const { return m_socketOn; }
    /// Whether the server has let the player into the league.
    bool isSocketEnter() const { return m_inLeague; }
    /// False from a failure until the reconnect, so that nobody pays for an action that cannot be sent.
    bool isSocketLive() const;

    void sendEnterGuildLeagueRequest();
    void sendExitGuildLeagueRequest(int groupId);
    void sendActionGuildLeagueRequestPlunder(int groupId, int serverId, int guildId, int playerId, int targetServerId,
                                             int targetGuildId);
    void sendActionGuildLeagueRequestDestory(int groupId, int serverId, int guildId, int playerId, int targetServerId,
                                             int targetGuildId);
    /// Repairs the own castle.
    void sendActionGuildLeagueRequestRecevor(int groupId, int serverId, int guildId, int playerId);
    /// Reports the plunder battle whose log and target the player's store holds; nothing if one of them is missing.
    void sendActionGuildLeagueRequestPlunderResult(bool win);

private:
    /// The league does nothing with a login answer, nor with the answer to leaving.
    void onLoginGameResponse(MessagePtr<LoginGameResponse>) override {}
    void onEnterGuildLeagueResponse(MessagePtr<EnterGuildLeagueResponse> answer) override;
    void onExitGuildLeagueResponse(MessagePtr<ExitGuildLeagueResponse>) override {}
    void onActionGuildLeagueResponse(MessagePtr<ActionGuildLeagueResponse> answer) override;
    void onGuildLeagueNotify(MessagePtr<GuildLeagueNotify> notice) override;
    static void announce(const ActionGuildLeagueResponse& answer);

    bool m_socketOn = false;
    bool m_inLeague = false;
    Listener<GuildLeagueListener> m_leagueScreen;
    Listener<GuildLeagueCastleListener> m_castleScreen;
};

/// Words a logged action for the player who did it. `direct` is for a plunder that met no defender.
std::string makeAlertLog(const GuildLeagueLog* log, bool direct);
