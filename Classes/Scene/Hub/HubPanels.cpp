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
    case HubPanel::dungeonTasks: return make<MainActivityDungeonLayer>();
    case HubPanel::weekdayDungeons: return make<MainActivityDungeon2Layer>();
    case HubPanel::sevenDays: return make<MainSevenDayLayer>();
    case HubPanel::rechargeEvents: return make<MainActivityCumulateLayer>();
    case HubPanel::rankings: return make<MainActivityRankLayer>();
    case HubPanel::initialGift: return make<MainActivityInitialLayer>();
    case HubPanel::limitedSale: return make<MainActivitySpecialLayer>();
    }
    return nullptr;
}
