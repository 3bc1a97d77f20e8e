/*
 * Shows the rebates waiting for the player in a grid of slots and sends the claim for them. The
 * constructor builds the fixed parts once: texts, empty slots and buttons. updateRebateInfo later
 * replaces only the icons and the count, from the stores. A claim empties the stored list first
 * and then redraws, so the slots go blank.
 */
#include "Scene/Event/Recharge/RebatePage.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Util/Codes.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/CountDown.h"

namespace {

constexpr int kSlots = 10;
constexpr int kSlotsPerRow = 5;
constexpr Color3 kRuleColor{201, 189, 103};

// Shared by the empty borders and the icons, so that each icon lands on its border.
Vec2 slotPosition(int slot) {
    return ui::gridPosition(slot, kSlotsPerRow, {40, 140}, {85, 85});
}

std::string countText() {
    return tr("STRING_ACTIVITY_REBATE_TIPS_5", playerData()->getPlayerActivityRebateCount());
}

}  // namespace

RebatePage::RebatePage(MainActivityCumulateLayer& panel) : EventPage(panel) {
    Node* board = ui::stretched(this, kBoardPicture, {518, 304}, {kBoardX, 165}).scale(kBoardScale);
    addTexts(board);
    for (int slot = 0; slot < kSlots; ++slot) {
        ui::sprite(board, "icon_border.png", slotPosition(slot));
    }
    // A node of its own, added after the borders: the icons lie above them and can be cleared
    // without them.
    m_icons = ui::node(board);

    Menu* menu = ui::menu(board, panel.controlPriority());
    ui::button(menu, "activity_plan_btn_buy.png", {470, 340}, {this, &RebatePage::onClickBuy});
    ui::button(menu, "activity_plan_btn_reveive_2.png", {470, 40}, {this, &RebatePage::onClickGet});
}

void RebatePage::addTexts(Node* board) {
    const ActivityRebateParams* event = playerData()->getActivityRebateParams();
    // Worked out once, when the page is built; the text does not count down. Without a stored
    // event it is all zeros.
    const auto [days, hours, minutes] = events::TimeLeft::of(event ? ui::secondsUntil(event->getEndTime()) : 0);
    ui::bitmapLabel(board, tr("STRING_ACTIVITY_REBATE_TIPS_4", days, hours, minutes), {10, 350},
                    "font/special_gift_font_0.fnt")
        .anchor(Anchor::left);
    m_count = ui::bitmapLabel(board, countText(), {10, 320}, "font/ui_font_roseo.fnt").anchor(Anchor::left);

    ui::sprite(board, "btn_rebate_rule.png", {55, 280});
    float y = 250;
    for (const char* rule :
         {"STRING_ACTIVITY_REBATE_TIPS_1", "STRING_ACTIVITY_REBATE_TIPS_2", "STRING_ACTIVITY_REBATE_TIPS_3"}) {
        ui::label(board, tr(rule), 20, {10, y}, kRuleColor).anchor(Anchor::left);
        y -= 25;
    }
}

void RebatePage::updateRebateInfo() {
    std::vector<Goods> pending;
    for (const PlayerActivityRebate* rebate : playerData()->getPlayerActivityRebateArray()) {
        pending.push_back({GoodsKind::item, rebate->getItemId(), rebate->getItemCount()});
    }
    m_icons->removeAllChildren();
    events::addRewards(m_icons, pending, {slotPosition});
    m_count->setText(countText());
}

void RebatePage::onClickBuy() {
    // No replyTo runs on this path, so the running spin is settled by hand.
    m_panel.settleSpin();
    events::openShop();
}

void RebatePage::onClickGet() {
    AudioManager::playUIOpenEffect();
    // With nothing to claim, the press makes its sound but sends no request.
    if (playerData()->getPlayerActivityRebateArray().empty()) return;
    WebApi::getActivityRebateReward(replyTo(&RebatePage::getActivityRebateRewardSuccessed, OnFailure::close));
}

void RebatePage::getActivityRebateRewardSuccessed(const char* body) {
    const auto reply = m_panel.acceptOrClose(body);
    if (!reply) return;
    events::settleClaim(*reply, {keys::playerInfo.withNotices()}, [this] {
        // One claim covers the whole list, so all of it is dropped.
        playerData()->clearPlayerActivityRebate();
        updateRebateInfo();
    });
}
