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
#include "Scene/Hub/MajorScene.h"
#include "Scene/Hub/Profile/MainUserInfoLayer.h"
#include "Scene/Manor/Heroes/ManorHeroLayer.h"
#include "Scene/Manor/ManorCastleLayer.h"
#include "Scene/Manor/ManorMarketLayer.h"
#include "Scene/Manor/Mine/ManorGoldOreLayer.h"
#include "Scene/Manor/Smithy/ManorSmithyLayer.h"
#include "Scene/Social/Chat/MainChatLayer.h"
#include "Scene/Social/Friends/MainFriendLayer.h"
#include "Scene/Task/MainDailyTaskLayer.h"
#include "Scene/Task/MainSignLayer.h"
#include "Scene/Task/MainTaskLayer.h"
#include "Scene/Transition/SceneParams.h"
#include "Widget/Dialog/ActivateLayer.h"

namespace {

struct Row {
    HubPanel id;
    std::function<ActivateLayer*()> create;
    std::function<void(ActivateLayer&, const SceneParams&)> prepare;
};

/// `prepare` runs each time the hub fetches the panel, before it is shown.
template <class Panel>
Row row(HubPanel id, void (*prepare)(Panel&, const SceneParams&) = nullptr) {
    return {id, [] { return make<Panel>(); },
            [prepare](ActivateLayer& panel, const SceneParams& params) {
                if (prepare) prepare(static_cast<Panel&>(panel), params);
            }};
}

void prepareSignIn(MainSignLayer& panel, const SceneParams& params) {
    if (params.has("showLevel")) panel.setShowLevel(params.getBool("showLevel"));
}

const Row* findRow(HubPanel id) {
    static const std::vector<Row> rows = {
        // One line for each panel.
        row<MainBagLayer>(HubPanel::bag),
        row<ManorCastleLayer>(HubPanel::castle),
        row<ManorGoldOreLayer>(HubPanel::goldMine),
        row<MainActivityRechargeLayer>(HubPanel::rechargeGift),
        row<MainActivityPlanLayer>(HubPanel::investmentPlan),
        row<MainActivityDungeonLayer>(HubPanel::dungeonTasks),
        row<MainActivityDungeon2Layer>(HubPanel::weekdayDungeons),
        row<MainSevenDayLayer>(HubPanel::sevenDays),
        row<MainActivityCumulateLayer>(HubPanel::rechargeEvents),
        row<MainActivityRankLayer>(HubPanel::rankings),
        row<MainActivityInitialLayer>(HubPanel::initialGift),
        row<MainActivitySpecialLayer>(HubPanel::limitedSale),
        row<MainUserInfoLayer>(HubPanel::profile),
        row<MainBagLayer>(HubPanel::bag),
        row<ManorCastleLayer>(HubPanel::castle),
        row<ManorGoldOreLayer>(HubPanel::goldMine),
        row<ManorMarketLayer>(HubPanel::market),
        row<ManorSmithyLayer>(HubPanel::smithy),
        row<MainUserInfoLayer>(HubPanel::profile),
        row<MainChatLayer>(HubPanel::chat),
        row<MainFriendLayer>(HubPanel::friends),
        row<MainDailyTaskLayer>(HubPanel::dailyTasks),
        row<MainTaskLayer>(HubPanel::mainTasks),
        row<MainSignLayer>(HubPanel::signIn, prepareSignIn),
    };
    const auto found = std::ranges::find(rows, id, &Row::id);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

ActivateLayer* createHubPanel(HubPanel id) {
    const Row* found = findRow(id);
    return found ? found->create() : nullptr;
}

void prepareHubPanel(HubPanel id, ActivateLayer& panel, const SceneParams& params) {
    if (const Row* found = findRow(id)) found->prepare(panel, params);
}

Node* createManorHeroLayer(MajorScene* scene) {
    return make<ManorHeroLayer>(MenuCallback(scene, &MajorScene::deactivateManorHeroLayer));
}
