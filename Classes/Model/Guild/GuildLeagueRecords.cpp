/*
 * Turns the league's socket messages into records, and maps numbered columns and posts onto the
 * separate fields that hold them. Each create(message) makes an empty record through the inherited
 * create() and fills it with initWithSocket(), which can also refresh an existing record in place.
 * The numbered getters go through inSlot(), which picks from its list by position, counting from
 * 1.
 */
#include "Model/Guild/GuildLeagueRecords.h"

#include "messages_types.h"

// Column 2 gives m_LeagueValue2, while 0 or 5 gives 0. The list must stay in column order and
// match kColumns in length.
int GuildLeagueReward::getLeagueValue(int column) const {
    return inSlot(column, {m_LeagueValue1, m_LeagueValue2, m_LeagueValue3, m_LeagueValue4});
}

int GuildLeagueReward::getLeagueCoin(int column) const {
    return inSlot(column, {m_LeagueCoin1, m_LeagueCoin2, m_LeagueCoin3, m_LeagueCoin4});
}

// The inner create() is the inherited factory, which the header brings back with a
// using-declaration because this overload would hide it.
GuildLeagueDefender* GuildLeagueDefender::create(const SocketGuildLeagueDefender& message) {
    GuildLeagueDefender* record = create();
    record->initWithSocket(message);
    return record;
}

// Overwrites every field of the record, local changes made through setDefenderSet() included.
bool GuildLeagueDefender::initWithSocket(const SocketGuildLeagueDefender& message) {
    m_Id = message.id;
    m_ServerId = message.serverId;
    m_GuildId = message.guildId;
    m_Defender1 = message.defender1;
    m_Defender2 = message.defender2;
    m_Defender3 = message.defender3;
    m_Defender4 = message.defender4;
    m_Defender5 = message.defender5;
    m_Defender1Time = message.defender1Time;
    m_Defender2Time = message.defender2Time;
    m_Defender3Time = message.defender3Time;
    m_Defender4Time = message.defender4Time;
    m_Defender5Time = message.defender5Time;
    m_Defender1Set = message.defender1Set;
    m_Defender2Set = message.defender2Set;
    m_Defender3Set = message.defender3Set;
    m_Defender4Set = message.defender4Set;
    m_Defender5Set = message.defender5Set;
    m_UpdateTime = static_cast<int>(message.updateTime);
    return true;
}

int GuildLeagueDefender::getDefender(int post) const {
    return inSlot(post, {m_Defender1, m_Defender2, m_Defender3, m_Defender4, m_Defender5});
}

int GuildLeagueDefender::getDefenderTime(int post) const {
    return inSlot(post, {m_Defender1Time, m_Defender2Time, m_Defender3Time, m_Defender4Time, m_Defender5Time});
}

int GuildLeagueDefender::getDefenderSet(int post) const {
    return inSlot(post, {m_Defender1Set, m_Defender2Set, m_Defender3Set, m_Defender4Set, m_Defender5Set});
}

// Changes this record only and sends nothing. The player's other posts are untouched, so moving
// someone takes a second call with 0 for the old post.
void GuildLeagueDefender::setDefenderSet(int post, int playerId) {
    const std::array assignments{&m_Defender1Set, &m_Defender2Set, &m_Defender3Set, &m_Defender4Set, &m_Defender5Set};
    // Post 5 is index 4. The range test must come first, since post 0 would index before the
    // array.
    if (post >= 1 && post <= kPosts) *assignments[post - 1] = playerId;
}

std::set<int> GuildLeagueDefender::getDefenderSetSet() const {
    std::set<int> playerIds{m_Defender1Set, m_Defender2Set, m_Defender3Set, m_Defender4Set, m_Defender5Set};
    // 0 marks an unassigned post, not a player. Assignments 7, 0, 9, 7, 0 give {7, 9}.
    playerIds.erase(0);
    return playerIds;
}

GuildLeagueStatus* GuildLeagueStatus::create(const SocketGuildLeagueStatus& message) {
    GuildLeagueStatus* record = create();
    record->initWithSocket(message);
    return record;
}

// Does not touch LocalRank, so a refreshed record keeps the place it was last given.
bool GuildLeagueStatus::initWithSocket(const SocketGuildLeagueStatus& message) {
    m_Id = message.id;
    m_BattleId = message.battleId;
    m_GroupId = message.groupId;
    m_ServerId = message.serverId;
    m_GuildId = message.guildId;
    m_FortressHealth = message.fortressHealth;
    m_Resource = message.resource;
    m_UpdateTime = message.updateTime;
    m_FortressLevel = message.fortressLevel;
    m_GuildName = message.guildName;
    m_GuildScore = message.guildScore;
    return true;
}

GuildLeagueLog* GuildLeagueLog::create(const SocketGuildLeagueLog& message) {
    GuildLeagueLog* record = create();
    record->initWithSocket(message);
    return record;
}

// Copies a player for side 1 alone, because the record has no player fields for side 2.
bool GuildLeagueLog::initWithSocket(const SocketGuildLeagueLog& message) {
    m_Id = message.id;
    m_BattleId = message.battleId;
    m_ServerId1 = message.serverId1;
    m_GuildId1 = message.guildId1;
    m_PlayerId1 = message.playerId1;
    m_GuildName1 = message.guildName1;
    m_PlayerModel1 = message.playerModel1;
    m_PlayerName1 = message.playerName1;
    m_ServerId2 = message.serverId2;
    m_GuildId2 = message.guildId2;
    m_GuildName2 = message.guildName2;
    m_Type = message.type;
    m_Status = message.status;
    m_Resource = message.resource;
    m_Fortress = message.fortress;
    m_CreateTime = message.createTime;
    return true;
}
