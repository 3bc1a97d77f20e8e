// The store's merges and queries of the guild and its members.

#include "Manager/CacheManager.h"
#include "Manager/Store/PlayerState.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Social/FriendInfo.h"

// Holds the player's own guild membership in the session and the data on fellow members in the
// lasting state, where member records, player details, builds, friends and battle powers are
// joined by player id. The membership setter measures the guild coin gain against the old record,
// so it announces before it replaces; null clears the membership silently. Sorting members needs
// their player details loaded first, because levels come from there and not from the member
// record.
void DataManager::setPlayerGuildInfo(PlayerGuildInfo* membershipOrNull, bool notify) {
    if (membershipOrNull && notify) {
        const PlayerGuildInfo* before = getPlayerGuildInfo();
        announceGain(NEW_ITEM_TYPE::guildCoin, before ? before->getGuildMoney() : 0, membershipOrNull->getGuildMoney());
    }
    m_session->playerGuildInfo.set(membershipOrNull);
}

// Clears the member list, player details and builds along with the guild itself. Guild friends,
// battle powers and kill names are not touched by these calls.
void DataManager::clearGuildInfo() {
    setGuildInfo(nullptr);
    setPlayerGuildInfo(nullptr, false);
    setPlayerGuildBuild(nullptr);
    clearGuildMember();
}

// The member list

void DataManager::addGuildMemberInfo(PlayerGuildInfo* member) {
    if (member) m_lasting->guildMembers.emplace_back(member);
}

std::vector<PlayerGuildInfo*> DataManager::getGuildMemberVector() const {
    return borrowed(m_lasting->guildMembers);
}

// Replaces the list but leaves player details and builds in place, which clearGuildMember would
// drop too.
void DataManager::setGuildMemberVector(const std::vector<PlayerGuildInfo*>& members) {
    clearGuildMemberOnly();
    for (PlayerGuildInfo* member : members) addGuildMemberInfo(member);
}

int DataManager::getGuildMemberCount() const {
    return static_cast<int>(m_lasting->guildMembers.size());
}

bool DataManager::isGuildMember(int playerId) const {
    return getGuildPlayerGuildInfo(playerId) != nullptr;
}

PlayerGuildInfo* DataManager::getGuildPlayerGuildInfo(int playerId) const {
    return firstOf(getGuildMemberVector(), [=](auto* member) { return member->getPlayerId() == playerId; });
}

void DataManager::updateGuildMemberPost(int playerId, int post) {
    if (PlayerGuildInfo* member = getGuildPlayerGuildInfo(playerId)) member->setPost(post);
}

// Takes out one record and leaves the player's details and build stored. The erase always has a
// valid position, because the member was just found in this same list.
void DataManager::removeGuildMember(int playerId) {
    PlayerGuildInfo* member = getGuildPlayerGuildInfo(playerId);
    if (!member) return;
    // The list holds a counted reference that the erase drops, so the record goes to the pool
    // first for those still holding its pointer.
    ReleasePool::keep(member);
    auto& members = m_lasting->guildMembers;
    members.erase(std::ranges::find(members, member, &Ref<PlayerGuildInfo>::get));
}

// A higher post wins outright; level matters only between equal posts. If either player's details
// are missing, neither comes before the other.
bool guildMemberCompare(const PlayerGuildInfo* a, const PlayerGuildInfo* b) {
    if (!a || !b) return false;
    if (a->getPost() != b->getPost()) return a->getPost() > b->getPost();
    const PlayerInfo* first = DataManager::sharedInstance()->getGuildPlayerInfo(a->getPlayerId());
    const PlayerInfo* second = DataManager::sharedInstance()->getGuildPlayerInfo(b->getPlayerId());
    return first && second && first->getPlayerLevel() > second->getPlayerLevel();
}

// Reorders the stored list itself, so later reads see the new order. Within one post, levels 20,
// unknown and 30 become 30, 20, unknown. Members equal in post and level may end up either way
// round, as the sort is not stable.
void DataManager::guildSort() {
    // The comparison alone would make a member of unknown level equal to all of the post, which is no ordering.
    std::ranges::sort(m_lasting->guildMembers, [this](const PlayerGuildInfo* a, const PlayerGuildInfo* b) {
        const bool firstIsKnown = getGuildPlayerInfo(a->getPlayerId()) != nullptr;
        const bool secondIsKnown = getGuildPlayerInfo(b->getPlayerId()) != nullptr;
        if (a->getPost() == b->getPost() && firstIsKnown != secondIsKnown) return firstIsKnown;
        return guildMemberCompare(a, b);
    });
}

void DataManager::clearGuildMemberOnly() {
    for (PlayerGuildInfo* member : m_lasting->guildMembers) ReleasePool::keep(member);
    m_lasting->guildMembers.clear();
}

void DataManager::clearGuildMember() {
    clearGuildMemberOnly();
    m_lasting->guildPlayers.clear();
    m_lasting->guildBuilds.clear();
}

// What else is known of each member

void DataManager::addGuildPlayerInfo(PlayerInfo* player) {
    if (player) m_lasting->guildPlayers.set(player->getId(), player);
}

PlayerInfo* DataManager::getGuildPlayerInfo(int playerId) const {
    return m_lasting->guildPlayers.find(playerId);
}

void DataManager::addGuildBuildInfo(PlayerGuildBuild* build) {
    if (build) m_lasting->guildBuilds.set(build->getPlayerId(), build);
}

PlayerGuildBuild* DataManager::getGuildBuildInfo(int playerId) const {
    return m_lasting->guildBuilds.find(playerId);
}

void DataManager::setGuildFriendInfo(FriendInfo* info) {
    if (info) m_lasting->guildFriends.set(info->getId(), info);
}

FriendInfo* DataManager::getGuildFriendInfo(int playerId) const {
    return m_lasting->guildFriends.find(playerId);
}

// A negative power is stored as 0.
void DataManager::setGuildBattlePower(int playerId, int power) {
    m_lasting->guildBattlePowers.set(playerId, std::max(power, 0));
}

int DataManager::getGuildBattlePower(int playerId) const {
    return m_lasting->guildBattlePowers.get(playerId);
}

// The guild dungeon

void DataManager::setGuildKill(int slot, int playerId) {
    if (const PlayerInfo* player = getGuildPlayerInfo(playerId)) {
        m_lasting->guildKillNames.set(slot, player->getPlayerName());
    }
}

std::string DataManager::getGuildKillName(int slot) const {
    return m_lasting->guildKillNames.get(slot);
}

// Groups the records by boss, in the order they are read. If bosses 31, 31 and 40 have records and
// 40 belongs to another top dungeon, the result has the single key 31 with two records. A boss
// without records gets no key.
OrderedMap<int, std::vector<PlayerGuildDungeonRecord*>>
DataManager::getPlayerGuildRecordDictionay(int topDungeonId) const {
    OrderedMap<int, std::vector<PlayerGuildDungeonRecord*>> byBoss;
    for (PlayerGuildDungeonRecord* record : getPlayerGuildRecordDict().records()) {
        const int boss = record->getBossId();
        const GuildDungeon* dungeon = CacheManager::sharedInstance()->getGuildDungeonByBossId(boss);
        if (dungeon && dungeon->getTopDungeonId() != topDungeonId) continue;
        byBoss[boss].push_back(record);
    }
    return byBoss;
}
