#pragma once

#include "Manager/Channels/GuildLeagueManager.h"
#include "Scene/Guild/League/LeagueRules.h"

/// What the league's screen knows of the guilds that fight each other today: their castles, defenders and members, and
/// the log of what they did. The own guild's records also go to the store.
class LeagueGroup {
public:
    using GuildRef = league::GuildRef;
    using News = GuildLeagueListener;

    static constexpr int kCastles = 4;
    static constexpr int kOwnCastle = 1;

    LeagueGroup();
    ~LeagueGroup();

    /// Null for a guild that is not in the war.
    void setOwnStatus(GuildLeagueStatus* status);
    GuildLeagueStatus* getOwnStatus() const { return m_own; }

    /// Takes the whole picture, whose logs come newest first. The own status stays if it has none.
    void enter(const News::Standings& standings, const News::Logs& logs, const News::Defenders& defenders,
               const News::Members& members, const News::Powers& powers);
    // News of a guild that was not in that picture is ignored.
    void update(GuildLeagueStatus* status);
    void update(GuildLeagueDefender* defenders);
    /// Only the newest fifty are kept.
    void addLogs(const News::Logs& logs);

    /// Gives every status its local rank.
    void sortGuildLeagueStatus();
    /// Gives the guilds their castles, the first time only.
    void placeCastles();
    /// Castles count from 1; 0 and null stand for none.
    int castleOf(GuildRef guild) const;
    GuildLeagueStatus* statusAt(int castle) const;

    GuildLeagueStatus* getGuildLeagueStatus(GuildRef guild) const;
    GuildLeagueDefender* getGuildLeagueDefender(GuildRef guild) const;
    PlayerInfo* getGuildLeagueMember(GuildRef guild, int playerId) const;
    int getGuildLeagueMemberPower(GuildRef guild, int playerId) const;
    int getGuildLeagueLogCount() const { return static_cast<int>(m_logs.size()); }
    /// The oldest is 0; null out of range.
    GuildLeagueLog* getGuildLeagueLogAtIdx(int index) const;

private:
    template <class Record>
    using ByKey = std::map<std::string, Ref<Record>>;

    Ref<GuildLeagueStatus> m_own;
    ByKey<GuildLeagueStatus> m_rivals;
    ByKey<GuildLeagueDefender> m_defenders;
    ByKey<PlayerInfo> m_members;
    News::Powers m_powers;
    /// Whose each castle is, from the first.
    std::vector<GuildRef> m_castles;
    std::deque<Ref<GuildLeagueLog>> m_logs;
};
