/*
 * Ties each hub panel id to its class, once for making the panel and once for handing it out under
 * its own type. The getters belong to MajorLayer, whose other methods are in MajorLayer.cpp; they
 * go through its getPanel, which calls createHubPanel the first time an id is asked for and
 * returns the kept panel afterwards. The casts are not checked at run time, so an id must name the
 * same class in the switch and in its getter. The includes are needed in full, since both making a
 * panel and casting down to it take the complete class.
 */
#include "Scene/Hub/HubPanels.h"

#include "Scene/Bag/MainBagLayer.h"
#include "Scene/Event/Dungeon/MainActivityDungeon2Layer.h"
#include "Scene/Event/Dungeon/MainActivityDungeonLayer.h"
#include "Scene/Event/Gift/MainActivityInitialLayer.h"
#include "Scene/Event/Gift/MainActivityRechargeLayer.h"
#include "Scene/Event/Gift/MainActivitySpecialLayer.h"
#include "Scene/Event/Plan/MainActivityPlanLayer.h"
#include "Scene/Event/Rank/MainActivityRankLayer.h"
#include "Scene/Event/Recharge/MainActivityCumulateLayer.h"
#include "Scene/Event/SevenDay/MainSevenDayLayer.h"
#include "Scene/Hub/MajorLayer.h"
#include "Scene/Hub/Profile/MainUserInfoLayer.h"
#include "Scene/Manor/ManorCastleLayer.h"
#include "Scene/Manor/ManorMarketLayer.h"
#include "Scene/Manor/Mine/ManorGoldOreLayer.h"
#include "Scene/Manor/Smithy/ManorSmithyLayer.h"
#include "Scene/Social/Chat/MainChatLayer.h"
#include "Scene/Social/Friends/MainFriendLayer.h"
#include "Scene/Task/MainDailyTaskLayer.h"
#include "Scene/Task/MainSignLayer.h"
#include "Scene/Task/MainTaskLayer.h"

// Makes a new panel at each call and keeps no record of it; getPanel does the keeping and adds the
// panel to the hub. The switch has no default, so a compiler that warns about unhandled
// enumerators can point out an id added without its case.
ActivateLayer* createHubPanel(HubPanel id) {
    switch (id) {
    case HubPanel::goldMine: return make<ManorGoldOreLayer>();
    case HubPanel::castle: return make<ManorCastleLayer>();
    case HubPanel::market: return make<ManorMarketLayer>();
    case HubPanel::smithy: return make<ManorSmithyLayer>();
    case HubPanel::profile: return make<MainUserInfoLayer>();
    case HubPanel::bag: return make<MainBagLayer>();
    case HubPanel::chat: return make<MainChatLayer>();
    case HubPanel::dailyTasks: return make<MainDailyTaskLayer>();
    case HubPanel::friends: return make<MainFriendLayer>();
    case HubPanel::mainTasks: return make<MainTaskLayer>();
    case HubPanel::signIn: return make<MainSignLayer>();
    case HubPanel::rechargeGift: return make<MainActivityRechargeLayer>();
    case HubPanel::investmentPlan: return make<MainActivityPlanLayer>();
    // This id and the next lead to classes whose names differ by one digit. Swapping them would
    // still compile, and the two getters below would then cast to the wrong class.
    case HubPanel::dungeonTasks: return make<MainActivityDungeonLayer>();
    case HubPanel::weekdayDungeons: return make<MainActivityDungeon2Layer>();
    case HubPanel::sevenDays: return make<MainSevenDayLayer>();
    case HubPanel::rechargeEvents: return make<MainActivityCumulateLayer>();
    case HubPanel::rankings: return make<MainActivityRankLayer>();
    case HubPanel::initialGift: return make<MainActivityInitialLayer>();
    case HubPanel::limitedSale: return make<MainActivitySpecialLayer>();
    }
    // Reached only by a value that is none of the enumerators, as each of them has its case above.
    return nullptr;
}

// Like the other getters here, this makes the panel if it has not been opened yet, but does not
// activate it. A caller who wants it on screen needs showPanel or must call activate itself.
ManorGoldOreLayer* MajorLayer::getManorGoldOreLayer() {
    return static_cast<ManorGoldOreLayer*>(getPanel(HubPanel::goldMine));
}

ManorCastleLayer* MajorLayer::getManorCastleLayer() {
    return static_cast<ManorCastleLayer*>(getPanel(HubPanel::castle));
}

ManorMarketLayer* MajorLayer::getManorMarketLayer() {
    return static_cast<ManorMarketLayer*>(getPanel(HubPanel::market));
}

ManorSmithyLayer* MajorLayer::getManorSmithyLayer() {
    return static_cast<ManorSmithyLayer*>(getPanel(HubPanel::smithy));
}

MainUserInfoLayer* MajorLayer::getMainUserInfoLayer() {
    return static_cast<MainUserInfoLayer*>(getPanel(HubPanel::profile));
}

MainBagLayer* MajorLayer::getMainBagLayer() {
    return static_cast<MainBagLayer*>(getPanel(HubPanel::bag));
}

MainChatLayer* MajorLayer::getMainChatLayer() {
    return static_cast<MainChatLayer*>(getPanel(HubPanel::chat));
}

MainDailyTaskLayer* MajorLayer::getMainDailyTaskLayer() {
    return static_cast<MainDailyTaskLayer*>(getPanel(HubPanel::dailyTasks));
}

MainFriendLayer* MajorLayer::getMainFriendLayer() {
    return static_cast<MainFriendLayer*>(getPanel(HubPanel::friends));
}

MainTaskLayer* MajorLayer::getMainTaskLayer() {
    return static_cast<MainTaskLayer*>(getPanel(HubPanel::mainTasks));
}

// More than a lookup: for this id getPanel also sends the level reward request, so each call here
// costs a request to the server.
MainSignLayer* MajorLayer::getMainSignLayer() {
    return static_cast<MainSignLayer*>(getPanel(HubPanel::signIn));
}

MainActivityRechargeLayer* MajorLayer::getMainActivityRechargeLayer() {
    return static_cast<MainActivityRechargeLayer*>(getPanel(HubPanel::rechargeGift));
}

MainActivityPlanLayer* MajorLayer::getMainActivityPlanLayer() {
    return static_cast<MainActivityPlanLayer*>(getPanel(HubPanel::investmentPlan));
}

MainActivityDungeonLayer* MajorLayer::getMainActivityDungeonLayer() {
    return static_cast<MainActivityDungeonLayer*>(getPanel(HubPanel::dungeonTasks));
}

MainActivityDungeon2Layer* MajorLayer::getMainActivityDungeon2Layer() {
    return static_cast<MainActivityDungeon2Layer*>(getPanel(HubPanel::weekdayDungeons));
}

MainSevenDayLayer* MajorLayer::getMainSevenDayLayer() {
    return static_cast<MainSevenDayLayer*>(getPanel(HubPanel::sevenDays));
}

// Goes with rechargeEvents; the similarly named rechargeGift belongs to MainActivityRechargeLayer.
MainActivityCumulateLayer* MajorLayer::getMainActivityCumulateLayer() {
    return static_cast<MainActivityCumulateLayer*>(getPanel(HubPanel::rechargeEvents));
}

MainActivityRankLayer* MajorLayer::getMainActivityRankLayer() {
    return static_cast<MainActivityRankLayer*>(getPanel(HubPanel::rankings));
}

MainActivityInitialLayer* MajorLayer::getMainActivityInitialLayer() {
    return static_cast<MainActivityInitialLayer*>(getPanel(HubPanel::initialGift));
}

MainActivitySpecialLayer* MajorLayer::getMainActivitySpecialLayer() {
    return static_cast<MainActivitySpecialLayer*>(getPanel(HubPanel::limitedSale));
}
