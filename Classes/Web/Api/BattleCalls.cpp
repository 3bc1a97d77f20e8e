#include "Manager/DataManager.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/StringUtil.h"
#include "Web/Api/ApiCall.h"
#include "Web/WebApi.h"

namespace {

int currentEnergy() {
    const PlayerInfo* player = DataManager::sharedInstance()->getPlayerInfo();
    if (!player) return 0;
    PlayerInfo::adjustDate();
    return player->getEnergy();
}

/// Adds one pair of keys for each hero, numbered from 1 in the order of the hero ids.
void addTeamHealth(ApiParameters& parameters, const char* idKey, const char* healthKey,
                   const std::map<int, int>& team) {
    int number = 0;
    for (const auto& [heroId, health] : team) {
        ++number;
        parameters.emplace_back(StringUtil::connect(idKey, number), heroId);
        parameters.emplace_back(StringUtil::connect(healthKey, number), health);
    }
}

}  // namespace

// ---- Missions ----

void WebApi::missionComplete(int missionId, int star, const WebCallbacks& callbacks) {
    sendApiCall({"game/mission/complete"}, {{"missionId", missionId}, {"star", star}}, callbacks);
}

void WebApi::sweepMission(int missionId, const WebCallbacks& callbacks) {
    sendApiCall({"game/mission/sweep"}, {{"missionId", missionId}}, callbacks);
}

void WebApi::getChest(int topMissionId, int grade, const WebCallbacks& callbacks) {
    sendApiCall({"game/mission/getChest"}, {{"topMissionId", topMissionId}, {"grade", grade}}, callbacks);
}

// ---- Dungeons ----

void WebApi::getRefreshPlayerDungeon(int dungeonId, const WebCallbacks& callbacks) {
    sendApiCall({"game/dungeon/getPlayerDungeonById"}, {{"dungeonId", dungeonId}}, callbacks);
}

void WebApi::startDungeon(int dungeonId, const WebCallbacks& callbacks) {
    sendApiCall({"game/dungeon/startDungeon"}, {{"dungeonId", dungeonId}}, callbacks);
}

void WebApi::resetDungeon(int dungeonId, int status, const WebCallbacks& callbacks) {
    sendApiCall({"game/dungeon/resetDungeon"}, {{"dungeonId", dungeonId}, {"status", status}}, callbacks);
}

void WebApi::dungeonKillMonster(int dungeonId, int monsterId, const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/dungeon/skillMonster", .spinner = false},
                {{"dungeonId", dungeonId}, {"monsterId", monsterId}}, callbacks);
}

void WebApi::dungeonKillBoss(int dungeonId, int monsterId, const WebCallbacks& callbacks) {
    sendApiCall({"game/dungeon/skillMonster"},
                {{"dungeonId", dungeonId}, {"monsterId", monsterId}, {"energyRecord", currentEnergy()}}, callbacks);
}

// ---- Arena ----

void WebApi::getCompaignInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/compaign/getCompaignInfo"}, {}, callbacks);
}

void WebApi::refreshOpponent(const WebCallbacks& callbacks) {
    sendApiCall({"game/compaign/refreshOpponent"}, {}, callbacks);
}

void WebApi::startBattle(int opponentId, const WebCallbacks& callbacks) {
    sendApiCall({"game/compaign/startBattle"}, {{"opponentId", opponentId}}, callbacks);
}

void WebApi::endBattle(bool win, const WebCallbacks& callbacks) {
    sendApiCall({"game/compaign/endBattle"},
                {{"opponentId", DataManager::sharedInstance()->getCompaignOpponentId()},
                 {"logId", DataManager::sharedInstance()->getPlayerCompaignLogId()},
                 {"result", win}},
                callbacks);
}

void WebApi::resetTimes(const WebCallbacks& callbacks) {
    sendApiCall({"game/compaign/resetTimes"}, {}, callbacks);
}

void WebApi::resetCd(const WebCallbacks& callbacks) {
    sendApiCall({"game/compaign/resetCd"}, {}, callbacks);
}

void WebApi::getLog(const WebCallbacks& callbacks) {
    sendApiCall({"game/compaign/getLog"}, {}, callbacks);
}

void WebApi::getTop10(const WebCallbacks& callbacks) {
    sendApiCall({"game/compaign/getTop10"}, {}, callbacks);
}

void WebApi::getOpponentInfo(int opponentId, const WebCallbacks& callbacks) {
    sendApiCall({"game/compaign/getOpponentInfo"}, {{"opponentId", opponentId}}, callbacks);
}

void WebApi::compaignBuyItem(int slot, int itemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/compaign/buyItem"}, {{"idx", slot}, {"itemId", itemId}}, callbacks);
}

void WebApi::compaignReset(const WebCallbacks& callbacks) {
    sendApiCall({"game/compaign/resetItem"}, {}, callbacks);
}

// ---- Team campaign ----

void WebApi::getTeamCompaignInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/teamcompaign/getCompaignInfo"}, {}, callbacks);
}

void WebApi::saveTeamFormation(const std::string& formation1, const std::string& formation2,
                               const std::string& formation3, const WebCallbacks& callbacks) {
    sendApiCall({"game/teamcompaign/saveFormation"},
                {{"formation1", formation1}, {"formation2", formation2}, {"formation3", formation3}}, callbacks);
}

void WebApi::searchTeamOpponent(const WebCallbacks& callbacks) {
    if (const auto player = playerOnServer())
        sendApiCall({.path = "game/teamcompaign/searchOpponent", .host = ApiHost::crossServer}, *player, callbacks);
}

void WebApi::startTeamCompaignBattle(int oppServerId, int opponentId, const std::string& oppName, int oppLevel,
                                     int oppGender, const WebCallbacks& callbacks) {
    sendApiCall({"game/teamcompaign/startBattle"},
                {{"oppServerId", oppServerId},
                 {"opponentId", opponentId},
                 {"oppName", oppName},
                 {"oppLevel", oppLevel},
                 {"oppGender", oppGender}},
                callbacks);
}

void WebApi::endTeamCompaignBattle(bool win, const WebCallbacks& callbacks) {
    sendApiCall({"game/teamcompaign/endBattle"},
                {{"logId", DataManager::sharedInstance()->getPlayerCompaignLogId()}, {"result", win}}, callbacks);
}

void WebApi::resetTeamCompaignCd(const WebCallbacks& callbacks) {
    sendApiCall({"game/teamcompaign/resetCd"}, {}, callbacks);
}

void WebApi::getTeamCompaignLog(const WebCallbacks& callbacks) {
    if (const auto player = playerOnServer())
        sendApiCall({.path = "game/teamcompaign/getLog", .host = ApiHost::crossServer}, *player, callbacks);
}

void WebApi::getTeamCompaignTop100(const WebCallbacks& callbacks) {
    if (const auto player = playerOnServer())
        sendApiCall({.path = "game/teamcompaign/getTop100", .host = ApiHost::crossServer}, *player, callbacks);
}

void WebApi::getTeamCompaignOpponentInfo(int opponentId, const WebCallbacks& callbacks) {
    sendApiCall({"game/teamcompaign/getOpponentInfo"}, {{"opponentId", opponentId}}, callbacks);
}

void WebApi::exchangeItem(int storeId, int count, const WebCallbacks& callbacks) {
    sendApiCall({"game/teamcompaign/exchangeItem"}, {{"storeId", storeId}, {"count", count}}, callbacks);
}

// ---- Expedition ----

void WebApi::getExpeditionInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/expedition/getExpeditionInfo"}, {}, callbacks);
}

void WebApi::getExpeditionMap(const WebCallbacks& callbacks) {
    sendApiCall({"game/expedition/getExpeditionMap"}, {}, callbacks);
}

void WebApi::resetExpeditionMap(const WebCallbacks& callbacks) {
    sendApiCall({"game/expedition/resetExpeditionMap"}, {}, callbacks);
}

void WebApi::getExpeditionOpponent(int expeditionId, const WebCallbacks& callbacks) {
    sendApiCall({"game/expedition/getOpponent"}, {{"expeditionId", expeditionId}}, callbacks);
}

void WebApi::startExpeditionBattle(int heroId1, int heroId2, int heroId3, int heroId4, int heroId5, int heroId6,
                                   const WebCallbacks& callbacks) {
    sendApiCall({"game/expedition/startBattle"},
                {{"heroId1", heroId1},
                 {"heroId2", heroId2},
                 {"heroId3", heroId3},
                 {"heroId4", heroId4},
                 {"heroId5", heroId5},
                 {"heroId6", heroId6}},
                callbacks);
}

void WebApi::endExpeditionBattle(int expeditionId, int win, const std::map<int, int>& heroes,
                                 const std::map<int, int>& opponents, const WebCallbacks& callbacks) {
    ApiParameters parameters = {{"expeditionId", expeditionId}, {"win", win}};
    addTeamHealth(parameters, "heroId", "heroBlood", heroes);
    addTeamHealth(parameters, "opponentId", "opponentBlood", opponents);
    sendApiCall({"game/expedition/endBattle"}, parameters, callbacks);
}

void WebApi::getExpeditionReward(int expeditionId, const WebCallbacks& callbacks) {
    sendApiCall({"game/expedition/getExpeditionReward"}, {{"expeditionId", expeditionId}}, callbacks);
}

void WebApi::expeditionBuyItem(int slot, int itemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/expedition/buyItem"}, {{"idx", slot}, {"itemId", itemId}}, callbacks);
}

void WebApi::expeditionReset(const WebCallbacks& callbacks) {
    sendApiCall({"game/expedition/resetItem"}, {}, callbacks);
}
