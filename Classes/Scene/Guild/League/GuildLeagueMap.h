#pragma once

#include "Scene/Guild/League/LeagueGroup.h"

/// One castle, with a bubble that tells how its guild stands.
class GuildLeagueBattleCastle : public Sprite {
public:
    explicit GuildLeagueBattleCastle(int number);

    /// A null status changes nothing.
    void updateInfo(const GuildLeagueStatus* status);
    /// The shown guild's; 0 until a status has filled the castle.
    int getServerId() const { return m_serverId; }
    int getGuildId() const { return m_guildId; }

private:
    int m_serverId = 0;
    int m_guildId = 0;
    Label* m_name;
    Label* m_rank;
    Label* m_tier;
    Label* m_resource;
    Label* m_fortress;
};

/// The land of a league group: its castles, the raiders on their way between them and the newest line of the log.
class GuildLeagueMap : public Sprite {
public:
    /// The group outlives the map.
    explicit GuildLeagueMap(const LeagueGroup& group);

    /// Castles count from 1; any other number gives (0, 0) and null.
    static Vec2 getPosInfo(int number);
    GuildLeagueBattleCastle* getGuildLeagueBattleCastle(int number) const;

    void updateCastles();
    void updateGuildLeagueLog();
    void setTruce(bool truce) { m_truce->setVisible(truce); }
    /// For a plunder, sends the raider from one castle to the other.
    void createAction(const GuildLeagueLog& log);
    /// Takes a raider off the map once it is done.
    static void removeAction(Node* node) { node->removeFromParent(); }

private:
    const LeagueGroup& m_group;
    std::vector<GuildLeagueBattleCastle*> m_castles;
    Label* m_logLine;
    Node* m_truce;
};
