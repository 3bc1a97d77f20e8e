/*
 * Shows how far the player is towards the current recharge tier, lets a reached tier be claimed
 * and offers a tile for each tier to look into. The constructor lays out placeholders;
 * updateRechargeInfo fills them from the stores, after the panel's data has arrived and again
 * after a claim. A press on a tile leads through its tag to the tier and on to a dialog with that
 * tier's rewards.
 */
#include "Scene/Event/Recharge/RechargeRewardPage.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Widget/Kit/Build.h"
#include "Widget/List/TabView.h"

namespace {

constexpr Color3 kReachedColor{0, 255, 0};
constexpr Color3 kShortColor{255, 0, 0};
constexpr Size kTileViewSize{400, 200};
constexpr int kTilesPerPage = 5;

Node* makeTile(int number) {
    Sprite* tile = Sprite::create("icon_border.png");
    // onClickShowDetail looks the tier up by this tag, so it has to be the tier's number, counted
    // from 1.
    tile->setTag(number);
    ui::sprite(tile, "icon_border_purple.png");
    ui::sprite(tile, "icon_package.png");
    ui::label(tile, tr("STRING_ACTIVITY_RECHARGE_TIPS_2", number), 20, ui::midline(tile, -10));
    return tile;
}

}  // namespace

ActivityRewardLayer::ActivityRewardLayer() : DialogLayer(2) {
    DialogFrame frame = frames::kSmall;
    frame.rise = 26;
    frame.closeInset = {20, 20};
    frame.titleOffset = {225, -40};
    frame.ornamentDrop = 0;
    m_icons = ui::node(addFrame(frame, {450, 200}, "activity_lbl_gift_show.png"));
}

void ActivityRewardLayer::updateInfo(const ActivityRechargeItem* tier) {
    // Without a tier the icons stay as they were.
    if (!tier) return;
    m_icons->removeAllChildren();
    events::addRewards(m_icons, events::goodsOf(tier->getRewardVector()), {events::inRow({65, 100}, 80)});
}

RechargeRewardPage::RechargeRewardPage(MainActivityCumulateLayer& panel) : EventPage(panel) {
    Node* board = ui::sprite(this, kBoardPicture, {kBoardX, 95}).scale(kBoardScale);
    Menu* menu = ui::menu(board, panel.controlPriority());
    addProgress(board, menu);
    addTiles(board, menu);
}

void RechargeRewardPage::addProgress(Node* board, Menu* menu) {
    m_caption = ui::label(board, tr("STRING_ACTIVITY_RECHARGE_TIPS_0", 0, 0), 20, {250, 330});
    m_rewards = ui::node(board);
    ui::label(board, tr("STRING_ACTIVITY_RECHARGE_TIPS_1"), 20, {150, 200}, kReachedColor);
    m_count = ui::label(board, "0", 20, {190, 200}, kShortColor).anchor(Anchor::left);
    m_target = ui::label(board, "/0", 20, ui::rightOf(m_count), kReachedColor).anchor(Anchor::left);
    // Disabled until updateRechargeInfo finds that the tier can be claimed.
    m_claimButton =
        ui::button(menu, "btn_recharge_get_reward.png", {400, 200}, {this, &RechargeRewardPage::onClickGetReward})
            .enabled(false);
}

void RechargeRewardPage::addTiles(Node* board, Menu* menu) {
    ui::sprite(board, "lbl_recharge_reward_title.png", {250, 140});
    ui::sprite(board, "icon_recharge_title.png", {180, 140}).flipped();
    ui::sprite(board, "icon_recharge_title.png", {320, 140});

    std::vector<Node*> tiles;
    const ActivityRechargeRewardParams* event = playerData()->getActivityRechargeRewardParams();
    const auto count = event ? std::ssize(event->getRechargeItemMap()) : 0;
    // The numbers run from 1 to the size of the tier map; without a stored event there are no
    // tiles, but the view is still made.
    for (int number = 1; number <= count; ++number) tiles.push_back(makeTile(number));
    m_tiles = ui::place(board, TabView::create(kTileViewSize, tiles, 1, kTilesPerPage, false, false),
                        board->getContentCenter() - kTileViewSize.center());
    m_tiles->setTouchPriority(m_panel.controlPriority());
    m_tiles->setTarget(weakCall(this, &RechargeRewardPage::onClickShowDetail));

    ui::button(menu, "icon_recharge_arrow.png", {30, 80}, {this, &RechargeRewardPage::onClickPrePage}).rotation(180);
    ui::button(menu, "icon_recharge_arrow.png", {490, 70}, {this, &RechargeRewardPage::onClickNextPage});
}

void RechargeRewardPage::updateRechargeInfo() {
    const ActivityRechargeItem* tier = events::currentTier();
    // Without a current tier the page keeps what it shows.
    if (!tier) return;
    const int count = playerData()->getPlayerActivityRechargeReward()->getCount();
    m_caption->setText(tr("STRING_ACTIVITY_RECHARGE_TIPS_0", tier->getCount(), tier->getId()));
    m_count->setText(std::to_string(count));
    // At 60 of 100 the count is red before a green "/100"; from 100 on both are green.
    m_count->setColor(count >= tier->getCount() ? kReachedColor : kShortColor);
    m_target->setText(fmt::format("/{}", tier->getCount()));
    // The target stands right after the count, whose width changes with its digits: going from 5
    // to 1200 would otherwise run into it.
    m_target->setPosition(ui::rightOf(m_count));
    m_claimButton->setEnabled(events::isTierClaimable());

    // The icons have their own node, so the old ones can go without touching the labels.
    m_rewards->removeAllChildren();
    events::addRewards(m_rewards, events::withoutUnknown(events::goodsOf(tier->getRewardVector())),
                       {events::inRow({100, 275}, 80), 1, m_panel.tips(), kBoardTipOffset, false});
}

void RechargeRewardPage::onClickPrePage() {
    m_tiles->previousPage();
}

void RechargeRewardPage::onClickNextPage() {
    m_tiles->nextPage();
}

void RechargeRewardPage::onClickShowDetail(const Node* tile) {
    AudioManager::playUIOpenEffect();
    activateRewardLayer(events::rechargeTier(tile->getTag()));
}

void RechargeRewardPage::activateRewardLayer(const ActivityRechargeItem* tier) {
    // The dialog is made on the first call and kept in m_rewardLayer. It is a child of the panel
    // and not of this page, and it is filled before it is shown.
    ui::lazyChild(&m_panel, m_rewardLayer)->updateInfo(tier);
    m_panel.showDialog(m_rewardLayer);
}

void RechargeRewardPage::onClickGetReward() {
    AudioManager::playUIOpenEffect();
    WebApi::getActivityChargeReward(replyTo(&RechargeRewardPage::getActivityChargeRewardSuccessed, OnFailure::close));
}

void RechargeRewardPage::getActivityChargeRewardSuccessed(const char* body) {
    // The progress is drawn again after the claim, as the stored recharge record may then point to
    // another state of the tier and the button.
    events::settleClaim(body, events::rewardsWith(keys::playerRechargeReward), [this] { updateRechargeInfo(); });
}
