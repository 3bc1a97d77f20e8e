/*
 * Copies the event part of a game-start reply into DataManager, one key at a time. Helper
 * templates take a key's value and a pointer to the matching setter, build the record and hand it
 * over. What they differ in is the treatment of an absent key: storeOne passes null on, while
 * storePresent leaves the setter uncalled. The month card also touches the shop items in
 * CacheManager, and the rebates need a clearing step of their own.
 */
#include "Manager/ActivityState.h"

#include "Manager/CacheManager.h"
#include "Manager/DataManager.h"
#include "Model/Activity/ActivityRecords.h"
#include "Model/Player/RewardRecords.h"

namespace {

/// Hands the setter the record, or null for a null value.
template <class Kind>
Kind* storeOne(const JsonValue& value, void (DataManager::*setter)(Kind*)) {
    Kind* record = value.isNull() ? nullptr : Kind::create(value);
    (DataManager::sharedInstance()->*setter)(record);
    // The return value lets a caller make further steps depend on whether the record was present.
    return record;
}

/// A record that only a present key replaces: an absent one leaves the stored record as it was.
template <class Kind>
Kind* storePresent(const JsonValue& value, void (DataManager::*setter)(Kind*)) {
    return value.isNull() ? nullptr : storeOne(value, setter);
}

template <class Kind>
void storeEach(const JsonValue& array, void (DataManager::*setter)(Kind*)) {
    // Stores element by element and clears nothing, so an empty array makes no setter call.
    for (const JsonValue& element : array) storeOne(element, setter);
}

void storeMonthCard(const JsonValue& data) {
    // The card's shop item follows the card: it is cached while the event exists and removed by
    // its fixed id once the event is gone.
    if (const auto* card = storeOne(data["activityYueka"], &DataManager::setActivityYueka)) {
        CacheManager::sharedInstance()->setShopItemInfo(card->getShopItemInfo());
    } else {
        CacheManager::sharedInstance()->removeShopItemInfo(ActivityYuekaParams::kShopItemId);
    }
    // Times are adjusted only on a record that has just been built, so a stored one is not
    // adjusted again when the key is absent.
    if (auto* owned = storePresent(data["playerActivityYueka"], &DataManager::setPlayerActivityYueka))
        owned->adjustTime();
}

void storeRebates(const JsonValue& data) {
    storeOne(data["activityRebate"], &DataManager::setActivityRebate);
    DataManager::sharedInstance()->setPlayerActivityRebateCount(data["activityRebateCount"].asInt());
    const JsonValue rebates = data["playerActivityRebateArray"];
    // An empty array would make storeEach do nothing and leave old rebates in place, so this case
    // is cleared explicitly.
    if (!rebates.isArray() || rebates.empty()) DataManager::sharedInstance()->clearPlayerActivityRebate();
    storeEach(rebates, &DataManager::setPlayerActivityRebate);
}

}  // namespace

void storeActivityState(const JsonValue& data) {
    storeOne(data["activityRecharge"], &DataManager::setActivityRecharge);
    storePresent(data["playerActivityRecharge"], &DataManager::setPlayerActivityRecharge);
    storeOne(data["activityPlan"], &DataManager::setActivityPlan);
    storePresent(data["playerActivityPlan"], &DataManager::setPlayerActivityPlan);
    storeOne(data["activityDungeon"], &DataManager::setActivityDungeon);
    storeEach(data["playerActivityDungeonArray"], &DataManager::setPlayerActivityDungeon);
    storeMonthCard(data);
    storeOne(data["activityDungeon2"], &DataManager::setActivityDungeon2);
    storeOne(data["sevenDayParams"], &DataManager::setSevenDayParams);
    storeEach(data["sevenDayRecordArray"], &DataManager::setSevenDayRecord);
    storeOne(data["activityCumulate"], &DataManager::setActivityCumulate);
    storeEach(data["playerActivityCumulateArray"], &DataManager::setPlayerActivityCumulate);
    storeRebates(data);
    storeOne(data["activityRechargeReward"], &DataManager::setActivityRechargeReward);
    // Goes through storeOne, so a missing key passes null here, unlike the player's recharge and
    // plan records above.
    storeOne(data["playerRechargeReward"], &DataManager::setPlayerActivityRechargeReward);
    storeOne(data["activityLuckyTable"], &DataManager::setActivityLuckyTable);
    storeOne(data["playerLuckyTable"], &DataManager::setPlayerActivityLuckyTable);
    storeOne(data["activityExchange"], &DataManager::setActivityExchange);
    storeEach(data["playerActivityExchangeArray"], &DataManager::setPlayerActivityExchange);
    storeOne(data["activityRankCompaign"], &DataManager::setActivityRankCompaign);
    storeOne(data["activityRankBattlePower"], &DataManager::setActivityRankBattlePower);
    // The player's progress is looked at only when the event itself is in the reply.
    if (storeOne(data["activityInitial"], &DataManager::setActivityInitial)) {
        storePresent(data["playerActivityInitial"], &DataManager::setPlayerActivityInitial);
    }
    if (storeOne(data["activitySale"], &DataManager::setActivitySpecialParams)) {
        storePresent(data["playerActivitySale"], &DataManager::setPlayerActivitySale);
    }
}
