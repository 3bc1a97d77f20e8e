#pragma once

#include "Prelude.h"
#include "Web/ApiParameter.h"
#include "Web/WebCallbacks.h"

/// Every call of the game's HTTP API. A call returns at once, and one of its callbacks runs in a later frame:
///
///     WebApi::getChest(chapter, grade, {this, &MissionChestLayer::getChestSuccessed, &MissionChestLayer::apiFailed});
///
/// The definitions in Web/Api/ give each call's path, host and transport, and say where no spinner is shown.
class WebApi {
public:
    WebApi() = delete;

    /// Host, path and "?"; with parameters also their query and the app version, encrypted unless one of them is
    /// "notEncrypted".
    static std::string makeUrl(const std::string& path, const ApiParameters& parameters, const std::string& host);
    /// The encrypted body of a POST, which carries no version.
    static std::string makePostData(const ApiParameters& parameters);

    // ---- Accounts and the way into the game ----

    /// The account login after the platform's; `extras` are the further fields of the platform's answer.
    static void thirdPartyLogin(const std::string& accessToken, int type,
                                const std::map<std::string, std::string>& extras, const WebCallbacks& callbacks);
    /// Takes the typed password and sends its digest.
    static void login(const std::string& loginName, const std::string& password, const WebCallbacks& callbacks);
    /// Login by device; `password` is a digest already.
    static void quickLogin(const std::string& loginName, const std::string& password, int channelId, int type,
                           const WebCallbacks& callbacks);
    /// Takes the typed password and sends its digest.
    static void registerAccount(const std::string& loginName, const std::string& password, int channelId, int type,
                                const WebCallbacks& callbacks);
    /// Starts the game on the chosen server; the reply carries the whole player state.
    static void start(int userId, int serverId, int channelId, const std::string& deviceToken,
                      const WebCallbacks& callbacks);
    /// Claims the reward of the level-up dialog.
    static void levelUpReward(const WebCallbacks& callbacks);
    /// Binds account `id` to the platform account `userId`. Query and reply travel in clear.
    static void bindUser(int id, const WebCallbacks& callbacks);
    /// The server list and the start-up switches. Query and reply travel in clear.
    static void getServerList(const WebCallbacks& callbacks);

    // ---- Statistics ----

    static void levelStatistic(const std::string& userId, const std::string& appId, const std::string& imei,
                               const std::string& channel, const std::string& gateway, int level, long timestamp,
                               const WebCallbacks& callbacks);
    static void logoutStatistic(const std::string& userId, const std::string& appId, const std::string& imei,
                                const std::string& channel, const std::string& gateway, int elapse, long timestamp,
                                const WebCallbacks& callbacks);
    static void loginStatistic(const std::string& userId, const std::string& appId, const std::string& imei,
                               const std::string& channel, const std::string& gateway, long timestamp,
                               const WebCallbacks& callbacks);
    static void createRoleStatistic(const std::string& userId, const std::string& appId, const std::string& imei,
                                    const std::string& channel, const std::string& gateway, long timestamp,
                                    const WebCallbacks& callbacks);
    static void activeStatistic(const std::string& userId, const std::string& appId, const std::string& imei,
                                const std::string& channel, const std::string& gateway, long timestamp,
                                const WebCallbacks& callbacks);
    static void loadingStatistic(const std::string& appId, const std::string& imei, const std::string& channel,
                                 const WebCallbacks& callbacks);

    // ---- The player and the hub ----

    static void randName(int gender, const WebCallbacks& callbacks);
    static void setCastellanInfo(int gender, int modelId, const std::string& playerName, const WebCallbacks& callbacks);
    static void changeName(const std::string& playerName, const WebCallbacks& callbacks);
    static void changeFigure(int playerFigure, const WebCallbacks& callbacks);
    /// Records the step reached in a tutorial guide.
    static void updateGuide(int guideId, int guideValue, const WebCallbacks& callbacks = {});
    static void getBagInfo(const WebCallbacks& callbacks);
    static void buyBagCapacity(int bagCapacityId, const WebCallbacks& callbacks);
    /// `formation` lists the hero ids, as in "[12,7]".
    static void saveFormation(const std::string& formation, const WebCallbacks& callbacks);
    static void getHeroSimpleInfo(int heroId, const WebCallbacks& callbacks);
    /// Asks that other server; nothing happens if it is unknown.
    static void getHeroSimpleInfo(int heroId, int serverId, const WebCallbacks& callbacks);
    static void getPlayerSimpleInfo(int playerId, const WebCallbacks& callbacks);
    /// What the hub asks each time it is entered.
    static void mainSceneInfo2(const WebCallbacks& callbacks);
    static void mainSceneInfo(int cityId, int x, int y, int num, const WebCallbacks& callbacks);
    /// The reward for sharing a dungeon result.
    static void addEnergy(const WebCallbacks& callbacks);
    static void mount(const WebCallbacks& callbacks);
    static void checkVersion(const WebCallbacks& callbacks);
    static void updateTips(int id, const WebCallbacks& callbacks);
    static void updateTipsByExtra(int type, int extra, const WebCallbacks& callbacks);
    static void getTips(const WebCallbacks& callbacks);
    static void turnShopPush(const WebCallbacks& callbacks);
    static void turnEnergyPushTwelve(const WebCallbacks& callbacks);
    static void turnEnergyPushSixteen(const WebCallbacks& callbacks);

    // ---- Sign-in ----

    /// The daily sign-in.
    static void signUp(int signUpId, const WebCallbacks& callbacks);
    /// Asks for the level rewards.
    static void levelUp(const WebCallbacks& callbacks);
    /// Claims a level reward.
    static void levelSign(int levelId, const WebCallbacks& callbacks);
    /// Redeems a gift code.
    static void activeCode(const std::string& activeCode, const WebCallbacks& callbacks);
    /// Reports that the player went to rate the game.
    static void judge(const WebCallbacks& callbacks);

    // ---- Tasks ----

    static void playerMainTask(const WebCallbacks& callbacks);
    static void playerDailyList(const WebCallbacks& callbacks);
    static void completeMainTask(int mainTaskId, const WebCallbacks& callbacks);
    static void completeDaily(int dailyTaskId, const WebCallbacks& callbacks);
    static void completeTask(int taskId, const WebCallbacks& callbacks);

    // ---- Shop and payment ----

    /// Creates a recharge order before the platform payment.
    static void addShopOrder(int productId, const WebCallbacks& callbacks);
    /// Buys goods with diamonds.
    static void shopBuy(int shopItemId, int count, const WebCallbacks& callbacks);
    static void getDiamond(int playerId, const WebCallbacks& callbacks);
    static void getOpenCharge(const WebCallbacks& callbacks);
    static void sendDiamond(int shopOrderId, const WebCallbacks& callbacks);
    /// Asks the server to confirm a platform payment.
    static void verifyOrder(int shopOrderId, const WebCallbacks& callbacks);
    static void iapPay(int productId);
    static void verifyReceipt(int shopOrderId, const std::string& receipt, const WebCallbacks& callbacks);

    // ---- Missions ----

    static void missionComplete(int missionId, int star, const WebCallbacks& callbacks);
    static void sweepMission(int missionId, const WebCallbacks& callbacks);
    /// Claims a star chest of a chapter.
    static void getChest(int topMissionId, int grade, const WebCallbacks& callbacks);

    // ---- Dungeons ----

    static void getRefreshPlayerDungeon(int dungeonId, const WebCallbacks& callbacks);
    static void startDungeon(int dungeonId, const WebCallbacks& callbacks);
    /// `status` is 1 from the result screen and 0 from the detail screen.
    static void resetDungeon(int dungeonId, int status, const WebCallbacks& callbacks);
    static void dungeonKillMonster(int dungeonId, int monsterId, const WebCallbacks& callbacks);
    /// In the weekday dungeons it also reports the player's energy.
    static void dungeonKillBoss(int dungeonId, int monsterId, const WebCallbacks& callbacks);

    // ---- Arena ----

    static void getCompaignInfo(const WebCallbacks& callbacks);
    static void refreshOpponent(const WebCallbacks& callbacks);
    static void startBattle(int opponentId, const WebCallbacks& callbacks);
    /// Ends the fight against the stored opponent, under the stored log id.
    static void endBattle(bool win, const WebCallbacks& callbacks);
    static void resetTimes(const WebCallbacks& callbacks);
    static void resetCd(const WebCallbacks& callbacks);
    static void getLog(const WebCallbacks& callbacks);
    static void getTop10(const WebCallbacks& callbacks);
    static void getOpponentInfo(int opponentId, const WebCallbacks& callbacks);
    static void compaignBuyItem(int slot, int itemId, const WebCallbacks& callbacks);
    /// Renews the shop's goods.
    static void compaignReset(const WebCallbacks& callbacks);

    // ---- Team campaign ----

    static void getTeamCompaignInfo(const WebCallbacks& callbacks);
    static void saveTeamFormation(const std::string& formation1, const std::string& formation2,
                                  const std::string& formation3, const WebCallbacks& callbacks);
    static void searchTeamOpponent(const WebCallbacks& callbacks);
    static void startTeamCompaignBattle(int oppServerId, int opponentId, const std::string& oppName, int oppLevel,
                                        int oppGender, const WebCallbacks& callbacks);
    /// Ends the fight with the stored log id.
    static void endTeamCompaignBattle(bool win, const WebCallbacks& callbacks);
    static void resetTeamCompaignCd(const WebCallbacks& callbacks);
    static void getTeamCompaignLog(const WebCallbacks& callbacks);
    static void getTeamCompaignTop100(const WebCallbacks& callbacks);
    static void getTeamCompaignOpponentInfo(int opponentId, const WebCallbacks& callbacks);
    /// Buys from the munition store.
    static void exchangeItem(int storeId, int count, const WebCallbacks& callbacks);

    // ---- Expedition ----

    static void getExpeditionInfo(const WebCallbacks& callbacks);
    static void getExpeditionMap(const WebCallbacks& callbacks);
    static void resetExpeditionMap(const WebCallbacks& callbacks);
    static void getExpeditionOpponent(int expeditionId, const WebCallbacks& callbacks);
    static void startExpeditionBattle(int heroId1, int heroId2, int heroId3, int heroId4, int heroId5, int heroId6,
                                      const WebCallbacks& callbacks);
    /// The maps lead from hero id to remaining health.
    static void endExpeditionBattle(int expeditionId, int win, const std::map<int, int>& heroes,
                                    const std::map<int, int>& opponents, const WebCallbacks& callbacks);
    static void getExpeditionReward(int expeditionId, const WebCallbacks& callbacks);
    static void expeditionBuyItem(int slot, int itemId, const WebCallbacks& callbacks);
    /// Renews the shop's goods.
    static void expeditionReset(const WebCallbacks& callbacks);

    // ---- Guild and guild league ----

    static void getGuildInfo(const WebCallbacks& callbacks);
    static void getDetailGuildInfo(const WebCallbacks& callbacks);
    static void getGuildList(const WebCallbacks& callbacks);
    static void searchGuild(int guildId, const WebCallbacks& callbacks);
    static void applyGuild(int guildId, const WebCallbacks& callbacks);
    static void createGuild(const std::string& guildName, int flagId, const WebCallbacks& callbacks);
    /// The pending requests to join.
    static void getRequireList(const WebCallbacks& callbacks);
    static void agreeGuildRequire(int playerId, const WebCallbacks& callbacks);
    static void ignoreGuildRequire(int playerId, const WebCallbacks& callbacks);
    static void setApplyType(int applyType, const WebCallbacks& callbacks);
    static void setPost(int memberId, int post, const WebCallbacks& callbacks);
    static void fireMember(int memberId, const WebCallbacks& callbacks);
    static void editGuildPostName(const std::string& postName3, const std::string& postName2,
                                  const std::string& postName1, const std::string& postName0,
                                  const WebCallbacks& callbacks);
    static void changeGuildFlagId(int flagId, const WebCallbacks& callbacks);
    static void editGuildAnnouncement(const std::string& announcement, const WebCallbacks& callbacks);
    static void invest(int buildId, int investId, const WebCallbacks& callbacks);
    static void quitGuild(const WebCallbacks& callbacks);
    /// Once the guild is gone, also has the cross-server host forget it.
    static void disbandGuild(const WebCallbacks& callbacks);
    static void getGuildBossInfo(int guildId, int topDungeonId, const WebCallbacks& callbacks);
    static void setGuildDungeonSetting(int guildId, int nextId1, int nextId2, const WebCallbacks& callbacks);
    static void checkCDTime(const WebCallbacks& callbacks);
    static void getGuildAuctionList(int guildId, int bossId, const WebCallbacks& callbacks);
    static void guildAuction(int id, int dkpCount, const WebCallbacks& callbacks);
    static void getGuildShop(int guildId, const WebCallbacks& callbacks);
    static void guildShopBuyItem(int shopItemId, const WebCallbacks& callbacks);
    static void getGuildLeagueInfo2(bool getAll, const WebCallbacks& callbacks);
    /// `actionType` is 0 to plunder, 1 to destroy and 2 to recover.
    static void guildLeagueGetPermit(int actionType, const WebCallbacks& callbacks);
    static void guildLeagueBuyItem(int slot, int itemId, const WebCallbacks& callbacks);
    static void getGuildLeagueInfo1(int serverId, int guildId, int fortressLevel, int playerId,
                                    const std::string& playerName, int playerModel, int playerFigure, int playerLevel,
                                    const WebCallbacks& callbacks);
    static void getGuildLeagueRank(int serverId, int guildId, const WebCallbacks& callbacks);
    static void setGuildLeagueArrange(int serverId, int guildId, int flag1, int flag2, int flag3,
                                      const WebCallbacks& callbacks);
    static void setGuildLeagueDefender(int serverId, int guildId, int post, int defenderId,
                                       const WebCallbacks& callbacks);
    /// Without spinner or answer; defender 0 empties the slot.
    static void setGuildLeagueDefenderBackground(int serverId, int guildId, int post, int defenderId);
    /// Asks the opponent's own server; nothing happens if that is unknown.
    static void getGuildLeagueOpponent(int serverId, int playerId, const WebCallbacks& callbacks);

    // ---- Guild campaign ----

    static void getGuildCompaignInfo(const WebCallbacks& callbacks);
    static void searchOpponent(const WebCallbacks& callbacks);
    static void startGuildCompaignBattle(int oppServerId, int opponentId, const std::string& oppName, int oppLevel,
                                         int oppGender, const WebCallbacks& callbacks);
    /// Ends the fight with the stored log id.
    static void endGuildCompaignBattle(bool win, const WebCallbacks& callbacks);
    static void getGuildCompaignOpponentInfo(int opponentId, const WebCallbacks& callbacks);
    static void getGuildCompaignLog(const WebCallbacks& callbacks);
    static void getGuildCompaignTop100(const WebCallbacks& callbacks);
    static void resetGuildCompaignTimes(const WebCallbacks& callbacks);
    static void resetGuildCompaignCd(const WebCallbacks& callbacks);
    static void guildCompaignBuyItem(int slot, int itemId, const WebCallbacks& callbacks);
    /// Renews the shop's goods.
    static void guildCompaignReset(const WebCallbacks& callbacks);

    // ---- Heroes ----

    static void heroAdvance(int heroId, const WebCallbacks& callbacks);
    /// Raises the castellan's star.
    static void upStar(const WebCallbacks& callbacks);
    /// `level` is the present occupation level.
    static void enhanceOccupation(int heroId, int level, const WebCallbacks& callbacks);
    static void skillLevelUp(int heroId, int skillId, const WebCallbacks& callbacks);
    static void learnCastellanSkill(int skillId, const WebCallbacks& callbacks);
    static void disband(int heroId, const WebCallbacks& callbacks);
    static void seniorDisband(int heroId, const WebCallbacks& callbacks);
    static void inheritHero(int inheritHeroId, int playerHeroId, const WebCallbacks& callbacks);
    static void useDestiny(int itemId, const WebCallbacks& callbacks);
    static void unUseDestiny(const WebCallbacks& callbacks);
    static void disassembleDestinyItem(int itemId, const WebCallbacks& callbacks);

    // ---- Recruiting ----

    static void recruit(int recruitType, const WebCallbacks& callbacks, bool guide = false);
    static void createContract(int recruitId, const WebCallbacks& callbacks);
    static void employ(int recruitId, const WebCallbacks& callbacks);
    static void disbandRecruit(int recruitId, const WebCallbacks& callbacks);
    /// `recruitIds` are joined with ",".
    static void disbandRecruits(const std::string& recruitIds, const WebCallbacks& callbacks);

    // ---- Items ----

    static void useItem(int itemId, const WebCallbacks& callbacks);
    /// Opens pack `fromId`, choosing item `addId` from it.
    static void openItem(int fromId, int addId, const WebCallbacks& callbacks);
    static void composeRecipe(int recipeId, const WebCallbacks& callbacks);
    static void assembleItem(int itemId, const WebCallbacks& callbacks);
    static void disassembleItem(int itemId, const WebCallbacks& callbacks);
    static void soldItem(int itemId, int count, const WebCallbacks& callbacks);
    static void useExpPotion(int heroId, int itemId, const WebCallbacks& callbacks);
    static void useExpPotionByCount(int heroId, int itemId, int count, const WebCallbacks& callbacks);

    // ---- Equipment ----

    static void equip(int equipmentId, int heroId, const WebCallbacks& callbacks);
    /// Takes the piece off its hero.
    static void unload(int equipmentId, const WebCallbacks& callbacks);
    static void soldEquipment(int playerEquipmentId, const WebCallbacks& callbacks);

    // ---- Mounts ----

    static void mountsRide(int mountsId, const WebCallbacks& callbacks);
    /// Dismounts.
    static void mountsUnload(const WebCallbacks& callbacks);
    static void mountsLevelUp(int mountsId, int level, const WebCallbacks& callbacks);
    static void mountsClassUp(int mountsId, int mountsClass, const WebCallbacks& callbacks);

    // ---- Manor ----

    static void buildCastle(const WebCallbacks& callbacks);
    static void getTax(const WebCallbacks& callbacks);
    static void activateManorHero(int manorHeroId, const WebCallbacks& callbacks);
    static void getMarketInfo(const WebCallbacks& callbacks);
    static void marketBuyItem(int slot, int itemId, const WebCallbacks& callbacks);
    /// Renews the market's goods.
    static void marketReset(const WebCallbacks& callbacks);
    static void enchantEquipment(int playerEquipmentId, int type, const WebCallbacks& callbacks);
    /// The ids are listed as in "[3,8]".
    static void decomposeEquipment(const std::string& equipmentIdArray, const WebCallbacks& callbacks);
    static void recruitMiner(const WebCallbacks& callbacks, bool guide = false);
    static void refreshMiner(const WebCallbacks& callbacks, bool guide = false);
    static void employMiner(const WebCallbacks& callbacks);
    /// Collects the gold mine's output.
    static void gain(const WebCallbacks& callbacks);
    static void immediateGain(const WebCallbacks& callbacks, bool guide = false);

    // ---- Exploration ----

    static void checkExploration(const WebCallbacks& callbacks);
    /// `formation` lists the hero ids, as in "[12,7]".
    static void sendHero(int explorationId, const std::string& formation, int battlePower,
                         const WebCallbacks& callbacks);
    /// Calls the sent heroes back.
    static void callback(int explorationId, const WebCallbacks& callbacks);
    static void getReward(int explorationId, const WebCallbacks& callbacks);

    // ---- Activities ----

    static void getActivityCumulateInfo(const WebCallbacks& callbacks);
    static void getActivityCumulateReward(int cumulateId, const WebCallbacks& callbacks);
    static void getActivityChargeReward(const WebCallbacks& callbacks);
    static void getActivityRebateReward(const WebCallbacks& callbacks);
    static void getActivityRebateCount(const WebCallbacks& callbacks);
    static void getActivityLuckyReward(const WebCallbacks& callbacks);
    /// Entries count from 1.
    static void exchange(int exchangeType, const WebCallbacks& callbacks);
    static void refreshExchangeTimes(int exchangeType, const WebCallbacks& callbacks);
    /// `times` is the number of this purchase, from 1.
    static void getSaleReward(int times, const WebCallbacks& callbacks);
    static void getInitialHero(const WebCallbacks& callbacks);
    static void getInitialMounts(const WebCallbacks& callbacks);
    static void getActivityRankInfo(const WebCallbacks& callbacks);
    /// `type` is 0 for the plain reward and 1 for the VIP one.
    static void sevenDaySign(int signDay, int type, const WebCallbacks& callbacks);
    /// Claims the month card's reward of the day.
    static void receiveActivityYueka(const WebCallbacks& callbacks);
    static void getActivityDungeonDetailInfo(const WebCallbacks& callbacks);
    static void getActivityDungeonReward(int dungeonId, int type, const WebCallbacks& callbacks);
    static void getActivityPlanInfo(const WebCallbacks& callbacks);
    static void startActivityPlanInfo(const WebCallbacks& callbacks);
    static void receiveActivityPlanInfo(int level, const WebCallbacks& callbacks);
    static void getActivityRewardInfo(const WebCallbacks& callbacks);
    static void getActivityRechargeReward(const WebCallbacks& callbacks);
    static void sendBugInfo(const std::string& content, const std::string& tel, const std::string& qq,
                            const std::string& phone, const std::string& sys, const WebCallbacks& callbacks);

    // ---- Friends ----

    static void getFriendList(const WebCallbacks& callbacks);
    /// The pending friend requests.
    static void getFriendRequire(const WebCallbacks& callbacks);
    /// Accepts a friend request.
    static void commitRequire(int friendId, const WebCallbacks& callbacks);
    static void commitRequireAll(const WebCallbacks& callbacks);
    static void ignoreRequire(int friendId, const WebCallbacks& callbacks);
    static void addFriend(int friendId, const WebCallbacks& callbacks);
    static void deleteFriend(int friendId, const WebCallbacks& callbacks);
    static void searchFriend(int friendId, const WebCallbacks& callbacks);
    static void randPlayer(const WebCallbacks& callbacks);
    static void getFriendInfo(int friendId, const WebCallbacks& callbacks);
    /// Asks that other server; nothing happens if it is unknown.
    static void getFriendInfo(int friendId, int serverId, const WebCallbacks& callbacks);
    static void getSendEnergy(const WebCallbacks& callbacks);
    static void sendEnergy(int friendId, const WebCallbacks& callbacks);
    static void sendEnergyAll(const WebCallbacks& callbacks);
    static void receiveEnergy(int id, const WebCallbacks& callbacks);
    static void receiveEnergyAll(const WebCallbacks& callbacks);

    // ---- Mail ----

    static void getAllMessage(const WebCallbacks& callbacks);
    static void getAllSendMessage(const WebCallbacks& callbacks);
    static void readMessage(int messageId, const WebCallbacks& callbacks);
    /// Claims a mail's attachment.
    static void getAnnex(int messageId, const WebCallbacks& callbacks);
    static void deleteMessage(int messageId, const WebCallbacks& callbacks);
    static void clearReadedMessage(const WebCallbacks& callbacks);
    static void sendMessage(int addresseeId, const std::string& content, const WebCallbacks& callbacks);
};
