/*
 * Holds the guilds of a league group under keys made of server and guild id, apart from the own
 * guild, whose status is held separately and whose defenders may come from the store. A full
 * picture replaces the standings, logs, defenders, members and powers; later news only swaps
 * records that are already known. Castles are dealt once from the standings and afterwards stay
 * with their guilds, while the status behind a castle is looked up on each call.
 */
#include "Scene/Guild/League/LeagueGroup.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Model/Social/FriendInfo.h"

namespace {

constexpr std::size_t kLogsKept = 50;

template <class Record>
Record* lookUp(const std::map<std::string, Ref<Record>>& records, const std::string& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : found->second.get();
}

// Only an existing entry is replaced, never a new one added, so late news cannot bring a strange
// guild into the group.
template <class Record>
void replaceIfKnown(std::map<std::string, Ref<Record>>& records, Record* record) {
    const auto found = records.find(league::GuildRef::of(*record).key());
    if (found != records.end()) found->second = record;
}

/// The stored defenders, if they are that guild's.
GuildLeagueDefender* ownDefenders(league::GuildRef guild) {
    GuildLeagueDefender* own = playerData()->getGuildLeagueDefender();
    return own && league::GuildRef::of(*own) == guild ? own : nullptr;
}

}  // namespace

LeagueGroup::LeagueGroup() = default;
LeagueGroup::~LeagueGroup() = default;

// A null clears the own status here but leaves the store's as it was.
void LeagueGroup::setOwnStatus(GuildLeagueStatus* status) {
    m_own = status;
    if (status) playerData()->setGuildLeagueStatus(status);
}

// The castles are left alone, so a second picture does not move guilds about. Without an own guild
// the comparison below fails for each status, and all of them count as rivals.
void LeagueGroup::enter(const News::Standings& standings, const News::Logs& logs, const News::Defenders& defenders,
                        const News::Members& members, const News::Powers& powers) {
    m_rivals.clear();
    for (GuildLeagueStatus* status : standings) {
        const GuildRef guild = GuildRef::of(*status);
        if (guild == league::ownGuild()) {
            setOwnStatus(status);
        } else {
            m_rivals[guild.key()] = status;
        }
    }
    // The reversal puts the oldest at the front, which the index lookup and the trimming in
    // `addLogs` both rely on.
    m_logs.assign(logs.rbegin(), logs.rend());
    m_defenders.clear();
    for (GuildLeagueDefender* record : defenders) m_defenders[GuildRef::of(*record).key()] = record;
    m_members = {members.begin(), members.end()};
    m_powers = powers;
}

void LeagueGroup::update(GuildLeagueStatus* status) {
    if (GuildRef::of(*status) == league::ownGuild()) return setOwnStatus(status);
    replaceIfKnown(m_rivals, status);
}

void LeagueGroup::update(GuildLeagueDefender* defenders) {
    // The stored record is replaced only if it already belongs to this guild; otherwise the news
    // goes to the group's own table.
    if (ownDefenders(GuildRef::of(*defenders))) return playerData()->setGuildLeagueDefender(defenders);
    replaceIfKnown(m_defenders, defenders);
}

// News is appended as it comes, so it must run from old to new. With 48 lines kept and 5 added,
// the three oldest are dropped from the front.
void LeagueGroup::addLogs(const News::Logs& logs) {
    m_logs.insert(m_logs.end(), logs.begin(), logs.end());
    while (m_logs.size() > kLogsKept) m_logs.pop_front();
}

// ---- Ranks and castles

void LeagueGroup::sortGuildLeagueStatus() {
    std::vector<GuildLeagueStatus*> ranking;
    if (m_own) ranking.push_back(m_own);
    for (const auto& [key, status] : m_rivals) ranking.push_back(status);
    // The sort is stable, so guilds equal in resource and score keep their order here: the own one
    // first, then the rivals by key. They still get different ranks.
    std::ranges::stable_sort(ranking, guildLeagueStatusSort);
    int rank = 0;
    for (GuildLeagueStatus* status : ranking) status->setLocalRank(++rank);
}

// Waits until the own status is known, because that guild must get castle 1. The rivals follow in
// the text order of their keys, where "10_5" comes before "2_7", until four castles are given.
void LeagueGroup::placeCastles() {
    if (!m_own || !m_castles.empty()) return;
    m_castles.push_back(GuildRef::of(*m_own));
    for (const auto& [key, status] : m_rivals) {
        if (m_castles.size() < kCastles) m_castles.push_back(GuildRef::of(*status));
    }
}

// The position in the list plus one is the number, so the guild at index 2 has castle 3.
int LeagueGroup::castleOf(GuildRef guild) const {
    const auto found = std::ranges::find(m_castles, guild);
    return found == m_castles.end() ? 0 : static_cast<int>(found - m_castles.begin()) + 1;
}

GuildLeagueStatus* LeagueGroup::statusAt(int castle) const {
    // The own castle is answered before the range check, so it works even before the castles are
    // placed. A rival's can be null if a later picture no longer has that guild.
    if (castle == kOwnCastle) return m_own;
    if (castle < 1 || castle > std::ssize(m_castles)) return nullptr;
    return lookUp(m_rivals, m_castles[castle - 1].key());
}

// ---- Looking up

GuildLeagueStatus* LeagueGroup::getGuildLeagueStatus(GuildRef guild) const {
    // A 0 in either id stands for the own guild; a castle that has not been filled yet reports
    // just such ids.
    const bool isOwn = guild.serverId == 0 || guild.guildId == 0 || guild == league::ownGuild();
    return isOwn ? m_own.get() : lookUp(m_rivals, guild.key());
}

// The stored record wins over the group's, as `update` writes the own guild's news to the store
// and the copy from `enter` would be out of date.
GuildLeagueDefender* LeagueGroup::getGuildLeagueDefender(GuildRef guild) const {
    GuildLeagueDefender* own = ownDefenders(guild);
    return own ? own : lookUp(m_defenders, guild.key());
}

// Rivals' members are keyed by server and player id, without the guild, so the guild's id only
// decides where to look.
PlayerInfo* LeagueGroup::getGuildLeagueMember(GuildRef guild, int playerId) const {
    if (guild == league::ownGuild()) return playerData()->getGuildFriendInfo(playerId);
    return lookUp(m_members, makeKey(guild.serverId, playerId));
}

// An unknown player and one with no power both give 0.
int LeagueGroup::getGuildLeagueMemberPower(GuildRef guild, int playerId) const {
    if (guild == league::ownGuild()) {
        const FriendInfo* member = playerData()->getGuildFriendInfo(playerId);
        return member ? member->getBattlePower() : 0;
    }
    const auto found = m_powers.find(makeKey(guild.serverId, playerId));
    return found == m_powers.end() ? 0 : found->second;
}

GuildLeagueLog* LeagueGroup::getGuildLeagueLogAtIdx(int index) const {
    return index >= 0 && index < getGuildLeagueLogCount() ? m_logs[index].get() : nullptr;
}
