// The store's merges of the player's own record, friends and medals.

#include "Manager/Notifications.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Store/PlayerState.h"
#include "Model/Mode/TeamCompaignRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/PlayerRecord.h"
#include "Model/Player/SocialRecords.h"
#include "Platform/SdkService.h"

namespace {

// Compares the old record with the new one, currency by currency. The medal gain is read from the
// reputation.
void announceGains(const PlayerInfo& before, const PlayerInfo& after) {
    PlayerInfo::adjustDate();  // regenerated energy is no gain
    announceGain(NEW_ITEM_TYPE::coin, before.getCoin(), after.getCoin());
    announceGain(NEW_ITEM_TYPE::diamond, before.getDiamond(), after.getDiamond());
    announceGain(NEW_ITEM_TYPE::energy, before.getEnergy(), after.getEnergy());
    announceGain(NEW_ITEM_TYPE::summon, before.getSummon(), after.getSummon());
    announceGain(NEW_ITEM_TYPE::medal, before.getReputation(), after.getReputation());
}

void onLevelRise(int oldLevel, const PlayerInfo& player, const ServerInfo* server) {
    // The range starts one above the old level, so a jump from 10 to 12 covers 11 and 12 for each
    // of the level tip types.
    for (const int type : TipType::kLevelTypes) {
        PreferenceManager::sharedInstance()->setTips(oldLevel + 1, player.getPlayerLevel(), type);
    }
    Notifications::post(Topic::kPlayerLevelUpCall);
    Notifications::post(Topic::kUpdateTipsInfo);
    // Only the report to the SDK needs the server; the tips and both notifications have gone out
    // by now.
    if (!server) return;
    SdkService::shared()->levelUp(player.getId(), player.getPlayerName(), player.getPlayerLevel(), server->getId(),
                                  server->getName());
}

// The VIP counterpart of `onLevelRise`: a single tip type, the same range rule, and no report to
// the SDK.
void onVipLevelRise(int oldLevel, int newLevel) {
    PreferenceManager::sharedInstance()->setTips(oldLevel + 1, newLevel, TipType::kVipLevel);
    Notifications::post(Topic::kUpdateTipsInfo);
}

}  // namespace

void DataManager::setPlayerInfo(PlayerInfo* info, bool notify) {
    if (!info) return;
    const PlayerInfo* before = getPlayerInfo();
    // The first record has nothing to compare with, so it announces no gains, even with `notify`
    // set.
    if (notify && before) announceGains(*before, *info);
    m_session->playerInfo.set(info);

    const PlayerRecord* record = getPlayerRecord();
    // Compares with the step in the player's record instead of the previous level, so it also
    // fires on the first record and on each later merge while the step lags behind. Step 9 at
    // level 10 fires; step 10 does not.
    if (record && record->getLevelUpStep() < info->getPlayerLevel()) {
        Notifications::post(Topic::kPlayerLevelUp);
        GlobalScheduleManager::sharedInstance()->start(GLOBAL_EVENT_TYPE::levelUp);
    }
    // Only a true rise counts: an equal or lower level, or a first record, triggers nothing here.
    if (before && before->getPlayerLevel() < info->getPlayerLevel()) {
        onLevelRise(before->getPlayerLevel(), *info, getCurrentServerInfo());
    }
    if (before && before->getVipLevel() < info->getVipLevel()) {
        onVipLevelRise(before->getVipLevel(), info->getVipLevel());
    }
    // Posted once the new record is in the store, so a listener that asks the store reads the new
    // values.
    Notifications::post(Topic::kUpdatePlayerInfo);
    PreferenceManager::sharedInstance()->setUserServerPlayerInfo(info->getPlayerFigure(), info->getPlayerName(),
                                                                 info->getPlayerLevel(), info->getVipLevel());
}

void DataManager::setPlayerTeamCompaign(PlayerTeamCompaign* record, bool notify) {
    if (!record) return;
    const PlayerTeamCompaign* before = getPlayerTeamCompaign();
    // `notify` governs the gain message alone; the medal notification below goes out either way.
    if (notify && before) announceGain(NEW_ITEM_TYPE::medal, before->getMedal(), record->getMedal());
    m_session->playerTeamCompaign.set(record);
    Notifications::post(Topic::kUpdatePlayerMedalInfo);
}

void DataManager::setPlayerFriend(PlayerFriend* friendship) {
    const PlayerInfo* player = getPlayerInfo();
    // Without the player's own record there is no telling which of the two ids is the friend's, so
    // the friendship is not stored.
    if (!friendship || !player) return;
    // A friendship names both players in either order, and the key is the other one's id. For
    // player 7, the pairs 7, 12 and 12, 7 are both stored under 12, so the later record replaces
    // the earlier.
    const bool playerIsFirst = friendship->getPlayerId1() == player->getId();
    m_session->friends.set(playerIsFirst ? friendship->getPlayerId2() : friendship->getPlayerId1(), friendship);
}
