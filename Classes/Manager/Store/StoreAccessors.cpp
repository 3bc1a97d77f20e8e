// The accessors of DataManager that only keep and hand back.

#include "Manager/GameConstantManager.h"
#include "Manager/Store/PlayerState.h"
#include "Model/Activity/ActivityRecords.h"
#include "Model/Records.h"

namespace {

// Runs adjustData on a record before handing it out, so that a getter wrapped in it adjusts the
// record at each read. Null passes through. The const of such a getter covers the store alone: the
// record behind the pointer is open to change.
template <class Record>
Record* refreshed(Record* record) {
    if (record) record->adjustData();
    return record;
}

}  // namespace

// Account

void DataManager::setUserId(int userId) {
    // Changes the number alone; the records of the previous user stay until a reset.
    // resetPlayerData has to call this after reset, because the new Session starts without a user.
    m_session->userId = userId;
}

int DataManager::getUserId() const {
    return m_session->userId;
}

void DataManager::setOpenBind(bool offered) {
    m_session->openBind = offered;
}

bool DataManager::getOpenBind() const {
    return m_session->openBind;
}

void DataManager::setOpenCharge(bool open) {
    m_session->openCharge = open;
}

bool DataManager::isOpenCharge() const {
    return m_session->openCharge;
}

const IdMap<UserInfo>& DataManager::getUserInfoDict() const {
    // A live view into Lasting: users stored or cleared later show through the reference, and a
    // reset leaves it valid.
    return m_lasting->users;
}

void DataManager::setUserInfo(UserInfo* record) {
    // The null test has to come before IdMap's own, since getId is called on the record first. The
    // key is read at this moment, so a record whose id changes afterwards stays filed under the
    // old one.
    if (record) m_lasting->users.set(record->getId(), record);
}

std::vector<UserInfo*> DataManager::getUserInfoArray() const {
    // A new vector of borrowed pointers: reordering it leaves the map as it is, but a change to a
    // record is seen by everyone who holds it.
    return m_lasting->users.records();
}

void DataManager::clearUserInfo() {
    // Needed because a reset keeps the users. Pointers already handed out stay good until the
    // frame ends.
    m_lasting->users.clear();
}

// Servers

const IdMap<ServerInfo>& DataManager::getServerInfos() const {
    // The reference leads into the current Session. After a reset it goes on showing the old one,
    // which lives only to the end of the frame, so fetch it anew rather than keep it.
    return m_session->servers;
}

void DataManager::setServerInfo(ServerInfo* record) {
    // A record with a present id replaces the old one and moves to the end of the storing order.
    if (record) m_session->servers.set(record->getId(), record);
}

ServerInfo* DataManager::getServerInfoById(int serverId) const {
    // An id that is not in the map gives null, so test the result before use.
    return m_session->servers.find(serverId);
}

void DataManager::setServerInfos(const IdMap<ServerInfo>& servers) {
    // Replaces the whole map, where setServerInfo adds or replaces one entry. Both maps then share
    // the same records, since an IdMap holds them by Ref. reset relies on this to bring the list
    // into the new Session.
    m_session->servers = servers;
}

const IdMap<ServerInfo>& DataManager::getCompleteServerInfos() const {
    return m_session->completeServers;
}

void DataManager::setCompleteServerInfo(ServerInfo* record) {
    // Fills the complete list alone; the same server may stand in the other map too, as a
    // different record.
    if (record) m_session->completeServers.set(record->getId(), record);
}

ServerInfo* DataManager::getCompleteServerInfoById(int serverId) const {
    // Does not fall back on the other list: a server stored only through setServerInfo gives null
    // here.
    return m_session->completeServers.find(serverId);
}

void DataManager::setCurrentServerInfo(ServerInfo* recordOrNull) {
    // The slot has its own hold on the record. If a newer record with the same id is later stored
    // in a server map, this one stays current until it is set again. Null leaves no current
    // server.
    m_session->currentServerInfo.set(recordOrNull);
}

ServerInfo* DataManager::getCurrentServerInfo() const {
    // Null in a new Session, and after null was set.
    return m_session->currentServerInfo.get();
}

// Screens and battles

void DataManager::setBattleType(BattleType type) {
    m_session->battleType = type;
}

BattleType DataManager::getBattleType() const {
    // BattleType::none in a new Session, so a reset also ends whatever type was set before.
    return m_session->battleType;
}

void DataManager::setMainMenuOpen(bool open) {
    m_session->mainMenuOpen = open;
}

bool DataManager::IsMainMenuOpen() const {
    // True in a new Session: the menu counts as open until someone says otherwise.
    return m_session->mainMenuOpen;
}

void DataManager::setFromDailyTask(bool jumped) {
    m_session->fromDailyTask = jumped;
}

bool DataManager::getFromDailyTask() {
    // Reading consumes the flag: after setFromDailyTask(true) the first call gives true and the
    // second false. A caller that needs the answer twice must keep it.
    return std::exchange(m_session->fromDailyTask, false);
}

void DataManager::setCityUpdateTime(int time) {
    m_session->cityUpdateTime = time;
}

int DataManager::getCityUpdateTime() const {
    // The time belongs to Session but the city's players to Lasting, so after a reset this reads 0
    // while the list may still be filled.
    return m_session->cityUpdateTime;
}

void DataManager::addCityOtherPlayer(const CityPlayer& player) {
    // Appends without looking for duplicates: the same player added twice is listed twice. Clear
    // the list first when filling it afresh.
    m_lasting->cityOtherPlayers.push_back(player);
}

std::vector<DataManager::CityPlayer> DataManager::getCityOtherPlayer() const {
    // Copies the entire list, so the result is unaffected by a later clear, and a loop should
    // fetch it once rather than at each step.
    return m_lasting->cityOtherPlayers;
}

void DataManager::clearCityOtherPlayer() {
    // A reset does not empty this list, so stale players go only through a call like this.
    m_lasting->cityOtherPlayers.clear();
}

// The player

PlayerInfo* DataManager::getPlayerInfo() const {
    // Null in a new Session until the first record arrives. A Slot ignores null, so from then on
    // there is a record until the next reset.
    return m_session->playerInfo.get();
}

int DataManager::getLevelLimit() const {
    // Looked up among the game constants at each call; no copy is kept in the Session.
    return gameConstant(KEY_GAME_MAX_LEVEL);
}

void DataManager::setPlayerRecord(PlayerRecord* record) {
    // Null leaves the present record in place, so this call cannot empty the slot.
    m_session->playerRecord.set(record);
}

PlayerRecord* DataManager::getPlayerRecord() const {
    return m_session->playerRecord.get();
}

void DataManager::setPlayerGuide(PlayerGuide* record) {
    // The guide replaces the former one as a whole; nothing is merged from the old record.
    m_session->playerGuide.set(record);
}

PlayerGuide* DataManager::getPlayerGuide() const {
    return m_session->playerGuide.get();
}

void DataManager::setPlayerJudge(PlayerJudge* record) {
    m_session->playerJudge.set(record);
}

PlayerJudge* DataManager::getPlayerJudge() const {
    return m_session->playerJudge.get();
}

const IdMap<PlayerTipsInfo>& DataManager::getPlayerTips() const {
    // A live view, for lookups and loops without a copy; getPlayerTipsInfoArray builds a separate
    // vector instead.
    return m_session->tips;
}

void DataManager::setPlayerTipsInfo(PlayerTipsInfo* record) {
    if (record) m_session->tips.set(record->getId(), record);
}

PlayerTipsInfo* DataManager::getPlayerTipsById(int id) const {
    return m_session->tips.find(id);
}

std::vector<PlayerTipsInfo*> DataManager::getPlayerTipsInfoArray() const {
    // In the order of storing, not by id: tips 5 and then 2 come back as 5, 2.
    return m_session->tips.records();
}

void DataManager::clearPlayerTips() {
    // Storing replaces tips with equal ids and leaves the rest, so a complete new list needs this
    // call first or old tips would remain among the new.
    m_session->tips.clear();
}

const IdMap<PlayerShopRecord>& DataManager::getPlayerShopRecordDict() const {
    // Gives the records as they lie, without adjustData, unlike getPlayerShopRecordById.
    return m_session->shopRecords;
}

void DataManager::setPlayerShopRecord(PlayerShopRecord* record) {
    // Filed under the goods id, so there is one record for each kind of goods and a later purchase
    // state replaces the earlier.
    if (record) m_session->shopRecords.set(record->getShopGoodsId(), record);
}

PlayerShopRecord* DataManager::getPlayerShopRecordById(int shopGoodsId) const {
    // Goods without a record give null, which refreshed lets through.
    return refreshed(m_session->shopRecords.find(shopGoodsId));
}

std::vector<PlayerShopRecord*> DataManager::getPlayerShopRecordArray() const {
    // No adjustData here either; a caller that needs adjusted records must fetch them one by one
    // by goods id.
    return m_session->shopRecords.records();
}

// Heroes

const IdMap<PlayerHero>& DataManager::getPlayerHeroInfos() const {
    return m_session->heroes;
}

void DataManager::setPlayerHero(PlayerHero* record) {
    // The new record is another object: a pointer borrowed before still shows the old hero, and
    // only until the frame ends. Fetch the hero again after an update.
    if (record) m_session->heroes.set(record->getId(), record);
}

PlayerHero* DataManager::getPlayerHeroById(int heroId) const {
    return m_session->heroes.find(heroId);
}

void DataManager::removePlayerHeroById(int heroId) {
    // Drops the store's hold. Whoever needs the hero beyond this frame must have a Ref of their
    // own.
    m_session->heroes.remove(heroId);
}

std::vector<PlayerHero*> DataManager::getPlayerHeroArray() const {
    // The vector is apart from the map, so a loop over it can remove heroes by id as it goes.
    return m_session->heroes.records();
}

int DataManager::getPlayerHeroCount() const {
    // Counts distinct ids: hero 7 stored twice counts once.
    return m_session->heroes.size();
}

const IdMap<PlayerHeroDisband>& DataManager::getPlayerHeroDisbandInfos() const {
    return m_session->disbandedHeroes;
}

void DataManager::setPlayerHeroDisband(PlayerHeroDisband* record) {
    // Filed under the hero's id. The hero itself stays in the other map until removePlayerHeroById
    // takes it out.
    if (record) m_session->disbandedHeroes.set(record->getHeroId(), record);
}

void DataManager::setPlayerDestiny(PlayerDestiny* record) {
    // Null is ignored, so a reply without this record can be passed on without losing the present
    // one.
    m_session->playerDestiny.set(record);
}

PlayerDestiny* DataManager::getPlayerDestiny() const {
    return m_session->playerDestiny.get();
}

// Recruiting

const IdMap<PlayerRecruit>& DataManager::getPlayerRecruitInfos() const {
    return m_session->recruits;
}

void DataManager::setPlayerRecruit(PlayerRecruit* record) {
    // Storing a recruit under a present id leaves getPlayerRecruitCount unchanged.
    if (record) m_session->recruits.set(record->getId(), record);
}

PlayerRecruit* DataManager::getPlayerRecruitById(int id) const {
    return m_session->recruits.find(id);
}

void DataManager::removePlayerRecruitById(int id) {
    // The count falls at once, although the record itself lives to the end of the frame.
    m_session->recruits.remove(id);
}

int DataManager::getPlayerRecruitCount() const {
    return m_session->recruits.size();
}

// Mounts

const IdMap<PlayerMounts>& DataManager::getPlayerMountsInfos() const {
    return m_session->mounts;
}

void DataManager::setPlayerMounts(PlayerMounts* record) {
    // One record for each mounts id, so a second one with that id replaces the first and does not
    // add another mount.
    if (record) m_session->mounts.set(record->getMountsId(), record);
}

PlayerMounts* DataManager::getPlayerMounts(int mountsId) const {
    // Null means that no record with that id is stored, which a caller must tell apart from a
    // record with empty values.
    return m_session->mounts.find(mountsId);
}

// Equipment

const IdMap<PlayerEquipment>& DataManager::getPlayerEquipmentInfos() const {
    return m_session->equipment;
}

PlayerEquipment* DataManager::getPlayerEquipmentById(int id) const {
    // The key is the id of the player's own piece as it was stored, so look pieces up with the
    // number their record carries.
    return m_session->equipment.find(id);
}

void DataManager::removePlayerEquipmentById(int id) {
    // Changes this map alone; hero records are not visited, so whatever they say about the piece
    // is for the caller to update.
    m_session->equipment.remove(id);
}

std::vector<PlayerEquipment*> DataManager::getAllPlayerEquipmentArray() const {
    return m_session->equipment.records();
}

void DataManager::clearPlayerEquipment() {
    // Lets go of all pieces at once, while pointers on the running screen hold to the end of the
    // frame.
    m_session->equipment.clear();
}

// Items

const IdMap<PlayerItem>& DataManager::getPlayerItemInfos() const {
    return m_session->items;
}

PlayerItem* DataManager::getPlayerItemById(int itemId) const {
    // No record is created for an unknown item: the answer is null, not an item with amount 0.
    return m_session->items.find(itemId);
}

void DataManager::removePlayerItemById(int itemId) {
    m_session->items.remove(itemId);
}

std::vector<PlayerItem*> DataManager::getPlayerItemArray() const {
    // Storing an item again moves it last, so the order shifts as amounts change. Sort the vector
    // where a steady order matters.
    return m_session->items.records();
}

void DataManager::clearPlayerItem() {
    // Leaves the bag and the equipment alone, as each has a map and a clearing call of its own.
    m_session->items.clear();
}

// The bag

const IdMap<PlayerBagItem>& DataManager::getPlayerBagItemInfos() const {
    return m_session->bag;
}

PlayerBagItem* DataManager::getPlayerBagItemById(int slotId) const {
    // The key is the slot, not the item that lies in it.
    return m_session->bag.find(slotId);
}

void DataManager::removePlayerBagItemById(int slotId) {
    m_session->bag.remove(slotId);
}

void DataManager::clearPlayerBagItem() {
    // Drops the records but not bagRefreshTime, which is a separate field.
    m_session->bag.clear();
}

int DataManager::getPlayerBagItemCount() const {
    // The number of records in the map, not the sum of what is stacked in them.
    return m_session->bag.size();
}

// Missions

const IdMap<PlayerMission>& DataManager::getPlayerMissionInfos() const {
    return m_session->missions;
}

PlayerMission* DataManager::getPlayerMissionById(int missionId) const {
    return m_session->missions.find(missionId);
}

std::vector<PlayerMission*> DataManager::getPlayerMissionArray() const {
    // A mission that is updated moves to the end, so the order is not the order of the chapters.
    return m_session->missions.records();
}

int DataManager::getNewMissionGrade() const {
    // Reading does not clear it, unlike getFromDailyTask: the value stays until
    // resetNewMissionGrade, so a reader that must act once has to call that as well.
    return m_session->newMissionGrade;
}

void DataManager::resetNewMissionGrade() {
    m_session->newMissionGrade = 0;
}

int DataManager::getNewTopMission() const {
    return m_session->newTopMission;
}

void DataManager::resetNewTopMission() {
    // The grade and the top mission are two marks, and each is cleared by its own call.
    m_session->newTopMission = 0;
}

void DataManager::setPlayerMissionChest(PlayerMissionChest* chest) {
    // There is no key to match, so a second record for the same chest is added next to the first
    // instead of replacing it.
    if (chest) m_session->missionChests.emplace_back(chest);
}

std::vector<PlayerMissionChest*> DataManager::getPlayerMissionChestArray() const {
    // The pointers do not own the chests, which belong to the list in Session.
    return borrowed(m_session->missionChests);
}

// Dungeons

const IdMap<PlayerDungeon>& DataManager::getPlayerDungeonInfos() const {
    return m_session->dungeons;
}

void DataManager::setPlayerDungeon(PlayerDungeon* record) {
    // Filed under the dungeon id. Event dungeons have a map of their own, filled by
    // setPlayerActivityDungeon.
    if (record) m_session->dungeons.set(record->getDungeonId(), record);
}

PlayerDungeon* DataManager::getPlayerDungeonById(int dungeonId) const {
    return m_session->dungeons.find(dungeonId);
}

std::vector<PlayerDungeon*> DataManager::getPlayerDungeonArray() const {
    return m_session->dungeons.records();
}

void DataManager::setPlayerDungeonChest(PlayerDungeonChest* record) {
    m_session->playerDungeonChest.set(record);
}

PlayerDungeonChest* DataManager::getPlayerDungeonChest() const {
    // adjustData runs at the call, not when the record is used later, so call again rather than
    // hold on to the pointer.
    return refreshed(m_session->playerDungeonChest.get());
}

// Expedition

const IdMap<PlayerExpedition>& DataManager::getPlayerExpeditionDict() const {
    return m_session->expeditions;
}

void DataManager::setPlayerExpedition(PlayerExpedition* record) {
    // Storing one stage leaves the others as they are; there is no replacing of the whole set
    // here.
    if (record) m_session->expeditions.set(record->getExpeditionId(), record);
}

PlayerExpedition* DataManager::getPlayerExpeditionById(int expeditionId) const {
    return m_session->expeditions.find(expeditionId);
}

std::vector<PlayerExpedition*> DataManager::getPlayerExpeditionArray() const {
    return m_session->expeditions.records();
}

const IdMap<PlayerExpeditionHero>& DataManager::getPlayerExpeditionHeroDict() const {
    return m_session->expeditionHeroes;
}

void DataManager::setPlayerExpeditionHero(PlayerExpeditionHero* record) {
    // Kept apart from the player's heroes: removing a hero there leaves its expedition record
    // here.
    if (record) m_session->expeditionHeroes.set(record->getHeroId(), record);
}

PlayerExpeditionHero* DataManager::getPlayerExpeditionHeroById(int heroId) const {
    // Null means that no expedition record is held for the hero, even if the player has that hero.
    return m_session->expeditionHeroes.find(heroId);
}

std::vector<PlayerExpeditionHero*> DataManager::getPlayerExpeditionHeroArray() const {
    return m_session->expeditionHeroes.records();
}

void DataManager::setPlayerExpeditionInfo(PlayerExpeditionInfo* record) {
    m_session->playerExpeditionInfo.set(record);
}

PlayerExpeditionInfo* DataManager::getPlayerExpeditionInfo() const {
    // Handed out as stored, without adjustData.
    return m_session->playerExpeditionInfo.get();
}

void DataManager::setPlayerExpenditionShop(PlayerExpeditionShop* record) {
    m_session->playerExpenditionShop.set(record);
}

PlayerExpeditionShop* DataManager::getPlayerExpenditionShop() const {
    return m_session->playerExpenditionShop.get();
}

// Arena and campaigns

void DataManager::setPlayerCompaign(PlayerCompaign* record) {
    // The new record is stored unadjusted; the adjustment waits for the getter.
    m_session->playerCompaign.set(record);
}

PlayerCompaign* DataManager::getPlayerCompaign() const {
    // May change the record as well as return it, so two reads with time between them need not
    // show the same values.
    return refreshed(m_session->playerCompaign.get());
}

void DataManager::setPlayerCompaignShop(PlayerCompaignShop* record) {
    m_session->playerCompaignShop.set(record);
}

PlayerCompaignShop* DataManager::getPlayerCompaignShop() const {
    // The shop comes as it was stored, while the campaign record beside it is adjusted at each
    // read.
    return m_session->playerCompaignShop.get();
}

void DataManager::setCompaignRank(int rank) {
    m_session->compaignRank = rank;
}

int DataManager::getCompaignRank() const {
    // 0 in a new Session, which cannot be told from a rank that was set to 0.
    return m_session->compaignRank;
}

void DataManager::setCompaignOpponentId(int playerId) {
    m_session->compaignOpponentId = playerId;
}

int DataManager::getCompaignOpponentId() const {
    // A bare id, not a record: it holds nothing alive and says nothing about whether the opponent
    // is known to the store.
    return m_session->compaignOpponentId;
}

void DataManager::setPlayerCompaignLogId(int logId) {
    m_session->playerCompaignLogId = logId;
}

int DataManager::getPlayerCompaignLogId() const {
    // Like the rank and the opponent, this falls back to 0 with a reset.
    return m_session->playerCompaignLogId;
}

void DataManager::setPlayerGuildCompaign(PlayerGuildCompaign* record) {
    m_session->playerGuildCompaign.set(record);
}

PlayerGuildCompaign* DataManager::getPlayerGuildCompaign() const {
    // Adjusted like the arena's record, with null passed through before the first one is stored.
    return refreshed(m_session->playerGuildCompaign.get());
}

void DataManager::setPlayerGuildCompaignShop(PlayerGuildCompaignShop* record) {
    m_session->playerGuildCompaignShop.set(record);
}

PlayerGuildCompaignShop* DataManager::getPlayerGuildCompaignShop() const {
    return m_session->playerGuildCompaignShop.get();
}

PlayerTeamCompaign* DataManager::getPlayerTeamCompaign() const {
    // Returned without adjustData, in contrast to the arena and guild records.
    return m_session->playerTeamCompaign.get();
}

// Manor and fort

void DataManager::setPlayerManorBuild(PlayerManorBuild* record) {
    // Building, skill and market are three slots, so a reply that brings several of them needs a
    // call for each.
    m_session->playerManorBuild.set(record);
}

PlayerManorBuild* DataManager::getPlayerManorBuild() const {
    return m_session->playerManorBuild.get();
}

void DataManager::setPlayerManorSkill(PlayerManorSkill* record) {
    m_session->playerManorSkill.set(record);
}

PlayerManorSkill* DataManager::getPlayerManorSkill() const {
    return m_session->playerManorSkill.get();
}

void DataManager::setPlayerMarket(PlayerMarket* record) {
    m_session->playerMarket.set(record);
}

PlayerMarket* DataManager::getPlayerMarket() const {
    return m_session->playerMarket.get();
}

const IdMap<PlayerManorHero>& DataManager::getPlayerManorHeros() const {
    return m_session->manorHeroes;
}

void DataManager::setPlayerManorHero(PlayerManorHero* record) {
    // Filed under the manor hero id, which is the number to use with getPlayerManorHeroById.
    if (record) m_session->manorHeroes.set(record->getManorHeroId(), record);
}

PlayerManorHero* DataManager::getPlayerManorHeroById(int manorHeroId) const {
    return m_session->manorHeroes.find(manorHeroId);
}

std::vector<PlayerManorHero*> DataManager::getPlayerManorHeroArray() const {
    return m_session->manorHeroes.records();
}

const IdMap<PlayerExploration>& DataManager::getPlayerExplorationDict() const {
    return m_session->explorations;
}

void DataManager::setPlayerExploration(PlayerExploration* record) {
    // A new state of the same exploration replaces the record, so a view that holds the old
    // pointer must fetch it again.
    if (record) m_session->explorations.set(record->getId(), record);
}

PlayerExploration* DataManager::getPlayerExplorationById(int id) const {
    return m_session->explorations.find(id);
}

std::vector<PlayerExploration*> DataManager::getPlayerExplorationArray() const {
    // Follows the storing order, so an exploration that was just updated comes last.
    return m_session->explorations.records();
}

// Tasks and rewards

void DataManager::setPlayerTask(PlayerTask* record) {
    // The overall task record; the daily and main tasks lie in maps of their own and are not
    // touched.
    m_session->playerTask.set(record);
}

PlayerTask* DataManager::getPlayerTask() const {
    return m_session->playerTask.get();
}

const IdMap<PlayerDailyTask>& DataManager::getPlayerDailyTaskInfos() const {
    return m_session->dailyTasks;
}

void DataManager::setPlayerDailyTask(PlayerDailyTask* record) {
    // Progress on a task arrives as a whole new record under the same id; fields that it lacks are
    // not taken from the old one.
    if (record) m_session->dailyTasks.set(record->getDailyTaskId(), record);
}

PlayerDailyTask* DataManager::getPlayerDailyTaskById(int dailyTaskId) const {
    return m_session->dailyTasks.find(dailyTaskId);
}

std::vector<PlayerDailyTask*> DataManager::getPlayerDailyTaskArray() const {
    return m_session->dailyTasks.records();
}

const IdMap<PlayerMainTask>& DataManager::getPlayerMainTaskDict() const {
    return m_session->mainTasks;
}

void DataManager::setPlayerMainTask(PlayerMainTask* record) {
    if (record) m_session->mainTasks.set(record->getMainTaskId(), record);
}

PlayerMainTask* DataManager::getPlayerMainTask(int mainTaskId) const {
    // Takes the key that setPlayerMainTask read from the record, and gives null for a task that
    // was not stored.
    return m_session->mainTasks.find(mainTaskId);
}

std::vector<PlayerMainTask*> DataManager::getPlayerMainTaskArray() const {
    return m_session->mainTasks.records();
}

const IdMap<PlayerSignReward>& DataManager::getPlayerSignRewards() const {
    return m_session->signRewards;
}

void DataManager::setPlayerSignReward(PlayerSignReward* record) {
    // One record for each reward id, so marking a reward means storing its record again or
    // changing the one in place.
    if (record) m_session->signRewards.set(record->getRewardId(), record);
}

PlayerSignReward* DataManager::getPlayerSignRewardById(int rewardId) const {
    return m_session->signRewards.find(rewardId);
}

std::vector<PlayerSignReward*> DataManager::getPlayerSignRewardArray() const {
    return m_session->signRewards.records();
}

const IdMap<PlayerLevelReward>& DataManager::getPlayerLevelRewards() const {
    return m_session->levelRewards;
}

void DataManager::setPlayerLevelReward(PlayerLevelReward* record) {
    // Filed under the level id, so two rewards for the same level cannot stand side by side: the
    // later one remains.
    if (record) m_session->levelRewards.set(record->getLevelId(), record);
}

PlayerLevelReward* DataManager::getPlayerLevelRewardById(int levelId) const {
    return m_session->levelRewards.find(levelId);
}

std::vector<PlayerLevelReward*> DataManager::getPlayerLevelRewardArray() const {
    return m_session->levelRewards.records();
}

// Friends and mail

const IdMap<PlayerFriend>& DataManager::getPlayerFriendInfos() const {
    // A live view: a friend removed during a loop over it changes the map being walked. Loop over
    // getPlayerFriendArray for that.
    return m_session->friends;
}

PlayerFriend* DataManager::getPlayerFriendById(int playerId) const {
    // Doubles as the test for friendship: null means that the player is not in the list.
    return m_session->friends.find(playerId);
}

void DataManager::removeFriend(int playerId) {
    // Takes out the record alone. friendEnergy and friendRequire are separate numbers that the
    // caller must bring up to date.
    m_session->friends.remove(playerId);
}

std::vector<PlayerFriend*> DataManager::getPlayerFriendArray() const {
    return m_session->friends.records();
}

void DataManager::clearPlayerFriend() {
    // Leaves playerFriendEnergy and the counts as they are.
    m_session->friends.clear();
}

void DataManager::setPlayerFriendEnergy(PlayerFriendEnergy* record) {
    m_session->playerFriendEnergy.set(record);
}

PlayerFriendEnergy* DataManager::getPlayerFriendEnergy() const {
    return m_session->playerFriendEnergy.get();
}

void DataManager::setFriendEnergy(int count) {
    m_session->friendEnergy = count;
}

int DataManager::getFriendEnergy() const {
    // A number of its own, independent of the record in playerFriendEnergy; setting one does not
    // change the other.
    return m_session->friendEnergy;
}

void DataManager::setFriendRequire(int count) {
    m_session->friendRequire = count;
}

int DataManager::getFriendRequire() const {
    return m_session->friendRequire;
}

void DataManager::setUnreadMessage(int count) {
    // A count worked out by subtraction can fall below zero: with 1 unread and 2 taken off, -1
    // comes in and 0 is stored.
    m_session->unreadMessages = std::max(count, 0);
}

int DataManager::getUnreadMessage() const {
    return m_session->unreadMessages;
}

// Guild

void DataManager::setGuildInfo(GuildInfo* recordOrNull) {
    // Null empties this slot only. The player's guild record and guild buildings have slots of
    // their own, so clearing the guild takes a call for each.
    m_session->guildInfo.set(recordOrNull);
}

GuildInfo* DataManager::getGuildInfo() const {
    return m_session->guildInfo.get();
}

PlayerGuildInfo* DataManager::getPlayerGuildInfo() const {
    // Test for null before use: a NullableSlot can become empty again in mid-session.
    return m_session->playerGuildInfo.get();
}

void DataManager::setPlayerGuildBuild(PlayerGuildBuild* recordOrNull) {
    m_session->playerGuildBuild.set(recordOrNull);
}

PlayerGuildBuild* DataManager::getPlayerGuildBuild() const {
    return m_session->playerGuildBuild.get();
}

// Guild dungeon

void DataManager::setGuildDungeonSetting(GuildDungeonSetting* recordOrNull) {
    // Null withdraws the setting, while the points and records of the guild dungeons stay in their
    // maps.
    m_session->guildDungeonSetting.set(recordOrNull);
}

GuildDungeonSetting* DataManager::getGuildDungeonSetting() const {
    return m_session->guildDungeonSetting.get();
}

const IdMap<GuildPlayerDkp>& DataManager::getGuildPlayerDkpDict() const {
    return m_session->guildDkp;
}

void DataManager::setGuildPlayerDkp(GuildPlayerDkp* record) {
    // Filed under the top dungeon id, so each top dungeon has one record.
    if (record) m_session->guildDkp.set(record->getTopDungeonId(), record);
}

GuildPlayerDkp* DataManager::getGuildPlayerDkp(int topDungeonId) const {
    return m_session->guildDkp.find(topDungeonId);
}

const IdMap<PlayerGuildDungeonRecord>& DataManager::getPlayerGuildRecordDict() const {
    return m_session->guildRecords;
}

void DataManager::setPlayerGuildRecord(PlayerGuildDungeonRecord* record) {
    if (record) m_session->guildRecords.set(record->getId(), record);
}

void DataManager::clearGuildRecord() {
    // Empties the dungeon records and leaves guildDkp alone.
    m_session->guildRecords.clear();
}

// Guild league

void DataManager::setGuildLeagueArrange(GuildLeagueArrange* record) {
    // The five league records here sit in Slots, so null is ignored and an old arrangement stays
    // until another or a reset replaces it.
    m_session->guildLeagueArrange.set(record);
}

GuildLeagueArrange* DataManager::getGuildLeagueArrange() const {
    return m_session->guildLeagueArrange.get();
}

void DataManager::setGuildLeagueDefender(GuildLeagueDefender* record) {
    m_session->guildLeagueDefender.set(record);
}

GuildLeagueDefender* DataManager::getGuildLeagueDefender() const {
    return m_session->guildLeagueDefender.get();
}

void DataManager::setGuildLeagueStatus(GuildLeagueStatus* record) {
    m_session->guildLeagueStatus.set(record);
}

GuildLeagueStatus* DataManager::getGuildLeagueStatus() const {
    // Null until the first status arrives, so a league screen opened before that must cope without
    // one.
    return m_session->guildLeagueStatus.get();
}

void DataManager::setPlayerGuildLeagueInfo(PlayerGuildLeagueInfo* record) {
    m_session->playerGuildLeagueInfo.set(record);
}

PlayerGuildLeagueInfo* DataManager::getPlayerGuildLeagueInfo() const {
    return m_session->playerGuildLeagueInfo.get();
}

void DataManager::setPlayerGuildLeagueShop(PlayerGuildLeagueShop* record) {
    m_session->playerGuildLeagueShop.set(record);
}

PlayerGuildLeagueShop* DataManager::getPlayerGuildLeagueShop() const {
    return m_session->playerGuildLeagueShop.get();
}

// Event definitions

void DataManager::setActivityRecharge(ActivityRechargeParams* recordOrNull) {
    // Withdrawing the definition with null leaves the player's progress in playerActivityRecharge.
    m_session->activityRecharge.set(recordOrNull);
}

ActivityRechargeParams* DataManager::getActivityRecharge() const {
    // Null means that no definition is held, so test it before reading the event's terms.
    return m_session->activityRecharge.get();
}

void DataManager::setActivityPlan(ActivityPlanParams* recordOrNull) {
    m_session->activityPlan.set(recordOrNull);
}

ActivityPlanParams* DataManager::getActivityPlan() const {
    return m_session->activityPlan.get();
}

void DataManager::setActivityDungeon(ActivityDungeonParams* recordOrNull) {
    m_session->activityDungeon.set(recordOrNull);
}

ActivityDungeonParams* DataManager::getActivityDungeon() const {
    return m_session->activityDungeon.get();
}

void DataManager::setActivityYueka(ActivityYuekaParams* recordOrNull) {
    m_session->activityYueka.set(recordOrNull);
}

ActivityYuekaParams* DataManager::getActivityYueka() const {
    return m_session->activityYueka.get();
}

void DataManager::setActivityDungeon2(ActivityDungeon2Params* recordOrNull) {
    // A slot apart from activityDungeon: setting or emptying one leaves the other.
    m_session->activityDungeon2.set(recordOrNull);
}

ActivityDungeon2Params* DataManager::getActivityDungeon2() const {
    return m_session->activityDungeon2.get();
}

void DataManager::setActivityCumulate(ActivityCumulateParams* recordOrNull) {
    // The player's steps lie in cumulateSteps and are not cleared with the definition.
    m_session->activityCumulate.set(recordOrNull);
}

ActivityCumulateParams* DataManager::getActivityCumulateParams() const {
    return m_session->activityCumulate.get();
}

void DataManager::setActivityRebate(ActivityRebateParams* recordOrNull) {
    // Neither the rebate records nor their count change with the definition.
    m_session->activityRebate.set(recordOrNull);
}

ActivityRebateParams* DataManager::getActivityRebateParams() const {
    return m_session->activityRebate.get();
}

void DataManager::setActivityRechargeReward(ActivityRechargeRewardParams* recordOrNull) {
    m_session->activityRechargeReward.set(recordOrNull);
}

ActivityRechargeRewardParams* DataManager::getActivityRechargeRewardParams() const {
    return m_session->activityRechargeReward.get();
}

void DataManager::setActivityLuckyTable(ActivityLuckyTableParams* recordOrNull) {
    m_session->activityLuckyTable.set(recordOrNull);
}

ActivityLuckyTableParams* DataManager::getActivityLuckyTableParams() const {
    return m_session->activityLuckyTable.get();
}

void DataManager::setActivityExchange(ActivityExchangeParams* recordOrNull) {
    m_session->activityExchange.set(recordOrNull);
}

ActivityExchangeParams* DataManager::getActivityExchangeParams() const {
    return m_session->activityExchange.get();
}

void DataManager::setActivityRankCompaign(ActivityRankCompaignParams* recordOrNull) {
    // The two rankings have separate definitions, so one can be present while the other is null.
    m_session->activityRankCompaign.set(recordOrNull);
}

ActivityRankCompaignParams* DataManager::getActivityRankCompaignParams() const {
    return m_session->activityRankCompaign.get();
}

void DataManager::setActivityRankBattlePower(ActivityRankBattlePowerParams* recordOrNull) {
    m_session->activityRankBattlePower.set(recordOrNull);
}

ActivityRankBattlePowerParams* DataManager::getActivityRankBattlePowerParams() const {
    return m_session->activityRankBattlePower.get();
}

void DataManager::setActivityInitial(ActivityInitialParams* recordOrNull) {
    m_session->activityInitial.set(recordOrNull);
}

ActivityInitialParams* DataManager::getActivityInitialParams() const {
    return m_session->activityInitial.get();
}

void DataManager::setActivitySpecialParams(ActivitySpecialParams* recordOrNull) {
    m_session->activitySpecialParams.set(recordOrNull);
}

ActivitySpecialParams* DataManager::getActivitySpecialParams() const {
    return m_session->activitySpecialParams.get();
}

void DataManager::setSevenDayParams(SevenDayParams* recordOrNull) {
    // Null drops the definition but keeps the records of the days in sevenDayRecords.
    m_session->sevenDayParams.set(recordOrNull);
}

SevenDayParams* DataManager::getSevenDayParams() const {
    return m_session->sevenDayParams.get();
}

// The player's progress in events

void DataManager::setPlayerActivityRecharge(PlayerActivityRecharge* record) {
    // Unlike the definition, progress ignores null: it remains after the event's definition has
    // been withdrawn, until a reset.
    m_session->playerActivityRecharge.set(record);
}

PlayerActivityRecharge* DataManager::getPlayerActivityRecharge() const {
    return m_session->playerActivityRecharge.get();
}

void DataManager::setPlayerActivityPlan(PlayerActivityPlan* record) {
    m_session->playerActivityPlan.set(record);
}

PlayerActivityPlan* DataManager::getPlayerActivityPlan() const {
    return m_session->playerActivityPlan.get();
}

void DataManager::setPlayerActivityYueka(PlayerActivityYueka* record) {
    m_session->playerActivityYueka.set(record);
}

PlayerActivityYueka* DataManager::getPlayerActivityYueka() const {
    return m_session->playerActivityYueka.get();
}

void DataManager::setPlayerActivityInitial(PlayerActivityInitial* record) {
    m_session->playerActivityInitial.set(record);
}

PlayerActivityInitial* DataManager::getPlayerActivityInitial() const {
    return m_session->playerActivityInitial.get();
}

void DataManager::setPlayerActivityRechargeReward(PlayerActivityRechargeReward* recordOrNull) {
    // Here null does empty the slot, in contrast to the progress records above.
    m_session->playerActivityRechargeReward.set(recordOrNull);
}

PlayerActivityRechargeReward* DataManager::getPlayerActivityRechargeReward() const {
    return m_session->playerActivityRechargeReward.get();
}

void DataManager::setPlayerActivityLuckyTable(PlayerActivityLuckyTable* recordOrNull) {
    m_session->playerActivityLuckyTable.set(recordOrNull);
}

PlayerActivityLuckyTable* DataManager::getPlayerActivityLuckyTable() const {
    return m_session->playerActivityLuckyTable.get();
}

void DataManager::setPlayerActivitySale(PlayerActivitySale* recordOrNull) {
    m_session->playerActivitySale.set(recordOrNull);
}

PlayerActivitySale* DataManager::getPlayerActivitySale() const {
    // Null both before a first sale and after one was taken away; the two cases look alike.
    return m_session->playerActivitySale.get();
}

const IdMap<PlayerActivityDungeon>& DataManager::getPlayerActivityDungeonInfos() const {
    return m_session->eventDungeons;
}

void DataManager::setPlayerActivityDungeon(PlayerActivityDungeon* record) {
    // Uses a dungeon id as key, as setPlayerDungeon does, but in another map: dungeon 5 can have a
    // record in each.
    if (record) m_session->eventDungeons.set(record->getDungeonId(), record);
}

PlayerActivityDungeon* DataManager::getPlayerActivityDungeonByDungeonId(int dungeonId) const {
    return m_session->eventDungeons.find(dungeonId);
}

const IdMap<SevenDayRecord>& DataManager::getSevenDayRecords() const {
    return m_session->sevenDayRecords;
}

void DataManager::setSevenDayRecord(SevenDayRecord* record) {
    // Filed under the day, so a new record for day 3 replaces the old one for day 3.
    if (record) m_session->sevenDayRecords.set(record->getSignDay(), record);
}

SevenDayRecord* DataManager::getSevenDayRecord(int signDay) const {
    return m_session->sevenDayRecords.find(signDay);
}

std::vector<SevenDayRecord*> DataManager::getSevenDayRecordArray() const {
    // Not in calendar order: with days 1, 2 and 3 stored and day 1 stored again, the result is 2,
    // 3, 1.
    return m_session->sevenDayRecords.records();
}

const IdMap<PlayerActivityCumulate>& DataManager::getPlayerActivityCumulateDict() const {
    return m_session->cumulateSteps;
}

void DataManager::setPlayerActivityCumulate(PlayerActivityCumulate* record) {
    // Filed under the cumulate id, so the steps already stored under other ids remain.
    if (record) m_session->cumulateSteps.set(record->getCumulateId(), record);
}

PlayerActivityCumulate* DataManager::getPlayerActivityCumulate(int cumulateId) const {
    return m_session->cumulateSteps.find(cumulateId);
}

const IdMap<PlayerActivityRebate>& DataManager::getPlayerActivityRebateDict() const {
    return m_session->rebates;
}

void DataManager::setPlayerActivityRebate(PlayerActivityRebate* record) {
    if (record) m_session->rebates.set(record->getId(), record);
}

std::vector<PlayerActivityRebate*> DataManager::getPlayerActivityRebateArray() const {
    return m_session->rebates.records();
}

void DataManager::clearPlayerActivityRebate() {
    // Leaves playerActivityRebateCount as it was; set that on its own if it should fall too.
    m_session->rebates.clear();
}

void DataManager::setPlayerActivityRebateCount(int count) {
    // Stored as given and not worked out from the map, so it may differ from the number of rebate
    // records.
    m_session->playerActivityRebateCount = count;
}

int DataManager::getPlayerActivityRebateCount() const {
    return m_session->playerActivityRebateCount;
}

const IdMap<PlayerActivityExchange>& DataManager::getPlayerActivityExchangeDict() const {
    return m_session->exchangeRows;
}

void DataManager::setPlayerActivityExchange(PlayerActivityExchange* record) {
    // The key is the exchange type: of two rows with type 2, the later one remains.
    if (record) m_session->exchangeRows.set(record->getExchangeType(), record);
}

PlayerActivityExchange* DataManager::getPlayerActivityExchange(int exchangeType) const {
    // Null for a type without a row, which is the case for all types in a new Session.
    return m_session->exchangeRows.find(exchangeType);
}
