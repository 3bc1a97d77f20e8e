/*
 * Checks how dialogs, notices, questions, the loading spinner, the download bar and the gain
 * panels behave over a screen that has one button of its own. Controls run callbacks made by
 * `note`, so the order of `m_events` tells which layer answered and whether a touch reached the
 * screen beneath. Where a dialog talks to the server, a test queues the reply before the tap, lets
 * `deliverAll` carry out the exchange, and then reads the request and the changed player data.
 * Several overlays are switched by static calls that remember what is already up, so the order of
 * those calls matters.
 */
#include "Manager/ActivateManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Item/ShopRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/PlayerRecord.h"
#include "Util/Util.h"
#include "Widget/Dialog/DialogLayer.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/CommitEnergyPotionLayer.h"
#include "Widget/Overlay/CommitLayer.h"
#include "Widget/Overlay/DownloadLayer.h"
#include "Widget/Overlay/LevelUpLayer.h"
#include "Widget/Overlay/NewItemLog.h"
#include "support/ScreenFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A dialog with the closing button of its frame and one button that runs `onUse`. The level
// decides the touch priority; level 3 comes out as -160.
struct SmallDialog : DialogLayer {
    SmallDialog(int level, MenuCallback onUse) : DialogLayer(level) {
        addFrame(frames::kSmall, "label_tips.png");
        ui::button(menu(), "btn_use.png", {254, 60}, std::move(onUse));
    }
};

/// A screen with one button in its corner.
class Overlays : public ScreenFixture {
protected:
    // A tap on this button leaves "screen" in `m_events`, the sign that no overlay took the touch
    // first.
    Overlays() {
        ui::sprite(scene(), "image/ui/common_bg_1.jpg");
        ui::button(ui::menu(scene()), "btn_return.png", {76, 600}, note("screen"));
    }

    // The function keeps `this` and the bare pointer, so the fixture and the text must outlive it,
    // as a string literal does. The text is copied into `m_events` when the function runs.
    std::function<void()> note(const char* event) {
        return [this, event] { m_events.emplace_back(event); };
    }

    // `members` is the inside of a JSON object without its braces. It follows a comma, so it must
    // hold at least one member.
    static void setPlayer(const std::string& members) {
        playerData()->setPlayerInfo(fromJson<PlayerInfo>(R"({"id": 7, )" + members + "}"), false);
    }

    std::vector<std::string> m_events;
};

TEST_F(Overlays, ADialogBlocksWhatLiesBeneathItWhileItsOwnControlsRespond) {
    auto* lower = scene()->add(make<SmallDialog>(0, note("lower")));
    auto* upper = scene()->add(make<SmallDialog>(3, note("upper")));
    EXPECT_EQ(upper->getTouchPriority(), -160);

    lower->activate();
    // Swallowed by the lower dialog: "screen" is not recorded until both dialogs are closed. Both
    // have a btn_use.png, so the recorded name tells which of them answered.
    tap("btn_return.png");
    tap("btn_use.png");
    upper->activate();
    tap("btn_use.png");
    tap("tips_close.png");
    tap("btn_use.png");
    tap("tips_close.png");
    tap("btn_return.png");

    EXPECT_THAT(m_events, ElementsAre("lower", "upper", "lower", "screen"));
    EXPECT_FALSE(shown("common_mask.png"));
}

TEST_F(Overlays, ADialogCanHoldItsButtonsBackUntilItsFirstPopInHasEnded) {
    struct LateDialog : SmallDialog {
        // The flag is set while constructing, before `activate` starts the pop-in that it
        // concerns.
        explicit LateDialog(MenuCallback onUse) : SmallDialog(0, std::move(onUse)) { raiseMenuAfterPopIn(); }
    };
    auto* dialog = scene()->add(make<LateDialog>(note("late")));
    dialog->activate();
    run(0.1f);
    // This touch lands on the button 0.1 s into the pop-in. At 0.3 s nothing has been recorded, so
    // an early touch is dropped and not kept for later.
    TouchDispatcher::shared().tap(shown("btn_use.png")->getWorldBoundingBox().center());
    run(0.2f);
    EXPECT_THAT(m_events, IsEmpty());
    tap("btn_use.png");
    EXPECT_THAT(m_events, ElementsAre("late"));
}

TEST_F(Overlays, ShowingADialogCancelsItsPendingHidingAndKeepsOneMask) {
    auto* dialog = scene()->add(make<SmallDialog>(0, note("dialog")));
    dialog->activate();
    run(0.3f);
    dialog->deactivate();
    // Comes before the hiding has run its course. Were the hiding not cancelled, it would still
    // finish and take the dialog away from under the tap that follows.
    dialog->activate();
    tap("btn_use.png");
    EXPECT_THAT(m_events, ElementsAre("dialog"));
    EXPECT_EQ(scene()->getChildByTag(9210)->getZOrder(), 9);

    dialog->setDeactivate();
    run(0.1f);
    // A second mask added by the second `activate` would have the same tag, and would still be
    // found here after the first was removed.
    EXPECT_FALSE(scene()->getChildByTag(9210));
}

TEST_F(Overlays, AHidingDialogRemovesTheMaskUnderItsTagOnlyWhileItsMaskFlagIsSet) {
    auto* dialog = scene()->add(make<SmallDialog>(0, note("dialog")));
    dialog->activate(nullptr);
    run(0.3f);
    // With the flag cleared, hiding leaves the mask in the scene, so the next showing starts with
    // one already there.
    dialog->setIsMask(false);
    dialog->deactivate(nullptr);
    run(0.1f);
    EXPECT_TRUE(scene()->getChildByTag(9210)) << "the flag is cleared";

    dialog->setIsMask(true);
    dialog->activate();
    run(0.3f);
    // Counts the children instead of looking up the tag, because a lookup cannot tell one mask
    // from two.
    EXPECT_EQ(std::ranges::count_if(scene()->getChildren(), [](const auto& child) { return child->getTag() == 9210; }),
              1);
    dialog->deactivate();
    run(0.1f);
    EXPECT_FALSE(scene()->getChildByTag(9210));
}

TEST_F(Overlays, AnAlertRemovesItselfAndNotTheTipThatSharesItsTag) {
    TipsLayer::TipsOn("Tip");
    // The alert and the tip carry the same tag, so the alert has to remove itself as a node;
    // removal by tag could take the tip instead.
    AlertLayer::AlertOn("Alert", note("ok"));
    EXPECT_EQ(dynamic_cast<Label*>(shown("Alert"))->getAlignment(), HAlign::center);
    // Blocked by the alert, since "screen" is missing from the events. A tip alone lets the same
    // tap through.
    tap("btn_return.png");
    tap("btn_commit.png");

    EXPECT_THAT(m_events, ElementsAre("ok"));
    EXPECT_FALSE(shown("Alert"));
    EXPECT_TRUE(shown("Tip"));
}

TEST_F(Overlays, ALongMessageIsLeftAlignedInABoxOfFixedSize) {
    const std::string text = "The server is being looked after and will be back within the hour. Your heroes are "
                             "resting, your miners are digging, and nothing will be lost.";
    AlertLayer::AlertOn(text);
    shoot("alert");
    // The added word lets the two labels, which are on the screen together, be found by their own
    // text.
    TipsLayer::TipsOn(text + " Twice.");
    const struct {
        std::string text;
        Size box;
        float middle;
    } cases[] = {{text, {460, 200}, 130}, {text + " Twice.", {360, 90}, 38}};
    for (const auto& [message, box, middle] : cases) {
        const auto* label = dynamic_cast<Label*>(shown(message));
        EXPECT_EQ(label->getAlignment(), HAlign::left);
        EXPECT_EQ(label->getParent()->getContentSize(), box);
        // The middle is measured within the box: 130 lies above the half height of the alert's
        // 200, and 38 below that of the tip's 90.
        EXPECT_EQ(label->getBoundingBox().center().y, middle);
    }
}

TEST_F(Overlays, AQuestionIsGoneBeforeItsAnswerRuns) {
    // The answer opens another question, which works because the first one has already been taken
    // down when its callback runs. The later tap on cancel therefore answers "Second?" and records
    // "no".
    CommitLayer::CommitOn("First?", [this] {
        EXPECT_FALSE(shown("First?"));
        CommitLayer::CommitOn("Second?", note("yes"), note("no"));
    });
    shoot("question");
    tap("btn_commit.png");
    tap("btn_cancel.png");

    CommitLayer::CommitOnWithOutCancel("Third?", note("only"));
    EXPECT_FALSE(shown("btn_cancel.png"));
    tap("btn_commit.png");
    EXPECT_THAT(m_events, ElementsAre("no", "only"));
}

TEST_F(Overlays, OneTipLivesAtATimeForTwoSecondsOrUntilItsSceneGoes) {
    TipsLayer::TipsOn("Your bag is full.");
    // A tip asked for while another is up is discarded, not queued: it does not appear now, and
    // the first one keeps its place.
    TipsLayer::TipsOn("Dropped");
    shoot("tip");
    EXPECT_FALSE(shown("Dropped"));
    tap("btn_return.png");
    EXPECT_THAT(m_events, ElementsAre("screen"));
    run(1.2f);
    EXPECT_FALSE(shown("Your bag is full."));

    TipsLayer::TipsOn("Left behind");
    // Holding the old scene keeps its tip alive after the scene has been replaced, and that tip
    // still stops new ones from opening.
    Ref<Scene> left = scene();
    Director::shared().replaceScene(Scene::create());
    step();
    TipsLayer::TipsOn("While the old scene lingers");
    EXPECT_FALSE(shown("While the old scene lingers"));
    // Gives up the last hold on the old scene; its tip goes with it, and the next one is accepted.
    left.reset();
    TipsLayer::TipsOn("Next");
    EXPECT_TRUE(shown("Next"));
}

TEST_F(Overlays, TheSpinnerBlocksAtOnceShowsLateAndCountsItsUsers) {
    // A surplus call must not push the count below zero. From -1, two calls of `loadingOn` would
    // reach 1, and the first `loadingOff` below would already remove the spinner.
    LoadingFlagLayer::loadingOff();
    LoadingFlagLayer::loadingOn();
    LoadingFlagLayer::loadingOn();
    // Aimed at the return button straight after switching on: the touch is blocked although the
    // spinner's picture is still missing 0.2 s later.
    TouchDispatcher::shared().tap({76, 600});
    run(0.2f);
    EXPECT_FALSE(shown("loadingforvfx"));

    // One of two users is done, so the layer stays, and by now its picture has appeared.
    LoadingFlagLayer::loadingOff();
    shoot("spinner");
    EXPECT_TRUE(shown("loadingforvfx"));
    EXPECT_THAT(m_events, IsEmpty());

    LoadingFlagLayer::loadingOff();
    tap("btn_return.png");
    EXPECT_THAT(m_events, ElementsAre("screen"));
}

TEST_F(Overlays, TheDownloadBarCreepsToJustShortOfEachFilesShare) {
    DownloadLayer::downloadOn(3);
    // Ignored because the bar is already up: the total remains 3, and two finished files read 2/3
    // and 67%.
    DownloadLayer::downloadOn(9);
    DownloadLayer::downloadFileName("m066.zip");
    DownloadLayer::downloadCompleteAdd();
    DownloadLayer::downloadCompleteAdd();
    EXPECT_TRUE(shown("2/3") && shown("67%"));
    shoot("download");

    // However long the third file takes, the bar stops short of the 100% that its completion will
    // bring.
    run(5);
    EXPECT_TRUE(shown("98%") || shown("99%"));
    DownloadLayer::downloadCompleteAdd();
    // One completion more than there are files; the count holds at 3/3.
    DownloadLayer::downloadCompleteAdd();
    EXPECT_TRUE(shown("3/3") && shown("100%"));

    // One that went with its scene counts as shown until it is switched off.
    Director::shared().replaceScene(Scene::create());
    step();
    DownloadLayer::downloadOn(2);
    EXPECT_FALSE(shown("0/2"));
    DownloadLayer::downloadOff();
    DownloadLayer::downloadOn(2);
    EXPECT_TRUE(shown("0/2"));
}

TEST_F(Overlays, TheLevelUpDialogClaimsTheRewardOfItsStepOnlyOnceThatIsReached) {
    // The reward belongs to step 10. At level 9 the button sends no request, and at level 10 it
    // claims the reward.
    playerData()->setPlayerRecord(fromJson<PlayerRecord>(R"({"level_up_step": 10})"));
    setPlayer(R"("player_level": 9)");
    LevelUpLayer::LevelUpOn();
    EXPECT_TRUE(shown("9"));
    tap("btn_get.png");
    deliverAll();
    EXPECT_THAT(takeReceived(), IsEmpty());

    setPlayer(R"("player_level": 10)");
    LevelUpLayer::LevelUpOn();
    shoot("level-up");
    EXPECT_TRUE(ActivateManager::sharedInstance()->levelUpLayerOn());
    replyNext(R"({"playerItemArray": [{"item_id": 1, "item_count": 4}]})");
    tap("btn_get.png");
    deliverAll();
    EXPECT_EQ(takeReceived().at(0).path, "/game/user/member/record");
    // The four items come from the server's reply, which is merged into the player's store.
    EXPECT_EQ(ownedCount(1), 4);
    EXPECT_FALSE(ActivateManager::sharedInstance()->levelUpLayerOn());
}

TEST_F(Overlays, TheThirdLevelMovesTheTutorialOnOnce) {
    addRow("mst_level_up_reward_info", {{"id", 3}});
    setPlayer(R"("player_level": 4)");
    playerData()->setPlayerRecord(fromJson<PlayerRecord>(R"({"level_up_step": 3})"));
    // Shown and closed twice, yet one request goes out: the matcher below accepts exactly one, and
    // the guide step ends at 49.
    for (int showing = 0; showing < 2; ++showing) {
        LevelUpLayer::LevelUpOn();
        LevelUpLayer::LevelUpOff();
    }
    deliverAll();
    EXPECT_EQ(PreferenceManager::sharedInstance()->getGuideStep(), 49);
    EXPECT_THAT(takeReceived(), ElementsAre(testing::Field(&Received::query, testing::HasSubstr("=49"))));
}

TEST_F(Overlays, ThePotionDialogRefusesInOrderOfBagLimitAndDiamonds) {
    // Each row passes one more check than the row before while the later checks would still
    // refuse. The first fails bag, limit and diamonds but reports the bag; the last is one diamond
    // short of the price of 50.
    const std::pair<const char*, const char*> cases[] = {
        {R"("max_bag_capacity": 0, "vip_level": 99)", "STRING_ERROR_BAG_NOT_ENOUGH"},
        {R"("max_bag_capacity": 9, "vip_level": 99)", "STRING_ENERGY_TIPS_5"},
        {R"("max_bag_capacity": 9, "vip_level": 3, "diamond": 49)", "STRING_DIAMOND_NOT_ENOUGN"},
    };
    CommitEnergyPotionLayer::CommitEnergyPotionOn();
    tap("btn_use.png");
    EXPECT_TRUE(shown(tr("STRING_ERROR_ITEM_NOT_ENOUGH")));
    for (const auto& [player, refusal] : cases) {
        // Lets the previous notice expire, as one still standing would keep the next from opening.
        run(2);
        setPlayer(player);
        tap("btn_buy.png");
        EXPECT_TRUE(shown(tr(refusal))) << refusal;
    }
    // The dialog's buttons, one step ahead of both layers, are asked before the notice that opened over it.
    tap("tips_close.png");
    EXPECT_FALSE(shown("btn_use.png"));
    EXPECT_TRUE(shown(tr("STRING_DIAMOND_NOT_ENOUGN")));
    deliverAll();
    EXPECT_THAT(takeReceived(), IsEmpty());
}

TEST_F(Overlays, ThePotionDialogBuysAndUsesAndStaysOpen) {
    // Exactly the price of one potion, so the purchase goes through with nothing to spare.
    setPlayer(R"("max_bag_capacity": 9, "vip_level": 3, "diamond": 50)");
    CommitEnergyPotionLayer::CommitEnergyPotionOn();
    replyNext(
        R"({"playerItem": {"item_id": 70, "item_count": 1}, "playerShopRecord": {"shop_goods_id": 9, "times": 1}})");
    tap("btn_buy.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::StartsWith("shopItemId=9&count=1"));
    EXPECT_EQ(playerData()->getPlayerShopRecordById(9)->getTimes(), 1);
    // The dialog is not reopened between buying and using: its count turns to a green 1 and later
    // to a red 0 from the replies alone.
    EXPECT_EQ(shown("1")->getColor(), GAME_FLAG_GREEN);
    shoot("potion");

    replyNext(R"({"playerItemArray": [{"item_id": 70, "item_count": 0}]})");
    tap("btn_use.png");
    deliverAll();
    EXPECT_THAT(takeReceived().at(0).query, testing::StartsWith("itemId=70"));
    EXPECT_EQ(shown("0")->getColor(), GAME_FLAG_RED);
}

TEST_F(Overlays, AGainPanelNamesThePieceOrTheItemAndWhereItWent) {
    const EquipmentInfo* piece = masterData()->getEquipmentInfo(311);
    const ItemInfo* item = masterData()->getItemInfo(42);
    ASSERT_TRUE(piece && item);
    // Both panels stand in the same scene, so each is searched by itself with `shownIn`.
    Node* forPiece = scene()->add(NewItemLog1::create(NEW_ITEM_TYPE::equipment, 311, NEW_ITEM_TATGET::bag));
    EXPECT_TRUE(shownIn(forPiece, piece->getName()) && shownIn(forPiece, Util::getEquipmentTypeStr(piece->getType())));
    EXPECT_TRUE(shownIn(forPiece, tr("STRING_TARGET_BAG")));
    Node* forItem = scene()->add(NewItemLog1::create(NEW_ITEM_TYPE::itemWithTarget, 42, NEW_ITEM_TATGET::mail));
    EXPECT_TRUE(shownIn(forItem, item->getName()) && shownIn(forItem, tr("STRING_TARGET_MAIL")));
    EXPECT_FALSE(shownIn(forItem, piece->getName()));
    // An unknown template gives no panel but null, which callers have to check before adding it.
    EXPECT_EQ(NewItemLog1::create(NEW_ITEM_TYPE::equipment, 42424, NEW_ITEM_TATGET::bag), nullptr);

    Node* line = scene()->add(NewItemLog2::create(NEW_ITEM_TYPE::item, 42, 3));
    EXPECT_TRUE(shownIn(line, item->getName()) && shownIn(line, "x3"));
    // Coins have no item number, so 0 is passed, and the amount follows the coin picture without
    // the "x" of an item.
    Node* coins = scene()->add(NewItemLog2::create(NEW_ITEM_TYPE::coin, 0, 50));
    EXPECT_TRUE(shownIn(coins, "icon_coin.png") && shownIn(coins, " 50"));
}

TEST_F(Overlays, ThePotionDialogShowsItsPriceGreenAtExactlyEnoughAndTheBuysLeftRedAtNone) {
    const int limit = masterData()->getVipInfo(3)->getEnergyPotionLimit();
    // A limit of 0 would make the first row expect a green count with no buys left, and the second
    // a negative number bought.
    ASSERT_GT(limit, 0);
    struct Case {
        int diamonds, bought;
        Color3 price, left;
    };
    // Price and count are colored independently. With 49 diamonds and one buy left the price is
    // red and the count green; with 51 and none left it is the other way round.
    const Case cases[] = {
        {50, 0, GAME_FLAG_GREEN, GAME_FLAG_GREEN},
        {49, limit - 1, GAME_FLAG_RED, GAME_FLAG_GREEN},
        {51, limit, GAME_FLAG_GREEN, GAME_FLAG_RED},
    };
    for (const Case& row : cases) {
        setPlayer(fmt::format(R"("vip_level": 3, "diamond": {})", row.diamonds));
        playerData()->setPlayerShopRecord(
            fromJson<PlayerShopRecord>(fmt::format(R"({{"shop_goods_id": 9, "times": {}}})", row.bought)));
        CommitEnergyPotionLayer::CommitEnergyPotionOn();
        const std::string left = fmt::format("{}/{}", limit - row.bought, limit);
        EXPECT_EQ(colorOf("50"), row.price) << row.diamonds;
        EXPECT_EQ(colorOf(left), row.left) << left;
        EXPECT_TRUE(shown(tr("STRING_ENERGY_TIPS_3", 3)));
        tap("tips_close.png");
    }
}

TEST_F(Overlays, AGainPanelStaysTwoSecondsAndALineOne) {
    const std::pair<GainNotice*, float> notices[] = {
        {NewItemLog1::create(NEW_ITEM_TYPE::itemWithTarget, 42, NEW_ITEM_TATGET::bag), 2},
        {NewItemLog2::create(NEW_ITEM_TYPE::coin, 0, 50), 1},
    };
    for (const auto& [notice, seconds] : notices) {
        ASSERT_TRUE(notice);
        EXPECT_FALSE(notice->updateStatus(seconds - 0.05f)) << seconds;
        EXPECT_TRUE(notice->updateStatus(0.1f)) << seconds;
    }
}

TEST_F(Overlays, AnOverlayPopsInToItsFullSize) {
    auto* dialog = make<CommitEnergyPotionLayer>();
    dialog->popIn();
    // `popIn` itself sets the scale to zero, so the overlay is not seen at full size for a frame
    // before the animation starts.
    EXPECT_EQ(dialog->getScale(), 0);
    run(0.3f);
    EXPECT_FLOAT_EQ(dialog->getScale(), 1);
}

}  // namespace
