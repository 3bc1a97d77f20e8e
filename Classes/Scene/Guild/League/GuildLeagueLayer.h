#pragma once

#include "Scene/Guild/GuildScreen.h"
#include "Scene/Guild/League/LeagueGroup.h"

class GuildFriendTips;
class GuildLeagueArrangeLayer;
class GuildLeagueBattleCastle;
class GuildLeagueBattleRankLayer;
class GuildLeagueCastleLayer;
class GuildLeagueDefenderLayer;
class GuildLeagueInfoPanel;
class GuildLeagueLogLayer;
class GuildLeagueMap;
class GuildLeagueShopLayer;
class GuildLeagueTipsLayer;

/// The castle war between guilds. Each showing fetches the own guild's records from two hosts and then enters the
/// league on its socket, which brings the rest of the group; each hiding leaves it.
class GuildLeagueLayer : public GuildScreen, public GuildLeagueListener {
public:
    GuildLeagueLayer();

    void initData();
    void setVisible(bool visible) override;
    void onExit() override;

    /// Whether a fight window is open.
    bool isBattleOn() const { return m_fighting; }
    const LeagueGroup& getGroup() const { return m_group; }

    // ---- What the castle popup and the log look up, from the group and the map

    GuildLeagueStatus* getGuildLeagueStatus(int serverId, int guildId) const {
        return m_group.getGuildLeagueStatus({serverId, guildId});
    }
    GuildLeagueDefender* getGuildLeagueDefender(int serverId, int guildId) const {
        return m_group.getGuildLeagueDefender({serverId, guildId});
    }
    PlayerInfo* getGuildLeagueMember(int serverId, int guildId, int playerId) const {
        return m_group.getGuildLeagueMember({serverId, guildId}, playerId);
    }
    int getGuildLeagueMemberPower(int serverId, int guildId, int playerId) const {
        return m_group.getGuildLeagueMemberPower({serverId, guildId}, playerId);
    }
    int getGuildLeagueLogCount() const { return m_group.getGuildLeagueLogCount(); }
    GuildLeagueLog* getGuildLeagueLogAtIdx(int index) const { return m_group.getGuildLeagueLogAtIdx(index); }
    /// Castles 1 to 4, else null.
    GuildLeagueBattleCastle* getGuildLeagueBattleCastle(int number) const;
    static Vec2 getPosInfo(int number);

    void updateBattleStatus(bool startDayFight, bool startFight, const Standings& standings, const Logs& logs,
                            const Defenders& defenders, const Members& members, const Powers& powers) override;
    void updateBattleStatus(const Standings& standings, const Logs& logs, const Defenders& defenders) override;
    void updateBattleEnd(bool endDayFight) override;

    // ---- What the screen shows, each from what it knows

    void updateGuildInfo();
    void updateTopInfo();
    void updateGuildLeagueFortress();
    void updateGuildForpressEffect();
    void updateGuildStatus();
    void updateGuildLeagueDefender();
    void updateGuildLeagueLog();
    /// Chooses between the map and the not-open panel, and fills the castles.
    void initBattleStatus();
    void sortGuildLeagueStatus();
    /// For a plunder, sends the raider from one castle to the other; null starts nothing.
    void createAction(GuildLeagueLog* log);
    /// Takes a raider off the map once it is done.
    static void removeAction(Node* node);

    // ---- The dialogs, each made on first use and kept

    GuildLeagueArrangeLayer* getGuildLeagueArrangeLayer();
    GuildLeagueDefenderLayer* getGuildLeagueDefenderLayer();
    GuildFriendTips* getGuildFriendTips();
    GuildLeagueCastleLayer* getGuildLeagueCastleLayer();
    GuildLeagueBattleRankLayer* getGuildLeagueBattleRankLayer();
    GuildLeagueLogLayer* getGuildLeagueLogLayer();
    GuildLeagueTipsLayer* getGuildLeagueTipsLayer();
    /// Loads the goods table before it makes the shop.
    GuildLeagueShopLayer* getGuildLeagueShopLayer();

private:
    void addTopBar();
    void addNotOpenPanel();
    void addMap();
    void addButtons();

    void getOwnInfoSuccessed(const char* body);
    void getLeagueInfoSuccessed(const char* body);
    void updateGuildLeagueInfo();
    void leaveLeague(int groupIdWithoutStatus);

    /// Whether the own guild has a castle today.
    bool isAtWar() const;
    void updateStandings(const Standings& standings);

    void defenderTouched(int playerId);
    void castleTouched(int number);
    void returnTouched();
    void changeFormationTouched();
    void applyTouched();
    void rankTouched();
    void logTouched();
    void tipsTouched();
    void shopTouched();

    LeagueGroup m_group;
    bool m_ownInfoFetched = false;
    bool m_leagueInfoFetched = false;
    bool m_leagueDay = false;
    bool m_fighting = false;

    Label* m_power = nullptr;
    Label* m_money = nullptr;
    Node* m_notOpenPanel = nullptr;
    GuildLeagueMap* m_map = nullptr;
    Node* m_logButton = nullptr;
    GuildLeagueInfoPanel* m_info = nullptr;

    // The dialogs, each made on first use.
    GuildLeagueArrangeLayer* m_arrangement = nullptr;
    GuildLeagueDefenderLayer* m_formation = nullptr;
    GuildFriendTips* m_memberPopup = nullptr;
    GuildLeagueCastleLayer* m_castlePopup = nullptr;
    GuildLeagueBattleRankLayer* m_ranking = nullptr;
    GuildLeagueLogLayer* m_log = nullptr;
    GuildLeagueTipsLayer* m_rules = nullptr;
    GuildLeagueShopLayer* m_shop = nullptr;
};
