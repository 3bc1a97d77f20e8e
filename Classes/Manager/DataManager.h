#pragma once

#include "Manager/BattleType.h"
#include "Manager/SceneIdentifier.h"
#include "Manager/Store/IdMap.h"
#include "Model/Activity/ActivityFwd.h"
#include "Model/Fwd.h"
#include "Prelude.h"

class FriendInfo;

/// Everything that the client knows of the account and the player, in memory. Main thread only.
///
/// A getter gives null, 0 or the empty text for what is absent. Records and lists of them are borrowed: a record that
/// is replaced or removed lives to the end of the frame. Lists are in the order of storing unless they say otherwise.
/// A setter ignores null, except that a parameter named "...OrNull" then removes the entry. With `notify`, a gain over
/// what was stored is announced by a gain notice. The definitions are in Manager/Store/.
class DataManager {
public:
    static DataManager* sharedInstance();

    /// Starts a new session: forgets the player and the chosen server, and keeps the account and the offered servers.
    void reset();
    /// For another server of the same account: as `reset`, but keeps the user id and the complete server list.
    void resetPlayerData();

    // Clock, hosts and session
    /// Takes the server's clock from a reply; 0 changes nothing.
    void setAdjustTime(std::int64_t serverTime);
    /// The device's clock minus the server's, in seconds.
    int getAdjustTime() const;
    int getServerTime() const { return m_serverTime; }
    /// An empty text forgets the host.
    void setCurrentHost(const std::string& url);
    /// The chosen game server, or the account server while none is chosen.
    std::string getCurrentHost() const;
    std::string getLoginHost() const;
    std::string getStatisticHost() const;
    /// Keeps the digest of a session identifier. This and the next three are safe on any thread.
    void setMD5SessionId(const std::string& sessionId);
    void setSessionId(const std::string& digest);
    std::string getMD5SessionId() const;
    std::string getAES_KEY() const { return getMD5SessionId(); }
    int getAES_KEY_SIZE() const { return 32; }
    std::string getAES_IV() const;

    // Account
    void setUserId(int userId);
    int getUserId() const;
    void setUserChannel(int userId, int channelId);
    /// Falls back to the configured channel.
    int getUserChannel(int userId) const;
    void setOpenBind(bool offered);
    bool getOpenBind() const;
    void setOpenCharge(bool open);
    bool isOpenCharge() const;
    /// Keeps the low 32 bits.
    void setThirdPartyId(std::int64_t accountId) { m_thirdPartyId = static_cast<std::int32_t>(accountId); }
    std::int64_t getThirdPartyId() const { return m_thirdPartyId; }
    void setAccessToken(const std::string& token) { m_accessToken = token; }
    std::string getAccessToken() const { return m_accessToken; }
    const IdMap<UserInfo>& getUserInfoDict() const;
    void setUserInfo(UserInfo* record);
    std::vector<UserInfo*> getUserInfoArray() const;
    void clearUserInfo();
    /// The servers on which a user has a player.
    void setUserServerArray(int userId, const std::vector<int>& serverIds);
    std::vector<int> getUserServerVector(int userId) const;
    /// Drops the user's servers whose saved summary is malformed or names no figure.
    void checkUserServer(int userId);

    // Servers
    const IdMap<ServerInfo>& getServerInfos() const;
    void setServerInfo(ServerInfo* record);
    ServerInfo* getServerInfoById(int serverId) const;
    void setServerInfos(const IdMap<ServerInfo>& servers);
    /// The servers on offer, by ascending state.
    std::vector<ServerInfo*> getServerInfoArray() const;
    const IdMap<ServerInfo>& getCompleteServerInfos() const;
    void setCompleteServerInfo(ServerInfo* record);
    ServerInfo* getCompleteServerInfoById(int serverId) const;
    void setCurrentServerInfo(ServerInfo* recordOrNull);
    ServerInfo* getCurrentServerInfo() const;
    void setCurrentServerId(int serverId) { m_currentServerId = serverId; }
    int getCurrentServerId() const { return m_currentServerId; }
    /// Whether the outside payment page is offered.
    void setOpenNuxPay(bool offered) { m_openNuxPay = offered; }
    bool openNuxPay() const { return m_openNuxPay; }
    void setNuxPayUrl(const std::string& url) { m_nuxPayUrl = url; }
    std::string getNuxPayUrl() const { return m_nuxPayUrl; }
    /// Whether the rating prompt is switched off.
    void setCloseJudge(bool closed) { m_closeJudge = closed; }
    bool closeJudge() const { return m_closeJudge; }
    /// The lowest player level for world chat.
    void setChatLevel(int level) { m_chatLevel = level; }
    int getChatLevel() const { return m_chatLevel; }
    void setPerformanceType(int type) { m_performanceType = type; }
    int getPerformanceType() const { return m_performanceType; }

    // Screens and battles
    void setSceneIdentifier(SceneIdentifier screen) { m_sceneIdentifier = screen; }
    SceneIdentifier getSceneIdentifier() const { return m_sceneIdentifier; }
    void setBattleType(BattleType type);
    BattleType getBattleType() const;
    /// Health multipliers: 1 arena, 2 guild campaign, 3 team campaign, 4 expedition, 5 guild league. These are the
    /// store's only virtual operations, in this order.
    virtual float getHpZoom1() const { return m_hpZoom1; }
    virtual void setHpZoom1(float factor) { m_hpZoom1 = factor; }
    virtual float getHpZoom2() const { return m_hpZoom2; }
    virtual void setHpZoom2(float factor) { m_hpZoom2 = factor; }
    virtual float getHpZoom3() const { return m_hpZoom3; }
    virtual void setHpZoom3(float factor) { m_hpZoom3 = factor; }
    virtual float getHpZoom4() const { return m_hpZoom4; }
    virtual void setHpZoom4(float factor) { m_hpZoom4 = factor; }
    virtual float getHpZoom5() const { return m_hpZoom5; }
    virtual void setHpZoom5(float factor) { m_hpZoom5 = factor; }
    void setMainMenuOpen(bool open);
    bool IsMainMenuOpen() const;
    void setFromDailyTask(bool jumped);
    /// Reading the flag clears it.
    bool getFromDailyTask();
    void setCityUpdateTime(int time);
    int getCityUpdateTime() const;
    void setCityNeedUpdate(bool needed) { m_cityNeedUpdate = needed; }
    bool getCityNeedUpdate() const { return m_cityNeedUpdate; }
    using CityPlayer = OrderedMap<std::string, std::string>;
    void addCityOtherPlayer(const CityPlayer& player);
    std::vector<CityPlayer> getCityOtherPlayer() const;
    void clearCityOtherPlayer();

    // The player
    /// Also handles a rise in level or VIP level, tells the widgets and saves the summary for the server list.
    void setPlayerInfo(PlayerInfo* info, bool notify);
    PlayerInfo* getPlayerInfo() const;
    int getLevelLimit() const;
    void setPlayerRecord(PlayerRecord* record);
    PlayerRecord* getPlayerRecord() const;
    void setPlayerGuide(PlayerGuide* record);
    PlayerGuide* getPlayerGuide() const;
    void setPlayerJudge(PlayerJudge* record);
    PlayerJudge* getPlayerJudge() const;
    const IdMap<PlayerTipsInfo>& getPlayerTips() const;
    void setPlayerTipsInfo(PlayerTipsInfo* record);
    PlayerTipsInfo* getPlayerTipsById(int id) const;
    std::vector<PlayerTipsInfo*> getPlayerTipsInfoArray() const;
    void clearPlayerTips();
    const IdMap<PlayerShopRecord>& getPlayerShopRecordDict() const;
    void setPlayerShopRecord(PlayerShopRecord* record);
    /// Applies the daily reset first.
    PlayerShopRecord* getPlayerShopRecordById(int shopGoodsId) const;
    std::vector<PlayerShopRecord*> getPlayerShopRecordArray() const;

    // Heroes
    const IdMap<PlayerHero>& getPlayerHeroInfos() const;
    void setPlayerHero(PlayerHero* record);
    PlayerHero* getPlayerHeroById(int heroId) const;
    void removePlayerHeroById(int heroId);
    std::vector<PlayerHero*> getPlayerHeroArray() const;
    int getPlayerHeroCount() const;
    /// Display order: the castellan, the formation, then the rest.
    std::vector<PlayerHero*> getPlayerHeroSortArray() const;
    /// The castellan, then the fight formation in battle order.
    std::vector<PlayerHero*> getPlayerHeroBattleArray() const;
    /// The heroes of level 20 or more.
    std::vector<PlayerHero*> getExpeditionHeroArray() const;
    /// Those by descending level, star and battle power.
    std::vector<PlayerHero*> getPlayerHeroSortLevelArray() const;
    /// The heroes who are free for a trip, in display order.
    std::vector<PlayerHero*> getPlayerHeroExplorationArray() const;
    std::set<int> getPlayerHeroMonsterIdSet() const;
    std::set<int> getPlayerHeroModelIdSet() const;
    /// Every kind of hero ever owned, ascending.
    std::vector<int> getAllHeroIds() const;
    const IdMap<PlayerHeroDisband>& getPlayerHeroDisbandInfos() const;
    void setPlayerHeroDisband(PlayerHeroDisband* record);
    void setPlayerDestiny(PlayerDestiny* record);
    PlayerDestiny* getPlayerDestiny() const;

    // Recruiting
    const IdMap<PlayerRecruit>& getPlayerRecruitInfos() const;
    void setPlayerRecruit(PlayerRecruit* record);
    PlayerRecruit* getPlayerRecruitById(int id) const;
    void removePlayerRecruitById(int id);
    int getPlayerRecruitCount() const;
    /// Oldest first.
    std::vector<PlayerRecruit*> getPlayerRecruitArray() const;
    /// The summon points returned for a disbanded hero.
    int getRecruitDisbandFeedback(int grade) const;
    /// Fixed tables by recruit level.
    const std::map<int, int>& getRecruitExpInfos() const;
    const std::map<int, int>& getRecruitMaxInfos() const;

    // Mounts
    const IdMap<PlayerMounts>& getPlayerMountsInfos() const;
    void setPlayerMounts(PlayerMounts* record);
    PlayerMounts* getPlayerMounts(int mountsId) const;
    /// Recomputes the bonuses from the mounts that the player owns.
    void updateMountsEnhance();
    /// Enhance type (an occupation, or 5 for the castellan) to attribute type to bonus.
    std::map<int, std::map<int, int>> getMountsEnhance() const;

    // Equipment
    void setPlayerEquipment(PlayerEquipment* equipment, bool notify);
    const IdMap<PlayerEquipment>& getPlayerEquipmentInfos() const;
    PlayerEquipment* getPlayerEquipmentById(int id) const;
    void removePlayerEquipmentById(int id);
    std::vector<PlayerEquipment*> getAllPlayerEquipmentArray() const;
    void clearPlayerEquipment();
    /// The pieces that no hero wears.
    std::vector<PlayerEquipment*> getPlayerEquipmentArray() const;
    /// Those with the highest grade first.
    std::vector<PlayerEquipment*> getPlayerEquipmentSort1Array() const;
    /// Those with the lowest grade first.
    std::vector<PlayerEquipment*> getPlayerEquipmentSort2Array() const;

    // Items
    /// A count of 0 removes the item.
    void setPlayerItem(PlayerItem* item);
    /// Also drops a used-up item's bag entries and wakes the tutorial steps that wait for the item.
    void updatePlayerItem(PlayerItem* item, bool notify);
    /// As `setPlayerItem`, with a gain shown on a panel.
    void updateDungeonPlayerItem(PlayerItem* item, bool notify);
    const IdMap<PlayerItem>& getPlayerItemInfos() const;
    PlayerItem* getPlayerItemById(int itemId) const;
    void removePlayerItemById(int itemId);
    std::vector<PlayerItem*> getPlayerItemArray() const;
    void clearPlayerItem();

    // The bag
    /// An empty entry removes its slot.
    void setPlayerBagItem(PlayerBagItem* entry);
    const IdMap<PlayerBagItem>& getPlayerBagItemInfos() const;
    PlayerBagItem* getPlayerBagItemById(int slotId) const;
    void removePlayerBagItemById(int slotId);
    void clearPlayerBagItem();
    int getPlayerBagItemCount() const;
    void removePlayerBagItemByItemId(int itemId);
    /// The bag as shown. This drops the entries that are no longer backed by an item or an unworn piece.
    std::vector<PlayerBagItem*> getPlayerBagItemArray();
    /// Sorts in place: equipment by quality, then items by descending sort order.
    std::vector<PlayerBagItem*>& getPlayerBagItemSortArray(std::vector<PlayerBagItem*>& entries) const;
    std::vector<PlayerBagItem*> getPlayerBagItemSortArray();
    std::vector<PlayerBagItem*> getPlayerBagItemSortEquipmentArray();
    std::vector<PlayerBagItem*> getPlayerBagItemSortItemArray();
    /// The fate stones, sorted.
    std::vector<PlayerBagItem*> getPlayerItemFateArray();
    /// The free slots.
    int getPlayerBagLeft() const;
    /// True at most once in 600 s; the caller then downloads the bag.
    bool isNeedBagUpdate();

    // Missions
    void setPlayerMission(PlayerMission* mission);
    /// For a battle just won: also notes the grade and the chapter that it opens.
    void updatePlayerMission(PlayerMission* mission);
    const IdMap<PlayerMission>& getPlayerMissionInfos() const;
    PlayerMission* getPlayerMissionById(int missionId) const;
    std::vector<PlayerMission*> getPlayerMissionArray() const;
    /// The chapter on which the mission map opens.
    int getCurTopMissionId() const;
    /// The grade just opened, or 0.
    int getNewMissionGrade() const;
    void resetNewMissionGrade();
    /// The chapter just opened, or 0.
    int getNewTopMission() const;
    void resetNewTopMission();
    /// Adds an opened star chest.
    void setPlayerMissionChest(PlayerMissionChest* chest);
    std::vector<PlayerMissionChest*> getPlayerMissionChestArray() const;
    PlayerMissionChest* getPlayerMissionChestByIdAndGrade(int topMissionId, int grade) const;

    // Dungeons
    const IdMap<PlayerDungeon>& getPlayerDungeonInfos() const;
    void setPlayerDungeon(PlayerDungeon* record);
    PlayerDungeon* getPlayerDungeonById(int dungeonId) const;
    std::vector<PlayerDungeon*> getPlayerDungeonArray() const;
    void setPlayerDungeonChest(PlayerDungeonChest* record);
    /// Applies the daily reset first.
    PlayerDungeonChest* getPlayerDungeonChest() const;

    // Expedition
    const IdMap<PlayerExpedition>& getPlayerExpeditionDict() const;
    void setPlayerExpedition(PlayerExpedition* record);
    PlayerExpedition* getPlayerExpeditionById(int expeditionId) const;
    std::vector<PlayerExpedition*> getPlayerExpeditionArray() const;
    const IdMap<PlayerExpeditionHero>& getPlayerExpeditionHeroDict() const;
    void setPlayerExpeditionHero(PlayerExpeditionHero* record);
    PlayerExpeditionHero* getPlayerExpeditionHeroById(int heroId) const;
    std::vector<PlayerExpeditionHero*> getPlayerExpeditionHeroArray() const;
    void setPlayerExpeditionInfo(PlayerExpeditionInfo* record);
    PlayerExpeditionInfo* getPlayerExpeditionInfo() const;
    void setPlayerExpenditionShop(PlayerExpeditionShop* record);
    PlayerExpeditionShop* getPlayerExpenditionShop() const;
    /// The expedition formation: position to hero id.
    std::map<int, int> getCurrentHeroArray() const;
    /// The health percentage left to the opponent at a position, or 0.
    int getBloodPecent(const PlayerExpedition* expedition, int position) const;

    // Arena and campaigns
    void setPlayerCompaign(PlayerCompaign* record);
    /// Applies the daily reset first.
    PlayerCompaign* getPlayerCompaign() const;
    void setPlayerCompaignShop(PlayerCompaignShop* record);
    PlayerCompaignShop* getPlayerCompaignShop() const;
    void setCompaignRank(int rank);
    int getCompaignRank() const;
    void setCompaignOpponentId(int playerId);
    int getCompaignOpponentId() const;
    void setPlayerCompaignLogId(int logId);
    int getPlayerCompaignLogId() const;
    void setPlayerGuildCompaign(PlayerGuildCompaign* record);
    /// Applies the daily reset first.
    PlayerGuildCompaign* getPlayerGuildCompaign() const;
    void setPlayerGuildCompaignShop(PlayerGuildCompaignShop* record);
    PlayerGuildCompaignShop* getPlayerGuildCompaignShop() const;
    void setPlayerTeamCompaign(PlayerTeamCompaign* record, bool notify);
    PlayerTeamCompaign* getPlayerTeamCompaign() const;

    // Manor and fort
    void setPlayerManorBuild(PlayerManorBuild* record);
    PlayerManorBuild* getPlayerManorBuild() const;
    void setPlayerManorSkill(PlayerManorSkill* record);
    PlayerManorSkill* getPlayerManorSkill() const;
    void setPlayerMarket(PlayerMarket* record);
    PlayerMarket* getPlayerMarket() const;
    const IdMap<PlayerManorHero>& getPlayerManorHeros() const;
    void setPlayerManorHero(PlayerManorHero* record);
    PlayerManorHero* getPlayerManorHeroById(int manorHeroId) const;
    std::vector<PlayerManorHero*> getPlayerManorHeroArray() const;
    const IdMap<PlayerExploration>& getPlayerExplorationDict() const;
    void setPlayerExploration(PlayerExploration* record);
    PlayerExploration* getPlayerExplorationById(int id) const;
    std::vector<PlayerExploration*> getPlayerExplorationArray() const;

    // Tasks and rewards
    void setPlayerTask(PlayerTask* record);
    PlayerTask* getPlayerTask() const;
    /// Also tells the widgets and the tutorial.
    void updatePlayerTask(PlayerTask* task);
    const IdMap<PlayerDailyTask>& getPlayerDailyTaskInfos() const;
    void setPlayerDailyTask(PlayerDailyTask* record);
    PlayerDailyTask* getPlayerDailyTaskById(int dailyTaskId) const;
    std::vector<PlayerDailyTask*> getPlayerDailyTaskArray() const;
    const IdMap<PlayerMainTask>& getPlayerMainTaskDict() const;
    void setPlayerMainTask(PlayerMainTask* record);
    PlayerMainTask* getPlayerMainTask(int mainTaskId) const;
    std::vector<PlayerMainTask*> getPlayerMainTaskArray() const;
    bool hasMainTaskReward() const;
    /// The task to show of each of the six task types.
    std::vector<MainTaskInfo*> getCurrentTaskArray() const;
    const IdMap<PlayerSignReward>& getPlayerSignRewards() const;
    void setPlayerSignReward(PlayerSignReward* record);
    PlayerSignReward* getPlayerSignRewardById(int rewardId) const;
    std::vector<PlayerSignReward*> getPlayerSignRewardArray() const;
    std::vector<PlayerSignReward*> getPlayerUnSignedRewardArray() const;
    std::vector<PlayerSignReward*> getPlayerSignedRewardArray() const;
    const IdMap<PlayerLevelReward>& getPlayerLevelRewards() const;
    void setPlayerLevelReward(PlayerLevelReward* record);
    PlayerLevelReward* getPlayerLevelRewardById(int levelId) const;
    std::vector<PlayerLevelReward*> getPlayerLevelRewardArray() const;
    std::vector<PlayerLevelReward*> getPlayerUnSignedLevelRewardArray() const;
    std::vector<PlayerLevelReward*> getPlayerSignedLevelRewardArray() const;

    // Friends and mail
    /// Files the friendship under the other player's id.
    void setPlayerFriend(PlayerFriend* friendship);
    const IdMap<PlayerFriend>& getPlayerFriendInfos() const;
    PlayerFriend* getPlayerFriendById(int playerId) const;
    void removeFriend(int playerId);
    std::vector<PlayerFriend*> getPlayerFriendArray() const;
    void clearPlayerFriend();
    void setPlayerFriendEnergy(PlayerFriendEnergy* record);
    PlayerFriendEnergy* getPlayerFriendEnergy() const;
    /// Gifts of energy that are waiting.
    void setFriendEnergy(int count);
    int getFriendEnergy() const;
    /// Friend requests that are waiting.
    void setFriendRequire(int count);
    int getFriendRequire() const;
    void setUnreadMessage(int count);
    int getUnreadMessage() const;

    // Guild
    void setGuildInfo(GuildInfo* recordOrNull);
    GuildInfo* getGuildInfo() const;
    void setPlayerGuildInfo(PlayerGuildInfo* membershipOrNull, bool notify);
    PlayerGuildInfo* getPlayerGuildInfo() const;
    void setPlayerGuildBuild(PlayerGuildBuild* recordOrNull);
    PlayerGuildBuild* getPlayerGuildBuild() const;
    /// Forgets the guild, the player's membership and building, and the members.
    void clearGuildInfo();
    void setGuildInfoRefreshTime(int time) { m_guildInfoRefreshTime = time; }
    int getGuildInfoRefreshTime() const { return m_guildInfoRefreshTime; }

    // Guild members, which outlive both resets
    void addGuildMemberInfo(PlayerGuildInfo* member);
    std::vector<PlayerGuildInfo*> getGuildMemberVector() const;
    void setGuildMemberVector(const std::vector<PlayerGuildInfo*>& members);
    int getGuildMemberCount() const;
    bool isGuildMember(int playerId) const;
    PlayerGuildInfo* getGuildPlayerGuildInfo(int playerId) const;
    void updateGuildMemberPost(int playerId, int post);
    void removeGuildMember(int playerId);
    /// By descending post, then level; a member whose level is unknown comes last within the post.
    void guildSort();
    /// Forgets the members but keeps their player records and buildings.
    void clearGuildMemberOnly();
    /// Forgets all three.
    void clearGuildMember();
    void addGuildPlayerInfo(PlayerInfo* player);
    PlayerInfo* getGuildPlayerInfo(int playerId) const;
    void addGuildBuildInfo(PlayerGuildBuild* build);
    PlayerGuildBuild* getGuildBuildInfo(int playerId) const;
    void setGuildFriendInfo(FriendInfo* info);
    FriendInfo* getGuildFriendInfo(int playerId) const;
    void setGuildBattlePower(int playerId, int power);
    int getGuildBattlePower(int playerId) const;
    /// Notes a member's name for a kill slot of the boss battle; an unknown player changes nothing.
    void setGuildKill(int slot, int playerId);
    std::string getGuildKillName(int slot) const;

    // Guild dungeon
    void setGuildDungeonSetting(GuildDungeonSetting* recordOrNull);
    GuildDungeonSetting* getGuildDungeonSetting() const;
    const IdMap<GuildPlayerDkp>& getGuildPlayerDkpDict() const;
    void setGuildPlayerDkp(GuildPlayerDkp* record);
    GuildPlayerDkp* getGuildPlayerDkp(int topDungeonId) const;
    const IdMap<PlayerGuildDungeonRecord>& getPlayerGuildRecordDict() const;
    void setPlayerGuildRecord(PlayerGuildDungeonRecord* record);
    void clearGuildRecord();
    /// One dungeon's records by boss id; those of an unknown boss are included.
    OrderedMap<int, std::vector<PlayerGuildDungeonRecord*>> getPlayerGuildRecordDictionay(int topDungeonId) const;

    // Guild league
    void setGuildLeagueArrange(GuildLeagueArrange* record);
    GuildLeagueArrange* getGuildLeagueArrange() const;
    void setGuildLeagueDefender(GuildLeagueDefender* record);
    GuildLeagueDefender* getGuildLeagueDefender() const;
    void setGuildLeagueStatus(GuildLeagueStatus* record);
    GuildLeagueStatus* getGuildLeagueStatus() const;
    void setPlayerGuildLeagueInfo(PlayerGuildLeagueInfo* record);
    PlayerGuildLeagueInfo* getPlayerGuildLeagueInfo() const;
    void setPlayerGuildLeagueShop(PlayerGuildLeagueShop* record);
    PlayerGuildLeagueShop* getPlayerGuildLeagueShop() const;
    void setGuildLeagueUrl(const std::string& url) { m_guildLeagueUrl = url; }
    std::string getGuildLeagueUrl() const { return m_guildLeagueUrl; }
    void setGuildLeagueSocketUrl(const std::string& host) { m_guildLeagueSocketUrl = host; }
    std::string getGuildLeagueSocketUrl() const { return m_guildLeagueSocketUrl; }
    void setGuildLeagueSocketPort(const std::string& port) { m_guildLeagueSocketPort = port; }
    std::string getGuildLeagueSocketPort() const { return m_guildLeagueSocketPort; }
    void setGuildLeagueLogId(std::uint32_t logId) { m_guildLeagueLogId = logId; }
    std::uint32_t getGuildLeagueLogId() const { return m_guildLeagueLogId; }
    /// A random key that stays the same until it is reset, so that the server can tell a repeated request.
    std::string getGuildLeagueActionKey();
    void resetGuildLeagueActionKey() { m_guildLeagueActionKey.clear(); }
    void setGuildLeagueTarget(int serverId, int guildId, int playerId) {
        m_leagueTarget = {serverId, guildId, playerId};
    }
    int getGuildLeagueTargetServerId() const { return m_leagueTarget.serverId; }
    int getGuildLeagueTargetGuildId() const { return m_leagueTarget.guildId; }
    int getGuildLeagueTargetPlayerId() const { return m_leagueTarget.playerId; }

    // Event definitions
    void setActivityRecharge(ActivityRechargeParams* recordOrNull);
    ActivityRechargeParams* getActivityRecharge() const;
    void setActivityPlan(ActivityPlanParams* recordOrNull);
    ActivityPlanParams* getActivityPlan() const;
    void setActivityDungeon(ActivityDungeonParams* recordOrNull);
    ActivityDungeonParams* getActivityDungeon() const;
    void setActivityYueka(ActivityYuekaParams* recordOrNull);
    ActivityYuekaParams* getActivityYueka() const;
    void setActivityDungeon2(ActivityDungeon2Params* recordOrNull);
    ActivityDungeon2Params* getActivityDungeon2() const;
    void setActivityCumulate(ActivityCumulateParams* recordOrNull);
    ActivityCumulateParams* getActivityCumulateParams() const;
    void setActivityRebate(ActivityRebateParams* recordOrNull);
    ActivityRebateParams* getActivityRebateParams() const;
    void setActivityRechargeReward(ActivityRechargeRewardParams* recordOrNull);
    ActivityRechargeRewardParams* getActivityRechargeRewardParams() const;
    void setActivityLuckyTable(ActivityLuckyTableParams* recordOrNull);
    ActivityLuckyTableParams* getActivityLuckyTableParams() const;
    void setActivityExchange(ActivityExchangeParams* recordOrNull);
    ActivityExchangeParams* getActivityExchangeParams() const;
    void setActivityRankCompaign(ActivityRankCompaignParams* recordOrNull);
    ActivityRankCompaignParams* getActivityRankCompaignParams() const;
    void setActivityRankBattlePower(ActivityRankBattlePowerParams* recordOrNull);
    ActivityRankBattlePowerParams* getActivityRankBattlePowerParams() const;
    void setActivityInitial(ActivityInitialParams* recordOrNull);
    ActivityInitialParams* getActivityInitialParams() const;
    void setActivitySpecialParams(ActivitySpecialParams* recordOrNull);
    ActivitySpecialParams* getActivitySpecialParams() const;
    void setSevenDayParams(SevenDayParams* recordOrNull);
    SevenDayParams* getSevenDayParams() const;

    // The player's progress in events
    void setPlayerActivityRecharge(PlayerActivityRecharge* record);
    PlayerActivityRecharge* getPlayerActivityRecharge() const;
    void setPlayerActivityPlan(PlayerActivityPlan* record);
    PlayerActivityPlan* getPlayerActivityPlan() const;
    void setPlayerActivityYueka(PlayerActivityYueka* record);
    PlayerActivityYueka* getPlayerActivityYueka() const;
    void setPlayerActivityInitial(PlayerActivityInitial* record);
    PlayerActivityInitial* getPlayerActivityInitial() const;
    void setPlayerActivityRechargeReward(PlayerActivityRechargeReward* recordOrNull);
    PlayerActivityRechargeReward* getPlayerActivityRechargeReward() const;
    void setPlayerActivityLuckyTable(PlayerActivityLuckyTable* recordOrNull);
    PlayerActivityLuckyTable* getPlayerActivityLuckyTable() const;
    void setPlayerActivitySale(PlayerActivitySale* recordOrNull);
    PlayerActivitySale* getPlayerActivitySale() const;
    const IdMap<PlayerActivityDungeon>& getPlayerActivityDungeonInfos() const;
    void setPlayerActivityDungeon(PlayerActivityDungeon* record);
    PlayerActivityDungeon* getPlayerActivityDungeonByDungeonId(int dungeonId) const;
    const IdMap<SevenDayRecord>& getSevenDayRecords() const;
    void setSevenDayRecord(SevenDayRecord* record);
    SevenDayRecord* getSevenDayRecord(int signDay) const;
    std::vector<SevenDayRecord*> getSevenDayRecordArray() const;
    const IdMap<PlayerActivityCumulate>& getPlayerActivityCumulateDict() const;
    void setPlayerActivityCumulate(PlayerActivityCumulate* record);
    PlayerActivityCumulate* getPlayerActivityCumulate(int cumulateId) const;
    const IdMap<PlayerActivityRebate>& getPlayerActivityRebateDict() const;
    void setPlayerActivityRebate(PlayerActivityRebate* record);
    std::vector<PlayerActivityRebate*> getPlayerActivityRebateArray() const;
    void clearPlayerActivityRebate();
    void setPlayerActivityRebateCount(int count);
    int getPlayerActivityRebateCount() const;
    const IdMap<PlayerActivityExchange>& getPlayerActivityExchangeDict() const;
    void setPlayerActivityExchange(PlayerActivityExchange* record);
    PlayerActivityExchange* getPlayerActivityExchange(int exchangeType) const;

private:
    struct Session;
    struct Lasting;
    struct LeagueTarget {
        int serverId = 0;
        int guildId = 0;
        int playerId = 0;
    };
    static constexpr float kDefaultHpZoom = 4.0f;

    DataManager();
    ~DataManager();

    std::unique_ptr<Session> m_session;  ///< replaced by a reset; all other members survive it
    std::unique_ptr<Lasting> m_lasting;
    int m_serverTime = 0;
    std::string m_sessionDigest;
    std::int32_t m_thirdPartyId = -1;
    std::string m_accessToken;
    int m_currentServerId = 0;
    bool m_openNuxPay = false;
    std::string m_nuxPayUrl;
    bool m_closeJudge = false;
    int m_chatLevel = 10;
    int m_performanceType = 1;
    SceneIdentifier m_sceneIdentifier = SceneIdentifier::current;
    float m_hpZoom1 = kDefaultHpZoom;
    float m_hpZoom2 = kDefaultHpZoom;
    float m_hpZoom3 = kDefaultHpZoom;
    float m_hpZoom4 = kDefaultHpZoom;
    float m_hpZoom5 = kDefaultHpZoom;
    bool m_cityNeedUpdate = false;
    int m_guildInfoRefreshTime = 0;
    std::string m_guildLeagueUrl;
    std::string m_guildLeagueSocketUrl;
    std::string m_guildLeagueSocketPort;
    std::uint32_t m_guildLeagueLogId = 0;
    std::string m_guildLeagueActionKey;
    LeagueTarget m_leagueTarget;
};

/// Whether member `a` ranks before `b`: by post, then by level. False when a member or a level is missing.
bool guildMemberCompare(const PlayerGuildInfo* a, const PlayerGuildInfo* b);
