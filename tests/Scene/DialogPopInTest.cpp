// The dialogs whose buttons answer only once their pop-in has ended.

#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Bag/BagExpPotionLayer.h"
#include "Scene/Bag/BagSoldCommitLayer.h"
#include "Scene/Bag/HeroCheckLayer.h"
#include "Scene/Bag/MainBagLayer.h"
#include "Scene/Event/SevenDay/MainSevenDayLayer.h"
#include "Scene/Guild/Campaign/GuildCompaignDialogs.h"
#include "Scene/Guild/Dungeon/GuildDropLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonLayer.h"
#include "Scene/Guild/League/GuildLeagueShopLayer.h"
#include "Scene/Hero/HeroFormationLayer.h"
#include "Scene/Hero/Sale/HeroSellLayer.h"
#include "Scene/Hero/Sale/HeroSoldLayer.h"
#include "Scene/Hub/Profile/MainSettingLayer.h"
#include "Scene/Hub/Profile/MainUserInfoLayer.h"
#include "Scene/Shared/Shop/SlotShopParts.h"
#include "Scene/Start/BindLayer.h"
#include "Scene/Task/MainSignLayer.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

// Shows each dialog of a list and taps its close button twice: during the pop-in, when the tap
// must do nothing, and after it, when the tap must close the dialog. The fixture loads the picture
// sheets and queues replies before a test body runs. The tests step time with run() and let
// replies in with deliverAll(), so the order of these steps and the taps decides what is proved.
// The second test does the same for rules opened from within another layer.
class PoppingDialogs : public ScreenFixture {
protected:
    PoppingDialogs() {
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, "player_level": 5})"), false);
        for (const char* sheet :
             {"channel-0", "hero-0", "guild_2-0", "guild_compaign-0", "guild_league-1", "guild_league_2"}) {
            assets::loadSheet(fmt::format("image/ui/{}", sheet));
        }
        assets::loadAplSheet("image/ui/hero_apl-1");
        // The log asks for its entries at each showing.
        replyNext("[]");
        // A second reply, because the first test shows the log twice.
        replyNext("[]");
    }

    /// A shop's purchase dialog, shown over the open shop.
    static ActivateLayer* purchaseOf(ActivateLayer* shop) {
        ui::place(scene(), shop).z(100);
        shop->setActivate();
        // Only direct children are searched. The dialog stays a child of its shop, which matters
        // when the test places and removes it.
        for (Node* child : shop->getChildren()) {
            if (auto* purchase = dynamic_cast<SlotShopCommitLayer*>(child)) return purchase;
        }
        return nullptr;
    }

    /// Taps the topmost close button at once, without letting the pop-in end.
    static void tapCloseNow() {
        const Node* close = shown("tips_close.png");
        // A failure returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(close);
        TouchDispatcher::shared().tap(close->getWorldBoundingBox().center());
    }
};

TEST_F(PoppingDialogs, CloseOnlyOnceTheirPopInHasEnded) {
    MainBagLayer* bag = ui::place(scene(), MainBagLayer::create());
    // Factories rather than dialogs, so that each is built in its own turn and no later entry's
    // close button is on the scene yet.
    const std::vector<std::pair<const char*, std::function<ActivateLayer*()>>> dialogs{
        {"binding", [] { return make<BindLayer>(); }},
        {"profile", [] { return make<MainUserInfoLayer>(); }},
        {"settings", [] { return make<MainSettingLayer>(); }},
        {"formation", [] { return make<HeroFormationLayer>(nullptr); }},
        {"hero sale", [] { return make<HeroSellLayer>(nullptr); }},
        {"hero returns", [] { return make<HeroSoldLayer>(nullptr); }},
        {"sale", [] { return make<BagSoldCommitLayer>(nullptr); }},
        {"exp potions", [bag] { return make<BagExpPotionLayer>(bag); }},
        {"hero pack", [] { return make<HeroCheckLayer>(nullptr); }},
        {"guild dungeon rules", [] { return make<GuildRuleLayer>(); }},
        {"guild boss drops", [] { return make<GuildDropLayer>(); }},
        {"guild campaign rules", [] { return make<GuildCompaignRuleLayer>(); }},
        {"guild campaign log", [] { return make<GuildCompaignLogLayer>(); }},
        {"seven days", [] { return make<MainSevenDayLayer>(); }},
        {"sign-in", [] { return make<MainSignLayer>(); }},
        {"league purchase", [] { return purchaseOf(make<GuildLeagueShopLayer>()); }},
        {"medal purchase", [] { return purchaseOf(make<GuildCompaignShopLayer>()); }},
    };
    for (const auto& [name, create] : dialogs) {
        SCOPED_TRACE(name);
        ActivateLayer* dialog = create();
        // A purchase dialog already hangs in its shop and must not be placed again.
        if (!dialog->getParent()) ui::place(scene(), dialog).z(100);
        dialog->activate();
        run(0.1f);
        tapCloseNow();
        // With the 0.1 s before the early tap this makes 0.3 s, enough for the pop-in to end.
        run(0.2f);
        deliverAll();
        EXPECT_TRUE(dialog->isActivate());
        tapCloseNow();
        EXPECT_FALSE(dialog->isActivate());
        run(0.2f);

        dialog->activate();
        run(0.3f);
        deliverAll();
        tapCloseNow();
        EXPECT_FALSE(dialog->isActivate()) << "when shown again";
        run(0.2f);
        // Climbs to the node placed in the scene: the dialog itself, or the shop around a purchase
        // dialog. Removing less would leave the shop's buttons for the next entry to find.
        Node* owner = dialog;
        while (owner->getParent() != scene()) owner = owner->getParent();
        owner->removeFromParent();
    }
}

TEST_F(PoppingDialogs, TheSevenDayRulesCloseOnlyOnceTheirPopInHasEnded) {
    auto* days = ui::place(scene(), make<MainSevenDayLayer>()).get();
    days->activate();
    // The layer's own pop-in ends first, so that only that of the rules is tested.
    run(0.5f);
    TouchDispatcher::shared().tap(shown("seven_icon_ask.png")->getWorldBoundingBox().center());
    run(0.1f);
    tapCloseNow();
    run(0.2f);
    ASSERT_TRUE(shown("seven_lbl_tips_title.png"));
    tapCloseNow();
    run(0.2f);
    EXPECT_FALSE(shown("seven_lbl_tips_title.png"));
    // Had a tap reached the layer's own close button beneath the rules, the layer would be closed
    // now.
    EXPECT_TRUE(days->isActivate());
}

}  // namespace
