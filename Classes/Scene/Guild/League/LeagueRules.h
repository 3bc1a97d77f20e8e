#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

/// "3_17": a server's id and that of one of its guilds or players.
std::string makeKey(int a, int b);
/// Words a logged action for everyone in the group.
std::string makeLog(const GuildLeagueLog* log);
/// The richer castle comes first, and of two equally rich ones that of the guild with the higher score.
bool guildLeagueStatusSort(const GuildLeagueStatus* a, const GuildLeagueStatus* b);

/// Those who are chosen for a post come first, then the stronger. A member whose power is unknown ranks lowest.
struct GuildLeagueMemberSort {
    std::set<int> chosen;

    bool operator()(const PlayerGuildInfo* a, const PlayerGuildInfo* b) const;
};

namespace league {

/// Tuesday, Thursday and Saturday, each 1 when the guild takes part.
using Days = std::array<int, 3>;
Days daysOf(const GuildLeagueArrange& arrange);
std::string daysText(const Days& days);

/// The hours of the fight that is next at this moment of the device clock; empty when none is announced.
std::string nextWindowText(int now);

/// The percentage by which a castle's walls raise its heroes' health.
constexpr int healthBonus(int fortressHealth) {
    return fortressHealth / 10;
}
std::string bonusText(int fortressHealth);

/// The seconds that have passed since a moment of the server's clock.
int secondsSince(int serverTime);

// ---- The player's own guild, from the store

/// Guilds of several servers meet in the league, so it takes both ids to name one.
struct GuildRef {
    int serverId = 0;
    int guildId = 0;

    template <class Record>
    static GuildRef of(const Record& record) {
        return {record.getServerId(), record.getGuildId()};
    }
    std::string key() const { return makeKey(serverId, guildId); }
    bool operator==(const GuildRef&) const = default;
};

/// Nothing without the guild or the server.
std::optional<GuildRef> ownGuild();

/// Whether the member list is loaded and lacks the player.
bool hasLeftGuild(int playerId);
/// Empties a post, here and on the server, without waiting for the answer.
void clearDefenderPost(int post);
/// Empties each post whose chosen defender has left the guild, here and on the server.
void clearDepartedDefenders();

}  // namespace league
