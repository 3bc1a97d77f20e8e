#include "Manager/CacheManager.h"
#include "Manager/DataManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Util/Cipher.h"
#include "Util/Util.h"
#include "Web/Api/ApiCall.h"
#include "Web/WebApi.h"

namespace {

constexpr int kLoginTimeout = 15;

ApiParameters userEvent(const std::string& userId, const std::string& appId, const std::string& imei,
                        const std::string& channel, const std::string& gateway, long timestamp) {
    return {{"user_id", userId},  {"app_id", appId},    {"imei", imei},
            {"channel", channel}, {"gateway", gateway}, {"timestamp", timestamp}};
}

}  // namespace

// ---- Accounts and the way into the game ----

void WebApi::thirdPartyLogin(const std::string& accessToken, int type, const std::map<std::string, std::string>& extras,
                             const WebCallbacks& callbacks) {
    const CacheManager* cache = CacheManager::sharedInstance();
    ApiParameters parameters = {{"accessToken", accessToken},         {"channelName", cache->getChannelName()},
                                {"channelId", cache->getChannelId()}, {"type", type},
                                {"deviceId", Util::getDeviceId()},    {"idfa", Util::getIDFA()}};
    for (const auto& [key, value] : extras) parameters.emplace_back(key, value);
    sendApiCall(
        {.path = "user/member/thirdPartyLogin", .host = ApiHost::account, .post = true, .timeout = kLoginTimeout},
        parameters, callbacks);
}

void WebApi::login(const std::string& loginName, const std::string& password, const WebCallbacks& callbacks) {
    sendApiCall({.path = "user/member/login", .host = ApiHost::account, .post = true, .timeout = kLoginTimeout},
                {{"loginName", loginName}, {"password", MD5Util::md5(password)}}, callbacks);
}

void WebApi::quickLogin(const std::string& loginName, const std::string& password, int channelId, int type,
                        const WebCallbacks& callbacks) {
    sendApiCall({.path = "user/member/quickLogin", .host = ApiHost::account, .post = true, .timeout = kLoginTimeout},
                {{"loginName", loginName},
                 {"password", password},
                 {"channelId", channelId},
                 {"type", type},
                 {"deviceId", Util::getDeviceId()},
                 {"idfa", Util::getIDFA()}},
                callbacks);
}

void WebApi::registerAccount(const std::string& loginName, const std::string& password, int channelId, int type,
                             const WebCallbacks& callbacks) {
    sendApiCall({.path = "user/member/register", .host = ApiHost::account, .post = true, .timeout = kLoginTimeout},
                {{"loginName", loginName},
                 {"password", MD5Util::md5(password)},
                 {"channelId", channelId},
                 {"type", type},
                 {"deviceId", Util::getDeviceId()},
                 {"idfa", Util::getIDFA()}},
                callbacks);
}

void WebApi::start(int userId, int serverId, int channelId, const std::string& deviceToken,
                   const WebCallbacks& callbacks) {
    sendApiCall({"user/member/start"},
                {{"userId", userId},
                 {"serverId", serverId},
                 {"channelId", channelId},
                 {"deviceToken", deviceToken},
                 {"deviceId", Util::getDeviceId()},
                 {"idfa", Util::getIDFA()}},
                callbacks);
}

void WebApi::levelUpReward(const WebCallbacks& callbacks) {
    sendApiCall({"user/member/record"}, {}, callbacks);
}

void WebApi::bindUser(int id, const WebCallbacks& callbacks) {
    sendApiCall({.path = "interface/bind/bind", .host = ApiHost::account},
                {{"id", id}, {"userId", DataManager::sharedInstance()->getThirdPartyId()}, {"notEncrypted", 1}},
                callbacks);
}

void WebApi::getServerList(const WebCallbacks& callbacks) {
    sendApiCall({"common/common/initInfo"},
                {{"channel_id", PreferenceManager::sharedInstance()->getChannelId()},
                 {"notEncrypted", 1},
                 {"platformid", PreferenceManager::sharedInstance()->getPlatformId()},
                 {"gameid", PreferenceManager::sharedInstance()->getGameId()},
                 {"usertype", PreferenceManager::sharedInstance()->getUserType()},
                 {"pt", PreferenceManager::sharedInstance()->getPT()}},
                callbacks);
}

// ---- Statistics ----

void WebApi::levelStatistic(const std::string& userId, const std::string& appId, const std::string& imei,
                            const std::string& channel, const std::string& gateway, int level, long timestamp,
                            const WebCallbacks& callbacks) {
    sendApiCall({.path = "data/level", .host = ApiHost::statistics, .post = true, .spinner = false},
                {{"user_id", userId},
                 {"app_id", appId},
                 {"imei", imei},
                 {"channel", channel},
                 {"gateway", gateway},
                 {"level", level},
                 {"timestamp", timestamp}},
                callbacks);
}

void WebApi::logoutStatistic(const std::string& userId, const std::string& appId, const std::string& imei,
                             const std::string& channel, const std::string& gateway, int elapse, long timestamp,
                             const WebCallbacks& callbacks) {
    sendApiCall({.path = "data/logout", .host = ApiHost::statistics, .post = true, .spinner = false},
                {{"user_id", userId},
                 {"app_id", appId},
                 {"imei", imei},
                 {"channel", channel},
                 {"gateway", gateway},
                 {"elapse", elapse},
                 {"timestamp", timestamp}},
                callbacks);
}

void WebApi::loginStatistic(const std::string& userId, const std::string& appId, const std::string& imei,
                            const std::string& channel, const std::string& gateway, long timestamp,
                            const WebCallbacks& callbacks) {
    sendApiCall({.path = "data/login", .host = ApiHost::statistics, .post = true, .spinner = false},
                userEvent(userId, appId, imei, channel, gateway, timestamp), callbacks);
}

void WebApi::createRoleStatistic(const std::string& userId, const std::string& appId, const std::string& imei,
                                 const std::string& channel, const std::string& gateway, long timestamp,
                                 const WebCallbacks& callbacks) {
    sendApiCall({.path = "data/create_role", .host = ApiHost::statistics, .post = true, .spinner = false},
                userEvent(userId, appId, imei, channel, gateway, timestamp), callbacks);
}

void WebApi::activeStatistic(const std::string& userId, const std::string& appId, const std::string& imei,
                             const std::string& channel, const std::string& gateway, long timestamp,
                             const WebCallbacks& callbacks) {
    sendApiCall({.path = "data/active", .host = ApiHost::statistics, .post = true, .spinner = false},
                userEvent(userId, appId, imei, channel, gateway, timestamp), callbacks);
}

void WebApi::loadingStatistic(const std::string& appId, const std::string& imei, const std::string& channel,
                              const WebCallbacks& callbacks) {
    sendApiCall({.path = "data/loading", .host = ApiHost::statistics, .post = true, .spinner = false},
                {{"app_id", appId}, {"imei", imei}, {"channel", channel}}, callbacks);
}
