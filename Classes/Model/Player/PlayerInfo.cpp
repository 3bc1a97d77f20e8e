/*
 * Builds the player record from a socket message and keeps its time-dependent values current. The
 * instance methods work on the record they are called on, while the energy refill fetches the
 * logged-in player's record from the data manager and stores it back. The data manager also
 * supplies the clock offset and decides which heroes still exist.
 */
#include "Model/Player/PlayerInfo.h"

#include "Manager/DataManager.h"
#include "Manager/GameConstantManager.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "messages_types.h"

PlayerInfo::PlayerInfo() {
    m_PushEnergyTwelve = m_PushEnergySixteen = m_PushShop = 1;
}

PlayerInfo* PlayerInfo::create(const SocketPlayerInfo& profile) {
    PlayerInfo* player = create();
    player->initWithSocket(profile);
    return player;
}

// Copies the message over the record. The login time and the fight formation are not set here and
// keep their earlier values.
bool PlayerInfo::initWithSocket(const SocketPlayerInfo& profile) {
    m_Id = static_cast<int>(profile.id);
    m_UserId = static_cast<int>(profile.userId);
    m_PlayerModel = profile.playerModel;
    m_Gender = profile.gender;
    m_PlayerFigure = profile.playerFigure;
    m_PlayerName = profile.playerName;
    m_ServerId = profile.serverId;
    m_PlayerLevel = profile.playerLevel;
    m_PlayerExp = profile.playerExp;
    m_VipLevel = profile.vipLevel;
    m_VipExp = profile.vipExp;
    m_Diamond = profile.diamond;
    m_Coin = profile.coin;
    m_Summon = profile.summon;
    m_Reputation = profile.reputation;
    m_Energy = profile.energy;
    m_EnergyMax = profile.energyMax;
    m_EnergyUpdateTime = profile.energyUpdateTime;
    m_RecruitLevel = profile.recruitLevel;
    m_RecruitExp = profile.recruitExp;
    m_MaxBagCapacity = profile.maxBagCapacity;
    m_CastellanHeroId = profile.castellanHeroId;
    m_SignUp = profile.signUp;
    m_LastSignDate = static_cast<int>(profile.lastSignDate);
    m_ChangeNameTimes = profile.changeNameTimes;
    m_PushEnergyTwelve = profile.pushEnergyTwelve;
    m_PushEnergySixteen = profile.pushEnergySixteen;
    m_PushShop = profile.pushShop;
    m_CreateTime = static_cast<int>(profile.createTime);
    return true;
}

std::vector<int> PlayerInfo::getFightFormation() {
    std::erase_if(m_FightFormation,
                  [](int heroId) { return !DataManager::sharedInstance()->getPlayerHeroById(heroId); });
    return m_FightFormation;
}

// The creation time is not declared as a shifted field, so it is moved separately. A second call
// would add the offset to it again.
void PlayerInfo::adjustTime() {
    shiftServerTimes();
    // A creation time at the end of an `int` would wrap round to the far past.
    setCreateTime(saturated::sum(getCreateTime(), DataManager::sharedInstance()->getAdjustTime()));
}

void PlayerInfo::adjustDate() {
    DataManager* store = DataManager::sharedInstance();
    PlayerInfo* player = store->getPlayerInfo();
    // At full energy the update time stays as it is too.
    if (!player || player->m_Energy >= player->m_EnergyMax) return;

    const int period = gameConstant(KEY_PER_ENERGY_RECOVER_TIME);
    const int now = Util::getCurrentTime();
    // Widened before subtracting, so that two distant times cannot overflow an `int`.
    const std::int64_t elapsed = std::int64_t{now} - player->m_EnergyUpdateTime;
    if (elapsed <= period) return;

    // With a period of 300, 650 seconds elapsed and energy 10 of 50, two points are added and the
    // update time becomes now - 50. The sum is capped in 64 bits before it is narrowed.
    player->m_Energy =
        static_cast<int>(std::min<std::int64_t>(player->m_Energy + elapsed / period, player->m_EnergyMax));
    // What has run of the next period carries over.
    player->m_EnergyUpdateTime = now - static_cast<int>(elapsed % period);
    store->setPlayerInfo(player, false);
}
