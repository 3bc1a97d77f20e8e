#pragma once

class ActivateLayer;
class MajorScene;
class SceneParams;

namespace engine {
class Node;
}

/// The dialogs that open over the town. Each has one row in HubPanels.cpp.
///
/// - A panel is an `ActivateLayer` with a default constructor. The hub makes it on first use, adds it at z 100 and
///   keeps it until the hub is left.
/// - The hub plays the open sound, runs the row's `prepare` and calls `activate()`. A panel redraws from the store, or
///   sends its opening request, in its override of `activate` or `onactivatedEnd`.
/// - A panel never calls the hub. The hub works out every button and red flag from the store, and does so again on
///   `Topic::kUpdateActivityInfo` (event buttons), `kUpdateDailyTask` and `kFriendEvent` (menu), `kUpdateMainTask`
///   and `kMajorUpdateFlag` (buildings) and `kMajorCastleLevelUp` (the castle's picture).
enum class HubPanel {
    goldMine,         ///< `ManorGoldOreLayer`
    castle,           ///< `ManorCastleLayer`
    market,           ///< `ManorMarketLayer`
    smithy,           ///< `ManorSmithyLayer`
    profile,          ///< `MainUserInfoLayer`
    bag,              ///< `MainBagLayer`
    chat,             ///< `MainChatLayer`
    dailyTasks,       ///< `MainDailyTaskLayer`
    friends,          ///< `MainFriendLayer`
    mainTasks,        ///< `MainTaskLayer`
    signIn,           ///< `MainSignLayer`; a hint opens it with the parameter "showLevel"
    rechargeGift,     ///< `MainActivityRechargeLayer`
    investmentPlan,   ///< `MainActivityPlanLayer`
    dungeonTasks,     ///< `MainActivityDungeonLayer`
    weekdayDungeons,  ///< `MainActivityDungeon2Layer`
    sevenDays,        ///< `MainSevenDayLayer`
    rechargeEvents,   ///< `MainActivityCumulateLayer`
    rankings,         ///< `MainActivityRankLayer`
    initialGift,      ///< `MainActivityInitialLayer`
    limitedSale,      ///< `MainActivitySpecialLayer`
};

/// Null for a panel without a row.
ActivateLayer* createHubPanel(HubPanel id);
/// Runs the row's `prepare`, if it has one, on the panel that `createHubPanel` made.
void prepareHubPanel(HubPanel id, ActivateLayer& panel, const SceneParams& params);

/// The hall of the manor's heroes, which covers the whole hub and is made anew for each visit.
engine::Node* createManorHeroLayer(MajorScene* scene);
