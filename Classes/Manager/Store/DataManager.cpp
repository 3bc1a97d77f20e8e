// The store's life, and its clock, hosts, session and account.

#include "Manager/CookieManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Store/PlayerState.h"
#include "Model/Player/AccountRecords.h"
#include "Util/Cipher.h"
#include "Util/ExchangeSort.h"
#include "Util/Saturated.h"
#include "Util/StringUtil.h"
#include "Util/Util.h"

namespace {

constexpr int kActionKeyLength = 16;

/// Holds a session that has ended until the frame ends too, for those who borrowed its records.
struct EndedSession : Object {
    explicit EndedSession(std::shared_ptr<void> session) : session(std::move(session)) {}
    std::shared_ptr<void> session;
};

}  // namespace

DataManager::DataManager() : m_session(std::make_unique<Session>()), m_lasting(std::make_unique<Lasting>()) {}

DataManager::~DataManager() = default;

DataManager* DataManager::sharedInstance() {
    static DataManager instance;
    return &instance;
}

void DataManager::reset() {
    const IdMap<ServerInfo> servers = m_session->servers;
    make<EndedSession>(std::exchange(m_session, std::make_unique<Session>()));
    setServerInfos(servers);
}

void DataManager::resetPlayerData() {
    const int userId = getUserId();
    // The complete list comes only with the server list, before the pick; without it every call to another server
    // of the session would find no address.
    const IdMap<ServerInfo> completeServers = m_session->completeServers;
    reset();
    setUserId(userId);
    m_session->completeServers = completeServers;
}

// Clock

void DataManager::setAdjustTime(std::int64_t serverTime) {
    if (serverTime == 0) return;
    m_serverTime = static_cast<int>(serverTime);
    // A server clock far in the past would give an offset that no `int` holds.
    m_session->adjustTime = saturated::narrow(std::int64_t{Util::getCurrentTime()} - m_serverTime);
}

int DataManager::getAdjustTime() const {
    return m_session->adjustTime;
}

// Hosts

void DataManager::setCurrentHost(const std::string& url) {
    m_session->currentHost = url;
}

std::string DataManager::getCurrentHost() const {
    return m_session->currentHost.empty() ? getLoginHost() : m_session->currentHost;
}

std::string DataManager::getLoginHost() const {
    return PreferenceManager::sharedInstance()->getAccountServerUrl();
}

std::string DataManager::getStatisticHost() const {
    return PreferenceManager::sharedInstance()->getStatisticUrl();
}

std::vector<ServerInfo*> DataManager::getServerInfoArray() const {
    std::vector<ServerInfo*> servers = m_session->servers.records();
    exchangeSort(servers, [](auto* a, auto* b) { return a->getServerState() < b->getServerState(); });
    return servers;
}

// Session

void DataManager::setMD5SessionId(const std::string& sessionId) {
    setSessionId(MD5Util::md5(sessionId));
}

void DataManager::setSessionId(const std::string& digest) {
    const std::scoped_lock lock(CookieManager::sessionMutex());
    m_sessionDigest = digest;
}

std::string DataManager::getMD5SessionId() const {
    const std::scoped_lock lock(CookieManager::sessionMutex());
    return m_sessionDigest;
}

std::string DataManager::getAES_IV() const {
    return "pwendolarkqibsvt";
}

std::string DataManager::getGuildLeagueActionKey() {
    if (m_guildLeagueActionKey.empty()) m_guildLeagueActionKey = Util::getRandKey(kActionKeyLength);
    return m_guildLeagueActionKey;
}

// Account

void DataManager::setUserChannel(int userId, int channelId) {
    m_session->userChannels[userId] = channelId;
}

int DataManager::getUserChannel(int userId) const {
    return m_session->userChannels.get(userId, PreferenceManager::sharedInstance()->getChannelId());
}

void DataManager::setUserServerArray(int userId, const std::vector<int>& serverIds) {
    m_lasting->userServers[userId] = serverIds;
}

std::vector<int> DataManager::getUserServerVector(int userId) const {
    return m_lasting->userServers.get(userId);
}

void DataManager::checkUserServer(int userId) {
    std::vector<int>* serverIds = m_lasting->userServers.find(userId);
    if (!serverIds) return;
    std::erase_if(*serverIds, [userId](int serverId) {
        const std::string saved = PreferenceManager::sharedInstance()->getUserServerPlayerInfo(userId, serverId);
        if (saved.empty()) return false;
        // Figure, name, level and VIP level: a name with an underscore makes the summary unreadable.
        const std::vector<std::string> parts = StringUtil::split(saved, "_");
        return parts.size() != 4 || StringUtil::toInt(parts.front()) == 0;
    });
}
