/*
 * Sells an investment plan and lets the player claim its diamonds level by level. Until a purchase
 * is stored, the rows come from the offer and cannot be claimed; afterwards they come from the
 * player's own plan, with a status for each level. Buying runs from the buy button through a
 * confirmation to the server, and claiming runs from a row's button back through the panel. Both
 * replies go through settleClaim with the keys to store and then redraw, so the choice between
 * offer and bought plan is made afresh by levels().
 */
#include "Scene/Event/Plan/MainActivityPlanLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Event/EventRewards.h"
#include "Scene/Event/EventRules.h"
#include "Util/Codes.h"
#include "Util/StringUtil.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

constexpr Size kRowSize{497, 109};
constexpr Vec2 kClaimPosition{431, kRowSize.height / 2};
constexpr const char* kRowPicture = "activity_plan_cell.png";
constexpr const char* kClaimPicture = "activity_plan_btn_reveive_2.png";

// Reaching the level exactly is enough: a player at level 20 passes for 20 and fails for 21.
bool hasReached(int level) {
    return playerData()->getPlayerInfo()->getPlayerLevel() >= level;
}

}  // namespace

ActivityPlanCell::ActivityPlanCell() : Sprite(kRowPicture) {}

void ActivityPlanCell::updateInfo(const ActivityBasePlan* level) {
    if (!level) return;
    m_level = level->getLevel();
    m_claimState = -1;
    addReturn(*level);
    // Not greyed, unlike the bought plan's button of a level not reached.
    ui::place(this, MenuItemScaleImage::create(kClaimPicture), kClaimPosition).enabled(false);
}

// An unclaimed level gets a button and a claimed one a mark; a level with another status shows
// only its return. The button is there even before the level is reached, but disabled.
void ActivityPlanCell::updateInfo(const ActivityPlan* level) {
    if (!level) return;
    m_level = level->getLevel();
    m_claimState = level->getStatus();
    addReturn(*level);
    if (level->getStatus() == ActivityPlan::unclaimed) {
        ui::grayButton(ui::gameMenu(this, m_touchPriority), kClaimPicture, kClaimPosition,
                       {this, &ActivityPlanCell::receiveTouched})
            .enabled(hasReached(level->getLevel()));
    } else if (level->getStatus() == ActivityPlan::claimed) {
        ui::sprite(this, "activity_plan_icon_gain.png", kClaimPosition);
    }
}

void ActivityPlanCell::receiveTouched() {
    AudioManager::playUIOpenEffect();
    // The state is the one the row was filled with; the row does not change it, and a claim shows
    // once the table is rebuilt.
    if (m_claimState != ActivityPlan::unclaimed || !m_panel) return;
    m_panel->reveivePlan(m_level);
}

void ActivityPlanCell::addReturn(const ActivityBasePlan& level) {
    // The two lines of text sit at two thirds and one third of the height: about 73 and 36 in a
    // row 109 high.
    constexpr float kThird = kRowSize.height / 3;
    ui::bitmapLabel(this, tr("STRING_ACTIVITY_TIPS_2", level.getLevel()), {15, 2 * kThird}, "font/activity_font_2.fnt")
        .anchor(Anchor::left);
    const std::string amount = StringUtil::format("%d %s", level.getReward(), tr("STRING_DIAMOND"));
    ui::lineUp({ui::label(this, tr("STRING_ACTIVITY_TIPS_3", level.getLevel()), 20, {}, GAME_DEFAULT_TIPS_COLOR_3),
                ui::bitmapLabel(this, amount, {}).color(GAME_BLUE)},
               {15, kThird});
    // The return is drawn as an ordinary reward, the diamond item with the level's amount, so it
    // looks like other goods.
    ui::place(this, events::rewardIcon({GoodsKind::item, ItemIcon::kDiamondItem, level.getReward()}),
              {326, kRowSize.height / 2});
}

ActivityPlanCommitLayer::ActivityPlanCommitLayer() : EventQuestion("btn_commit.png", GAME_DEFAULT_TIPS_COLOR_1) {
    ui::sprite(panel(), "activity_plan_label_invest.png", {225, 200});
}

void ActivityPlanCommitLayer::updateInfo(int cost) {
    showText(tr("STRING_ACTIVITY_TIPS_4", cost));
}

void ActivityPlanCommitLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    // The question closes before the callback runs, so it is already on its way out when the
    // purchase is sent.
    deactivate();
    if (m_onCommit) m_onCommit();
}

MainActivityPlanLayer::MainActivityPlanLayer() : EventPanel({"activity_plan-0", "activity_plan_apl-0"}) {
    // The offer has to be set before the table is made, because the table counts its rows through
    // levels(), which reads m_offer while no plan is bought.
    getPlanInfo();
    addFrame(frames::kEvent, "activity_plan_title.png");
    Node* board = ui::sprite(panel(), "activity_plan_bg.png", ui::midline(panel(), 200));
    addTerms(board);
    // The height shows three whole rows and a little under half of a fourth.
    m_table = ui::table(board, {209, 0, kRowSize.width, kRowSize.height * 3.45f}, controlPriority(2),
                        {.size = kRowSize,
                         .count = [this] { return static_cast<int>(levels().size()); },
                         .make = [this](int index) { return makeRow(index); },
                         .corner = Vec2()});
    m_buyButton =
        ui::grayButton(menu(), "activity_plan_btn_buy.png", {120, 92}, {this, &MainActivityPlanLayer::reveiveTouched});
}

void MainActivityPlanLayer::addTerms(Node* board) {
    ui::sprite(board, "activity_plan_tips_1.png", {99, 342});
    ui::sprite(board, "activity_plan_tips_2.png", {99, 296});
    ui::sprite(board, "activity_plan_tips_3.png", {99, 256});
    ui::sprite(board, "icon_diamond.png", {69, 226}).scale(0.65f);
    m_cost = ui::bitmapLabel(board, "", {119, 222}).color(GAME_FLAG_GREEN);
    ui::sprite(board, "activity_plan_tips_4.png", {99, 196});
    ui::sprite(board, "activity_plan_tips_5.png", {99, 166});
    ui::sprite(board, "icon_diamond.png", {69, 136}).scale(0.65f);
    m_totalReturn = ui::bitmapLabel(board, "", {119, 136}).color(GAME_FLAG_GREEN);
    m_vipRequirement = ui::bitmapLabel(board, "", {99, 32}, "font/activity_font_1.fnt").scale(0.75f);
}

// A bought plan wins over the offer even when both are stored. The pointers are borrowed from
// whichever plan was read and own nothing, so use them at once and do not keep them across a reply
// that may replace the plan.
std::vector<const ActivityBasePlan*> MainActivityPlanLayer::levels() const {
    const auto pointers = [](const auto& plan) {
        return std::vector<const ActivityBasePlan*>(plan.begin(), plan.end());
    };
    if (const PlayerActivityPlan* bought = playerData()->getPlayerActivityPlan()) return pointers(bought->getPlan());
    return pointers(m_offer->getPlan());
}

Node* MainActivityPlanLayer::makeRow(int index) {
    const std::vector<const ActivityBasePlan*> all = levels();
    // The list is read anew for each row and may have become shorter since the table counted it.
    if (index >= std::ssize(all)) return nullptr;
    constexpr int kRowTag = 100;
    auto* row = make<ActivityPlanCell>();
    // The priority and the panel are given before the row is filled, because filling it creates
    // the claim menu with that priority.
    row->setTouchPriority(controlPriority(3));
    row->setMainActivityPlanLayer(this);
    // The overload is chosen by the static type, and levels() hands out base pointers. Without the
    // cast a bought level would be drawn as one on offer, with no working button.
    if (const auto* bought = dynamic_cast<const ActivityPlan*>(all[index])) {
        row->updateInfo(bought);
    } else {
        row->updateInfo(all[index]);
    }
    row->setTag(kRowTag);
    return row;
}

void MainActivityPlanLayer::getPlanInfo() {
    m_offer = playerData()->getActivityPlan();
    // Without a stored definition the panel would read through none.
    if (!m_offer) m_offer = ActivityPlanParams::create();
}

// The definition is read again each time the panel enters, as the stored one may have been
// replaced or removed since construction.
void MainActivityPlanLayer::onEnter() {
    EventPanel::onEnter();
    getPlanInfo();
}

ActivityPlanCommitLayer* MainActivityPlanLayer::getActivityPlanCommitLayer() {
    // The lambda calls the overload without a level, which buys the plan; the one with a level
    // claims a return. It is bound to the panel's lifetime because the question keeps it for
    // later.
    if (!m_question) ui::lazyChild(this, m_question)->setTarget(whileAlive(this, [this] { reveivePlan(); }));
    return m_question;
}

void MainActivityPlanLayer::onactivatedEnd() {
    EventPanel::onactivatedEnd();
    updateInfo(false);
}

// With keepOffset the list stays where the player left it, as after a claim. Without it the list
// is reloaded and moved past the settled levels, as on opening or after the purchase.
void MainActivityPlanLayer::updateInfo(bool keepOffset) {
    // Sums every level of the plan on show, claimed or not: returns of 100, 200 and 300 give 600.
    std::int64_t total = 0;
    for (const ActivityBasePlan* level : levels()) total += level->getReward();
    m_totalReturn->setText(std::to_string(total));
    m_cost->setText(std::to_string(m_offer->getCost()));
    m_vipRequirement->setText(tr("STRING_ACTIVITY_TIPS_1", m_offer->getVipRequire()));

    const PlayerActivityPlan* bought = playerData()->getPlayerActivityPlan();
    m_buyButton->setEnabled(!bought);
    if (keepOffset) return m_table->reloadKeepingOffset();
    m_table->reloadData();
    // This must follow reloadData, which does not keep the offset. With 2 settled levels the list
    // is to skip 2 rows of 109 each.
    if (bought) events::skipRows(m_table, events::settledLevels(*bought), kRowSize.height);
}

// The VIP level is checked before the diamonds, so a player short of both is told about the VIP
// level. Nothing is sent from here; the request waits for the confirmation.
void MainActivityPlanLayer::reveiveTouched() {
    AudioManager::playUIOpenEffect();
    const int vip = m_offer->getVipRequire();
    if (playerData()->getPlayerInfo()->getVipLevel() < vip) return ui::tip("STRING_ACTIVITY_TIPS_1", vip);
    if (!ui::requireDiamonds(m_offer->getCost())) return;
    getActivityPlanCommitLayer()->updateInfo(m_offer->getCost());
    // The getter on the line above has made the question if need be, so the pointer is set by now.
    m_question->activate();
}

void MainActivityPlanLayer::reveivePlan() {
    WebApi::startActivityPlanInfo({this, &MainActivityPlanLayer::startPlanInfoSuccessed, Reply::failed});
}

// Once the bought plan is stored, the redraw switches the rows to it and disables the buy button.
void MainActivityPlanLayer::startPlanInfoSuccessed(const char* body) {
    events::settleClaim(body, {keys::playerInfo, keys::playerActivityPlan}, [this] { updateInfo(false); });
}

void MainActivityPlanLayer::reveivePlan(int level) {
    // The level is checked here as well as on the row's button, so this public method holds the
    // rule for any caller.
    if (!ui::require(hasReached(level), "STRING_ERROR_CASTELLAN_LEVEL_NOT_ENOUGH")) return;
    WebApi::receiveActivityPlanInfo(level, {this, &MainActivityPlanLayer::receivePlanInfoSuccessed, Reply::failed});
}

void MainActivityPlanLayer::receivePlanInfoSuccessed(const char* body) {
    // The offset is kept so that the list does not jump away from the row just claimed.
    events::settleClaim(body, {keys::playerInfo.withNotices(), keys::playerActivityPlan}, [this] { updateInfo(true); });
}
