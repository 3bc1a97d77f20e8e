/*
 * Copies the parsed replies of the login and start requests into the player data, which the start
 * panels and the game then read. The functions return nothing except the user id, and mostly leave
 * the old value alone when a field is absent. Order matters in two places: the user must be stored
 * before his servers, which are filed under the current user id, and the player state goes in
 * before the holdings, which are skipped for an unfinished character.
 */
#include "Scene/Start/StartReplies.h"

#include "Manager/ActivityState.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerGuide.h"
#include "Model/Player/PlayerInfo.h"

namespace {

// Only ever turns the switch on. With channel 7, a list of [3, 7] opens it; a list without 7, or
// no match because the entry is the string "7", leaves it as it was.
void storePaymentSwitches(const JsonValue& data) {
    const int channelId = PreferenceManager::sharedInstance()->getChannelId();
    for (const JsonValue& channel : data["openPayArray"]) {
        if (channel.isInt() && channel.asInt() == channelId) playerData()->setOpenNuxPay(true);
    }
    if (!data["openPayUrl"].isNull()) playerData()->setNuxPayUrl(data["openPayUrl"].asString());
}

// The setter is passed in, so one loop serves both the offered and the complete list. It is called
// once for each server, not once for the list.
void storeServers(const JsonValue& data, const char* key, void (DataManager::*setter)(ServerInfo*)) {
    for (const Ref<ServerInfo>& server : Reply::recordsOf<ServerInfo>(data[key])) {
        // The address stands once in the reply, beside the list, so it has to be copied to each
        // server before that server is stored.
        server->setReourceUrl(data["reourceUrl"].asString());
        (playerData()->*setter)(server);
    }
}

void storeHealthMultipliers(const JsonValue& data) {
    constexpr std::pair<const char*, void (DataManager::*)(float)> kMultipliers[] = {
        {"hpZoom1", &DataManager::setHpZoom1}, {"hpZoom2", &DataManager::setHpZoom2},
        {"hpZoom3", &DataManager::setHpZoom3}, {"hpZoom4", &DataManager::setHpZoom4},
        {"hpZoom5", &DataManager::setHpZoom5},
    };
    for (const auto& [key, setter] : kMultipliers) {
        // A multiplier that the reply leaves out keeps its stored value instead of becoming zero.
        if (!data[key].isNull()) (playerData()->*setter)(data[key].asFloat());
    }
}

/// A device that has not seen this player learns from the server how far the first steps have come.
void storeGuide(const Reply& reply) {
    PlayerGuide* guide = reply.record<PlayerGuide>("playerGuide");
    if (!guide) return;
    playerData()->setPlayerGuide(guide);
    PreferenceManager* settings = PreferenceManager::sharedInstance();
    // A step already saved on the device wins: with 3 saved and 5 from the server it stays 3, and
    // only -1 is replaced by 5.
    if (settings->getGuideStep() == -1) settings->setGuideStep(guide->getGuide10Id());
}

// Each setting is taken only if it has the expected type; otherwise the stored value stays. The
// port is expected as text, so a port sent as a number is ignored.
void storeServerSettings(const JsonValue& data) {
    DataManager* store = playerData();
    if (const JsonValue level = data["chatLevel"]; level.isInt()) store->setChatLevel(level.asInt());
    if (const JsonValue url = data["guildLeagueUrl"]; url.isString()) store->setGuildLeagueUrl(url.asString());
    if (const JsonValue host = data["guildLeagueSocketUrl"]; host.isString()) {
        store->setGuildLeagueSocketUrl(host.asString());
    }
    if (const JsonValue port = data["guildLeagueSocketPort"]; port.isString()) {
        store->setGuildLeagueSocketPort(port.asString());
    }
}

}  // namespace

void storeServerList(const JsonValue& data) {
    if (!data["openBind"].isNull()) playerData()->setOpenBind(data["openBind"].asBool());
    storePaymentSwitches(data);
    storeServers(data, "serverInfoArray", &DataManager::setServerInfo);
    storeServers(data, "completeServerInfoArray", &DataManager::setCompleteServerInfo);
    storeHealthMultipliers(data);
}

int storeLoggedInUser(const JsonValue& data) {
    const int userId = data["userId"].asInt();
    playerData()->setUserId(userId);
    // The channel is filed under the user id, and the start request later looks it up by that same
    // id.
    playerData()->setUserChannel(userId, data["channelId"].asInt());
    return userId;
}

void storeBoundAccounts(const JsonValue& array) {
    // Cleared first so that accounts from an earlier reply do not linger. The number left decides
    // whether the bind button is offered, which takes at least two.
    playerData()->clearUserInfo();
    for (const Ref<UserInfo>& account : Reply::recordsOf<UserInfo>(array)) playerData()->setUserInfo(account);
}

void storeUserServers(const JsonValue& array) {
    // Anything but an array leaves the remembered servers untouched, whereas an array replaces
    // them.
    if (!array.isArray()) return;
    std::vector<int> serverIds;
    for (const Ref<UserServer>& entry : Reply::recordsOf<UserServer>(array)) serverIds.push_back(entry->getServerId());
    // Relies on storeLoggedInUser having run, or the servers would be filed under another user's
    // id.
    const int userId = playerData()->getUserId();
    playerData()->setUserServerArray(userId, serverIds);
    playerData()->checkUserServer(userId);
}

void storePlayerState(const Reply& reply) {
    PlayerInfo* player = PlayerInfo::create(reply.get("PlayerInfo"));
    // The times are adjusted before the record is handed to the store, so readers of the store get
    // the adjusted player.
    player->adjustTime();
    playerData()->setPlayerInfo(player, false);
    storeGuide(reply);
    reply.store(keys::playerManorBuild, keys::playerManorSkill, keys::playerTask, keys::playerRecord,
                keys::playerDailyTaskArray, keys::playerMainTaskArray, keys::playerManorHeroArray,
                keys::playerSignRewardArray, keys::playerLevelRewardArray, keys::playerDungeonChest);
    storeActivityState(reply.data());
    reply.store(keys::playerExpeditionInfo, keys::playerExpeditionShop, keys::playerExpeditionArray,
                keys::playerExpeditionHeroArray);
    storeServerSettings(reply.data());
    reply.store(keys::playerLeagueShop, keys::playerHeroDisbandArray, keys::playerDestiny, keys::playerJudge,
                keys::playerTeamCompaign, keys::playerExplorationArray);
}

void storeHoldings(const Reply& reply) {
    reply.store(keys::playerHeroArray, keys::playerEquipmentArray, keys::itemStock, keys::playerBagItemArray,
                keys::playerFriendArray, keys::playerFriendEnergy, keys::playerRecruitArray.named("PlayerRecruitArray"),
                keys::playerShopRecordArray, keys::playerMissionArray, keys::playerDungeonArray,
                keys::playerMissionChestArray, keys::playerCompaign, keys::playerGuildInfo, keys::playerGuildBuild,
                keys::guildPlayerDkpArray.named("playerDkpArray"), keys::playerMountsArray);
    // Runs after the batch above, so that the mounts and heroes of this reply are already stored.
    playerData()->updateMountsEnhance();
    reply.store(keys::guildInfo);
}
