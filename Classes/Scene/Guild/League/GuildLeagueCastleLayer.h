#pragma once

#include "Manager/Channels/GuildLeagueManager.h"
#include "Scene/Guild/League/LeagueRules.h"
#include "Widget/Dialog/DialogLayer.h"

class CompaignOpponent;
class GuildFriendTips;
class GuildLeagueLayer;
class GuildLeagueMember;
class LeagueGroup;

/// One castle in a running fight, and what the player can do to it. The game host sells a permit for each action,
/// which then goes to the league's server; a plunder goes on into a battle against the defender whom that names.
class GuildLeagueCastleLayer : public DialogLayer, public GuildLeagueCastleListener {
public:
    explicit GuildLeagueCastleLayer(GuildLeagueLayer* screen);
    /// The league map, which the popup's actions refresh.
    void setGuildLeagueLayer(GuildLeagueLayer* screen);
    ~GuildLeagueCastleLayer() override;

    /// A null status changes nothing.
    void updateInfo(const GuildLeagueStatus* status, bool isOwn);
    league::GuildRef getGuild() const { return m_guild; }
    virtual int getServerId() const { return m_guild.serverId; }
    virtual void setServerId(int serverId) { m_guild.serverId = serverId; }
    virtual int getGuildId() const { return m_guild.guildId; }
    virtual void setGuildId(int guildId) { m_guild.guildId = guildId; }
    /// The defender whom the league's server named for a plunder.
    virtual int getPlayerId() const { return m_opponentId; }
    virtual void setPlayerId(int playerId) { m_opponentId = playerId; }

    void getOpponentInfo(int playerId, int logId) override;
    void closeTouched() override;

private:
    Label* addFact(const char* captionPicture, Vec2 position);
    Node* addAction(const char* picture, int actionType, float dx, MenuCallback touched);
    /// Gives their battle power.
    int showDefenders(const LeagueGroup& group);
    void defenderTouched(const GuildLeagueMember& figure);
    void getFriendInfoSuccessed(const char* body);
    /// A failed fetch of a defender's details.
    void apiFailed();

    void recoverTouched();
    void destroyTouched();
    void plunderTouched();
    void actionTouched(int actionType);
    bool requireDamagedFortress() const;
    void recoverSuccessed(const char* body);
    void destroySuccessed(const char* body);
    void plunderSuccessed(const char* body);
    /// What the three permit replies share.
    void permitSuccessed(int actionType, const char* body);
    /// A failed permit can be asked again.
    void apiFailed2(HttpResponse* response);
    void sendAction(int actionType, const GuildLeagueStatus& own, int playerId);
    void startWaiting();
    void stopWaiting();

    void fetchOpponent();
    void getOpponentInfoSuccessed(const char* body);
    /// Asks again, or after too many attempts tells the player.
    void apiFailed3();
    /// Counts an attempt. After too many, the player is told and logged out.
    bool mayTryAgain();
    void checkResource();
    void startBattle();

    /// Null once the screen is gone, which a late reply may find.
    const GuildLeagueStatus* statusOf(league::GuildRef guild) const;
    const GuildLeagueStatus* ownStatus() const { return statusOf({}); }

    Weak<GuildLeagueLayer> m_screen;
    league::GuildRef m_guild;
    int m_opponentId = 0;
    Ref<CompaignOpponent> m_opponent;
    int m_attempts = 0;
    bool m_waiting = false;

    Label* m_name;
    Label* m_rank;
    Label* m_fortress;
    Label* m_resource;
    Label* m_power;
    Label* m_bonus;
    Node* m_defenders;
    Node* m_recoverButton;
    Node* m_destroyButton;
    Node* m_plunderButton;
    GuildFriendTips* m_memberPopup = nullptr;
};
