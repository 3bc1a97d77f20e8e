/*
 * Holds the state behind DataManager in two structs: a reset swaps Session for a new one and
 * leaves Lasting alone. Single records sit in slots and collections mostly in an IdMap, and the
 * kind of slot decides what a setter does with null: Slot ignores it, NullableSlot is emptied by
 * it. A new field returns to its initial value at a reset just by standing in Session, so the
 * struct must be chosen by how long the value should live.
 */
#pragma once

// The containers behind DataManager, for its own source files only.

#include "Manager/DataManager.h"
#include "Manager/NewItemLogManager.h"
#include "Manager/Store/Slot.h"
#include "Util/RecordLists.h"
#include "Util/Saturated.h"

/// What belongs to one player on one server, and goes with a reset.
struct DataManager::Session {
    // Local clock minus server clock: local 1000 and server 940 give 60. A server time of 0 is
    // ignored and leaves the last difference.
    int adjustTime = 0;
    // While this is empty, getCurrentHost answers with the login host.
    std::string currentHost;

    // Starts at 0 again in a new Session, so resetPlayerData saves it first and sets it
    // afterwards.
    int userId = 0;
    // Channel by user id. A user without an entry gets the channel from PreferenceManager.
    OrderedMap<int, int> userChannels;
    bool openBind = false;
    bool openCharge = false;

    // reset copies this map into the new Session, so the server list is still there after a
    // log-out or a change of player.
    IdMap<ServerInfo> servers;
    // Kept by resetPlayerData but dropped by a plain reset.
    IdMap<ServerInfo> completeServers;
    NullableSlot<ServerInfo> currentServerInfo;

    BattleType battleType = BattleType::none;
    bool mainMenuOpen = true;
    // Cleared by reading: getFromDailyTask hands the value out once.
    bool fromDailyTask = false;
    int cityUpdateTime = 0;

    Slot<PlayerInfo> playerInfo;
    Slot<PlayerRecord> playerRecord;
    Slot<PlayerGuide> playerGuide;
    Slot<PlayerJudge> playerJudge;
    IdMap<PlayerTipsInfo> tips;
    IdMap<PlayerShopRecord> shopRecords;

    IdMap<PlayerHero> heroes;
    IdMap<PlayerHeroDisband> disbandedHeroes;
    Slot<PlayerDestiny> playerDestiny;

    IdMap<PlayerRecruit> recruits;

    IdMap<PlayerMounts> mounts;

    IdMap<PlayerEquipment> equipment;

    IdMap<PlayerItem> items;

    IdMap<PlayerBagItem> bag;
    int bagRefreshTime = 0;

    IdMap<PlayerMission> missions;
    std::pair<int, int> furthestMission;  ///< chapter and sort order, at grade 1
    int newMissionGrade = 0;
    int newTopMission = 0;
    // A plain list without keys, so storing a chest adds to it and replaces nothing.
    std::vector<Ref<PlayerMissionChest>> missionChests;

    IdMap<PlayerDungeon> dungeons;
    Slot<PlayerDungeonChest> playerDungeonChest;

    IdMap<PlayerExpedition> expeditions;
    IdMap<PlayerExpeditionHero> expeditionHeroes;
    Slot<PlayerExpeditionInfo> playerExpeditionInfo;
    Slot<PlayerExpeditionShop> playerExpenditionShop;

    Slot<PlayerCompaign> playerCompaign;
    Slot<PlayerCompaignShop> playerCompaignShop;
    int compaignRank = 0;
    int compaignOpponentId = 0;
    int playerCompaignLogId = 0;
    Slot<PlayerGuildCompaign> playerGuildCompaign;
    Slot<PlayerGuildCompaignShop> playerGuildCompaignShop;
    Slot<PlayerTeamCompaign> playerTeamCompaign;

    Slot<PlayerManorBuild> playerManorBuild;
    Slot<PlayerManorSkill> playerManorSkill;
    Slot<PlayerMarket> playerMarket;
    IdMap<PlayerManorHero> manorHeroes;
    IdMap<PlayerExploration> explorations;

    Slot<PlayerTask> playerTask;
    IdMap<PlayerDailyTask> dailyTasks;
    IdMap<PlayerMainTask> mainTasks;
    IdMap<PlayerSignReward> signRewards;
    IdMap<PlayerLevelReward> levelRewards;

    IdMap<PlayerFriend> friends;
    Slot<PlayerFriendEnergy> playerFriendEnergy;
    int friendEnergy = 0;
    int friendRequire = 0;
    // The setter raises negative counts to 0.
    int unreadMessages = 0;

    // Null is a state of its own for these three: it empties the slot, where a Slot would keep the
    // old record.
    NullableSlot<GuildInfo> guildInfo;
    NullableSlot<PlayerGuildInfo> playerGuildInfo;
    NullableSlot<PlayerGuildBuild> playerGuildBuild;

    NullableSlot<GuildDungeonSetting> guildDungeonSetting;
    IdMap<GuildPlayerDkp> guildDkp;
    IdMap<PlayerGuildDungeonRecord> guildRecords;

    Slot<GuildLeagueArrange> guildLeagueArrange;
    Slot<GuildLeagueDefender> guildLeagueDefender;
    Slot<GuildLeagueStatus> guildLeagueStatus;
    Slot<PlayerGuildLeagueInfo> playerGuildLeagueInfo;
    Slot<PlayerGuildLeagueShop> playerGuildLeagueShop;

    // Event definitions can be withdrawn by handing null, apart from the player's progress further
    // down.
    NullableSlot<ActivityRechargeParams> activityRecharge;
    NullableSlot<ActivityPlanParams> activityPlan;
    NullableSlot<ActivityDungeonParams> activityDungeon;
    NullableSlot<ActivityYuekaParams> activityYueka;
    NullableSlot<ActivityDungeon2Params> activityDungeon2;
    NullableSlot<ActivityCumulateParams> activityCumulate;
    NullableSlot<ActivityRebateParams> activityRebate;
    NullableSlot<ActivityRechargeRewardParams> activityRechargeReward;
    NullableSlot<ActivityLuckyTableParams> activityLuckyTable;
    NullableSlot<ActivityExchangeParams> activityExchange;
    NullableSlot<ActivityRankCompaignParams> activityRankCompaign;
    NullableSlot<ActivityRankBattlePowerParams> activityRankBattlePower;
    NullableSlot<ActivityInitialParams> activityInitial;
    NullableSlot<ActivitySpecialParams> activitySpecialParams;
    NullableSlot<SevenDayParams> sevenDayParams;

    // These four keep their record when handed null; the three after them are emptied by it.
    Slot<PlayerActivityRecharge> playerActivityRecharge;
    Slot<PlayerActivityPlan> playerActivityPlan;
    Slot<PlayerActivityYueka> playerActivityYueka;
    Slot<PlayerActivityInitial> playerActivityInitial;
    NullableSlot<PlayerActivityRechargeReward> playerActivityRechargeReward;
    NullableSlot<PlayerActivityLuckyTable> playerActivityLuckyTable;
    NullableSlot<PlayerActivitySale> playerActivitySale;
    IdMap<PlayerActivityDungeon> eventDungeons;
    IdMap<SevenDayRecord> sevenDayRecords;
    IdMap<PlayerActivityCumulate> cumulateSteps;
    IdMap<PlayerActivityRebate> rebates;
    int playerActivityRebateCount = 0;
    IdMap<PlayerActivityExchange> exchangeRows;
};

/// The collections that outlive a reset.
struct DataManager::Lasting {
    IdMap<UserInfo> users;
    // Server ids by user id. checkUserServer strikes out those whose saved player summary is
    // unreadable.
    OrderedMap<int, std::vector<int>> userServers;
    std::vector<CityPlayer> cityOtherPlayers;
    std::map<int, std::map<int, int>> mountBonuses;

    std::vector<Ref<PlayerGuildInfo>> guildMembers;
    IdMap<PlayerInfo> guildPlayers;
    IdMap<PlayerGuildBuild> guildBuilds;
    IdMap<FriendInfo> guildFriends;
    OrderedMap<int, int> guildBattlePowers;
    OrderedMap<int, std::string> guildKillNames;
};

/// Queues a gain notice when an amount has grown.
inline void announceGain(NEW_ITEM_TYPE type, int before, int after, int id = 0) {
    // Strictly greater, so a loss or an equal amount queues nothing: 5 to 8 announces 3, 8 to 5
    // nothing. With a negative start the plain subtraction could leave the range of int, hence
    // saturated::difference.
    if (after > before) NewItemLogManager::sharedInstance()->addLog(type, id, saturated::difference(after, before));
}
