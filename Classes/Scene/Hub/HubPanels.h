#pragma once

class ActivateLayer;

/// The dialogs that open over the town. Each has its line in `createHubPanel` and its typed getter on `MajorLayer`,
/// both in HubPanels.cpp.
///
/// - A panel is an `ActivateLayer` with a default constructor. The hub makes it on first use, adds it at z 100 and
///   keeps it until the hub is left.
/// - The hub plays the open sound and calls `activate()`. A panel redraws from the store, or sends its opening request,
///   in its override of `activate` or `onactivatedEnd`.
/// - A panel never calls the hub. The hub works out every button and red flag from the store, and does so again on
///   `Topic::kUpdateActivityInfo` (event buttons), `kUpdateDailyTask` and `kFriendEvent` (menu), `kUpdateMainTask`
///   and `kMajorUpdateFlag` (buildings) and `kMajorCastleLevelUp` (the castle's picture).
enum class HubPanel {
    goldMine,
    castle,
    market,
    smithy,
    profile,
    bag,
    chat,
    dailyTasks,
    friends,
    mainTasks,
    signIn,
    rechargeGift,
    investmentPlan,
    dungeonTasks,
    weekdayDungeons,
    sevenDays,
    rechargeEvents,
    rankings,
    initialGift,
    limitedSale,
};

ActivateLayer* createHubPanel(HubPanel id);
