#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Bag/HeroCheckLayer.h"
#include "Scene/Bag/MainBagLayer.h"
#include "Widget/Kit/Build.h"
#include "support/ScreenFixture.h"

namespace {

constexpr int kScraps = 20;

/// The hooks through which the tutorial works the bag.
class BagLesson : public ScreenFixture {
protected:
    BagLesson() {
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 3001, "max_bag_capacity": 60})"), false);
        playerData()->isNeedBagUpdate();
        // Hero cards are listed before materials.
        for (int hero = 121; hero <= 133; ++hero) {
            give(hero + 200, 1);
            give(hero + 300, 1);
        }
    }

public:
    static void give(int itemId, int count) {
        playerData()->setPlayerItem(PlayerItem::create(JsonValue().set("item_id", itemId).set("item_count", count)));
        playerData()->setPlayerBagItem(PlayerBagItem::create(
            JsonValue().set("id", itemId).set("type", 1).set("real_id", itemId).set("stack_size", count)));
    }

protected:
    static MainBagLayer* openForLesson() {
        MainBagLayer* bag = ui::place(scene(), MainBagLayer::create());
        bag->guide8_2Adjust();
        bag->activate();
        run(0.5f);
        loadPictures();
        return bag;
    }
};

TEST_F(BagLesson, ScrollsTheScrapsIntoTheFifthRowAndAssemblesThem) {
    give(kScraps, 5);
    MainBagLayer* bag = openForLesson();
    const Node* scraps = shown("image/item/dj0020.png");
    ASSERT_TRUE(scraps);
    const Vec2 mark = ui::visibleCenter() + Vec2(53 + 96 * 2, 165 - 96 * 4);
    EXPECT_TRUE(scraps->containsWorldPoint(mark));

    bag->guide8_3Touched();
    run(0.5f);
    EXPECT_TRUE(shown("bag_btn_assemble.png")->containsWorldPoint(ui::visibleCenter() + Vec2(-154, -226)));
    bag->guide8_5Touched();
    EXPECT_FALSE(bag->isActivate());
}

TEST_F(BagLesson, LeavesTheGridEmptyWithoutScrapsUntilTheNextBuild) {
    MainBagLayer* bag = openForLesson();
    EXPECT_FALSE(shown("image/item/dj0421.png"));
    EXPECT_FALSE(shown("icon_border.png"));

    bag->updateInfo(BAG_TYPE::items);
    loadPictures();
    EXPECT_TRUE(shown("image/item/dj0421.png"));
}

/// The side panels, over a bag that holds a single item.
class BagPanels : public ScreenFixture {
protected:
    BagPanels() {
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 3001, "max_bag_capacity": 60})"), false);
        playerData()->isNeedBagUpdate();
    }
};

TEST_F(BagPanels, UsingTheLastOfAnItemClosesItsPanelAsItWasAndLeavesTheChestOpeningsAlone) {
    constexpr int kTea = 5;
    BagLesson::give(kTea, 1);
    ui::place(scene(), MainBagLayer::create())->activate();
    run(0.5f);
    loadPictures();
    tap("image/item/dj0005.png");
    Node* owned = shown("1");
    ASSERT_TRUE(owned);
    replyNext(R"({"playerItemArray": [{"item_id": 5, "item_count": 0}], "playerDungeonChest": {"open_times": 3}})");
    tap("bag_btn_use.png");
    deliverAll();

    EXPECT_EQ(ownedCount(kTea), 0);
    EXPECT_FALSE(playerData()->getPlayerDungeonChest());
    EXPECT_EQ(owned->getShownText(), "1");
    run(0.5f);
    EXPECT_FALSE(shown("bag_btn_use.png"));
}

TEST_F(BagPanels, AFateBoxsIconsShowNoTooltip) {
    BagLesson::give(105, 1);
    ui::place(scene(), MainBagLayer::create())->activate();
    run(0.5f);
    loadPictures();
    tap("image/item/dj0105.png");
    loadPictures();
    tap("image/item/dj0106.png");
    EXPECT_FALSE(shown("Great Fate Box"));
}

using HeroChooser = BagLesson;

TEST_F(HeroChooser, ReachesAPacksFifthRow) {
    constexpr int kPack = 110;
    JsonValue entries = JsonValue::array();
    for (int card = 321; card <= 337; ++card) entries.append(JsonValue().set("id", card).set("count", 1));
    masterData()->getItemInfo(kPack)->setTypeValue(entries.toString());
    openForLesson()->getHeroCheckLayer(kPack)->activate();
    run(0.5f);

    const Vec2 inList = ui::visibleCenter() - Vec2(150, 150);
    drag(inList, inList + Vec2(0, 200), 0.5f);
    run(2);
    loadPictures();
    tap("image/item/dj0337.png");
    EXPECT_TRUE(shown("Dame Isolde Card"));
}

}  // namespace
