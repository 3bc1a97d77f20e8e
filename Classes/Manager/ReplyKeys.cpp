/*
 * Moves the parts of a server reply into the player-state store. Each key constant pairs a name in
 * the reply's data with a shape and a function, and storeFrom looks the name up, checks the shape
 * and passes objects to that function. For nearly all keys the function is made from a DataManager
 * setter: the setter's parameter type picks the record class, the record is created, its times are
 * shifted, and the setter receives it. The mail key differs, as it only adds to the notice log.
 * The modifiers return changed copies, so the shared constants stay as defined.
 */
#include "Manager/ReplyKeys.h"

#include "Manager/NewItemLogManager.h"
#include "Manager/Stores.h"
#include "Model/Activity/DungeonEvents.h"
#include "Model/Activity/GiftEvents.h"
#include "Model/Activity/RechargeEvents.h"
#include "Model/Activity/SubscriptionEvents.h"
#include "Model/Records.h"

// Working on a copy lets one call ask for notices without turning them on for other users of the
// constant. The flag matters only where the setter takes a bool; the one-argument overload of
// storeWith drops it.
ReplyKey ReplyKey::withNotices() const {
    ReplyKey key = *this;
    key.m_manner.notices = true;
    return key;
}

// Only the pointer is kept, so the text must outlive the key, as a string literal does. The shape,
// the storer and earlier modifiers carry over, so the value under the new name needs the same
// shape.
ReplyKey ReplyKey::named(const char* name) const {
    ReplyKey key = *this;
    key.m_name = name;
    return key;
}

// Has no effect on an object key, since storeFrom returns from that branch before it looks at the
// clearer.
ReplyKey ReplyKey::replacing(Clearer clear) const {
    ReplyKey key = *this;
    key.m_clear = clear;
    return key;
}

// Has no effect on an array key; to empty a stored list, use a clearer instead.
ReplyKey ReplyKey::orCleared() const {
    ReplyKey key = *this;
    key.m_clearedWhenAbsent = true;
    return key;
}

void ReplyKey::storeFrom(const JsonValue& data) const {
    const JsonValue value = data[m_name];
    if (m_shape == Shape::object) {
        // With m_clearedWhenAbsent set, a value of a wrong type is passed on as well as an absent
        // one, and read turns either into null for the setter. Without it, such a value leaves the
        // store as it was.
        if (value.isObject() || m_clearedWhenAbsent) m_storer(value, m_manner);
        return;
    }
    // The array's presence decides, not its length: with a clearer, an empty array removes the
    // stored entries and adds none, while a missing key leaves them. The clearing has to come
    // before the loop, or it would wipe the records just stored.
    if (value.isArray() && m_clear) (playerData()->*m_clear)();
    for (const JsonValue& element : value) {
        // An array of an object, a null and another object calls the storer twice. The null is
        // skipped, so it cannot reach a setter as a request to clear.
        if (element.isObject()) m_storer(element, m_manner);
    }
}

namespace keys {
namespace {

// Builds the record that a setter takes, or null when there is no object to read. The test for
// adjustTime is made at compile time, so a class without that method is accepted and left
// unshifted. Renaming the method in one class would therefore end its time shift without a compile
// error.
template <class Record>
Record* read(const JsonValue& object) {
    if (!object.isObject()) return nullptr;
    Record* record = Record::create(object);
    // Every reply's record is shifted, also the team campaign's of the replies that would store it unshifted: its
    // times would stay on the server's clock while the screens compare them with the device's.
    if constexpr (requires { record->adjustTime(); }) record->adjustTime();
    return record;
}

// Chosen for setters that take just the record; the manner has nowhere to go and is ignored.
template <class Record>
void storeWith(void (DataManager::*setter)(Record*), const JsonValue& object, ReplyKey::Manner) {
    (playerData()->*setter)(read<Record>(object));
}

// Chosen for setters with a bool after the record. The flag is passed explicitly each time, so a
// default value in the setter's declaration plays no part here.
template <class Record>
void storeWith(void (DataManager::*setter)(Record*, bool), const JsonValue& object, ReplyKey::Manner manner) {
    (playerData()->*setter)(read<Record>(object), manner.notices);
}

/// The record's class follows from the setter.
template <auto setter>
void store(const JsonValue& object, ReplyKey::Manner manner) {
    // Overload resolution on the setter's type picks the variant and deduces the record class.
    // Each instantiation is a plain function matching Storer, which is how keys for different
    // records can share one type.
    storeWith(setter, object, manner);
}

// Being constexpr, this lets the keys below be initialized as constants, before dynamic
// initialization, so their use does not depend on the order in which source files are initialized.
template <auto setter>
constexpr ReplyKey one(const char* name) {
    return {name, ReplyKey::Shape::object, store<setter>};
}

// Uses the same storer as a single object would; only the shape differs, so storeFrom calls it
// once for each object in the array.
template <auto setter>
constexpr ReplyKey many(const char* name) {
    return {name, ReplyKey::Shape::array, store<setter>};
}

// Skips read and the player-state store: the three numbers go straight to the notice log. The
// manner is unused, so these notices appear in the log without withNotices.
void announceMail(const JsonValue& annex, ReplyKey::Manner) {
    NewItemLogManager::sharedInstance()->addLog(static_cast<NEW_ITEM_TYPE>(annex["type"].asInt()), annex["id"].asInt(),
                                                annex["count"].asInt(), NEW_ITEM_TATGET::mail);
}

}  // namespace

// The player
const ReplyKey playerInfo = one<&DataManager::setPlayerInfo>("playerInfo");
const ReplyKey playerRecord = one<&DataManager::setPlayerRecord>("playerRecord");
const ReplyKey playerGuide = one<&DataManager::setPlayerGuide>("playerGuide");
// Feeds the same setter as playerGuide; only the name looked up in the reply differs.
const ReplyKey playerGuideInfo = one<&DataManager::setPlayerGuide>("playerGuideInfo");
const ReplyKey playerJudge = one<&DataManager::setPlayerJudge>("playerJudge");
const ReplyKey playerTipsArray = many<&DataManager::setPlayerTipsInfo>("playerTipsArray");
const ReplyKey playerShopRecord = one<&DataManager::setPlayerShopRecord>("playerShopRecord");
const ReplyKey playerShopRecordArray = many<&DataManager::setPlayerShopRecord>("playerShopRecordArray");

// Items and equipment
const ReplyKey playerItem = one<&DataManager::updatePlayerItem>("playerItem");
const ReplyKey playerItemArray = many<&DataManager::updatePlayerItem>("playerItemArray");
// Goes through a different setter from playerItemArray, so the two keys are not interchangeable
// even though both carry arrays.
const ReplyKey playerBagItemArray = many<&DataManager::setPlayerBagItem>("playerBagItemArray");
const ReplyKey playerEquipment = one<&DataManager::setPlayerEquipment>("playerEquipment");
const ReplyKey playerEquipmentArray = many<&DataManager::setPlayerEquipment>("playerEquipmentArray");
// This key, playerItemArray and dungeonItems all look up "playerItemArray" but use different
// setters. A handler should pick one, since passing two to a single store call would hand the same
// objects to both setters.
const ReplyKey itemStock = many<&DataManager::setPlayerItem>("playerItemArray");
const ReplyKey dungeonItems = many<&DataManager::updateDungeonPlayerItem>("playerItemArray");
const ReplyKey annexArray("annexArray", ReplyKey::Shape::array, announceMail);

// Heroes
const ReplyKey playerHero = one<&DataManager::setPlayerHero>("playerHero");
const ReplyKey playerHeroArray = many<&DataManager::setPlayerHero>("playerHeroArray");
const ReplyKey playerHeroDisband = one<&DataManager::setPlayerHeroDisband>("playerHeroDisband");
const ReplyKey playerHeroDisbandArray = many<&DataManager::setPlayerHeroDisband>("playerHeroDisbandArray");
const ReplyKey playerDestiny = one<&DataManager::setPlayerDestiny>("playerDestiny");
const ReplyKey playerRecruit = one<&DataManager::setPlayerRecruit>("playerRecruit");
const ReplyKey playerRecruitArray = many<&DataManager::setPlayerRecruit>("playerRecruitArray");
const ReplyKey playerMounts = one<&DataManager::setPlayerMounts>("playerMounts");
const ReplyKey playerMountsArray = many<&DataManager::setPlayerMounts>("playerMountsArray");

// Missions and dungeons
const ReplyKey playerMission = one<&DataManager::updatePlayerMission>("playerMission");
// The array goes through setPlayerMission, whereas a single playerMission goes through
// updatePlayerMission.
const ReplyKey playerMissionArray = many<&DataManager::setPlayerMission>("playerMissionArray");
const ReplyKey playerMissionChest = one<&DataManager::setPlayerMissionChest>("playerMissionChest");
const ReplyKey playerMissionChestArray = many<&DataManager::setPlayerMissionChest>("playerMissionChestArray");
const ReplyKey playerDungeon = one<&DataManager::setPlayerDungeon>("playerDungeon");
const ReplyKey playerDungeonArray = many<&DataManager::setPlayerDungeon>("playerDungeonArray");
const ReplyKey playerDungeonChest = one<&DataManager::setPlayerDungeonChest>("playerDungeonChest");

// Expedition
const ReplyKey playerExpedition = one<&DataManager::setPlayerExpedition>("playerExpedition");
const ReplyKey playerExpeditionArray = many<&DataManager::setPlayerExpedition>("playerExpeditionArray");
const ReplyKey playerExpeditionHeroArray = many<&DataManager::setPlayerExpeditionHero>("playerExpeditionHeroArray");
const ReplyKey playerExpeditionInfo = one<&DataManager::setPlayerExpeditionInfo>("playerExpeditionInfo");
// The setter's spelling differs from the key's; only the quoted name has to match the reply.
const ReplyKey playerExpeditionShop = one<&DataManager::setPlayerExpenditionShop>("playerExpeditionShop");

// Arena and campaigns
const ReplyKey playerCompaign = one<&DataManager::setPlayerCompaign>("playerCompaign");
// The quoted spelling is the lookup key, so correcting it here alone would make the lookup miss,
// and the reply's value would be ignored without an error.
const ReplyKey playerCompaignShop = one<&DataManager::setPlayerCompaignShop>("playerCompaignShop");
const ReplyKey playerTeamCompaign = one<&DataManager::setPlayerTeamCompaign>("playerTeamCompaign");
const ReplyKey playerGuildCompaign = one<&DataManager::setPlayerGuildCompaign>("playerGuildCompaign");
const ReplyKey playerGuildCompaignShop = one<&DataManager::setPlayerGuildCompaignShop>("playerGuildCompaignShop");

// Guild
const ReplyKey guildInfo = one<&DataManager::setGuildInfo>("guildInfo");
const ReplyKey playerGuildInfo = one<&DataManager::setPlayerGuildInfo>("playerGuildInfo");
const ReplyKey playerGuildBuild = one<&DataManager::setPlayerGuildBuild>("playerGuildBuild");
const ReplyKey guildDungeonSetting = one<&DataManager::setGuildDungeonSetting>("guildDungeonSetting");
const ReplyKey guildPlayerDkpArray = many<&DataManager::setGuildPlayerDkp>("guildPlayerDkpArray");

// Guild league
const ReplyKey playerGuildLeagueInfo = one<&DataManager::setPlayerGuildLeagueInfo>("playerGuildLeagueInfo");
const ReplyKey guildLeagueArrange = one<&DataManager::setGuildLeagueArrange>("guildLeagueArrange");
const ReplyKey guildLeagueDefender = one<&DataManager::setGuildLeagueDefender>("guildLeagueDefender");
const ReplyKey guildLeagueStatus = one<&DataManager::setGuildLeagueStatus>("guildLeagueStatus");
const ReplyKey playerLeagueShop = one<&DataManager::setPlayerGuildLeagueShop>("playerLeagueShop");

// Manor and fort
const ReplyKey playerManorBuild = one<&DataManager::setPlayerManorBuild>("playerManorBuild");
const ReplyKey playerManorSkill = one<&DataManager::setPlayerManorSkill>("playerManorSkill");
const ReplyKey playerMarket = one<&DataManager::setPlayerMarket>("playerMarket");
const ReplyKey playerManorHero = one<&DataManager::setPlayerManorHero>("playerManorHero");
const ReplyKey playerManorHeroArray = many<&DataManager::setPlayerManorHero>("playerManorHeroArray");
const ReplyKey playerExploration = one<&DataManager::setPlayerExploration>("playerExploration");
const ReplyKey playerExplorationArray = many<&DataManager::setPlayerExploration>("playerExplorationArray");

// Tasks and rewards
const ReplyKey playerTask = one<&DataManager::setPlayerTask>("playerTask");
const ReplyKey playerDailyTask = one<&DataManager::setPlayerDailyTask>("playerDailyTask");
const ReplyKey playerDailyTaskArray = many<&DataManager::setPlayerDailyTask>("playerDailyTaskArray");
const ReplyKey playerMainTask = one<&DataManager::setPlayerMainTask>("playerMainTask");
const ReplyKey playerMainTaskArray = many<&DataManager::setPlayerMainTask>("playerMainTaskArray");
const ReplyKey playerSignRewardArray = many<&DataManager::setPlayerSignReward>("playerSignRewardArray");
const ReplyKey playerLevelRewardArray = many<&DataManager::setPlayerLevelReward>("playerLevelRewardArray");
const ReplyKey sevenDayRecordArray = many<&DataManager::setSevenDayRecord>("sevenDayRecordArray");

// Friends
const ReplyKey playerFriend = one<&DataManager::setPlayerFriend>("playerFriend");
const ReplyKey playerFriendArray = many<&DataManager::setPlayerFriend>("playerFriendArray");
const ReplyKey playerFriendEnergy = one<&DataManager::setPlayerFriendEnergy>("playerFriendEnergy");

// Timed events
const ReplyKey playerActivityYueka = one<&DataManager::setPlayerActivityYueka>("playerActivityYueka");
const ReplyKey playerActivityInitial = one<&DataManager::setPlayerActivityInitial>("playerActivityInitial");
const ReplyKey playerActivityPlan = one<&DataManager::setPlayerActivityPlan>("playerActivityPlan");
const ReplyKey playerActivityRecharge = one<&DataManager::setPlayerActivityRecharge>("playerActivityRecharge");
const ReplyKey playerActivitySale = one<&DataManager::setPlayerActivitySale>("playerActivitySale");
const ReplyKey playerRechargeReward = one<&DataManager::setPlayerActivityRechargeReward>("playerRechargeReward");
const ReplyKey playerLuckyTable = one<&DataManager::setPlayerActivityLuckyTable>("playerLuckyTable");
const ReplyKey playerActivityDungeon = one<&DataManager::setPlayerActivityDungeon>("playerActivityDungeon");
const ReplyKey playerActivityDungeonArray = many<&DataManager::setPlayerActivityDungeon>("playerActivityDungeonArray");
const ReplyKey playerActivityExchange = one<&DataManager::setPlayerActivityExchange>("playerActivityExchange");
const ReplyKey playerActivityExchangeArray =
    many<&DataManager::setPlayerActivityExchange>("playerActivityExchangeArray");
const ReplyKey playerActivityCumulate = one<&DataManager::setPlayerActivityCumulate>("playerActivityCumulate");
const ReplyKey playerActivityCumulateArray =
    many<&DataManager::setPlayerActivityCumulate>("playerActivityCumulateArray");
const ReplyKey playerActivityRebateArray = many<&DataManager::setPlayerActivityRebate>("playerActivityRebateArray");

}  // namespace keys
