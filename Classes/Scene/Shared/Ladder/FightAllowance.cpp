/*
 * Shows how many fights are left today and offers one purchase at a time: an end to the cool-down
 * while fights remain, or more fights once they are used up. The state lives in the standing,
 * which is read afresh through the mode at each use. A touch on a button asks for confirmation,
 * then checks the conditions, then sends the request; an accepted reply is stored and drawn again.
 * `updateInfo` must be called once a standing has come, as the constructor shows only
 * placeholders.
 */
#include "Scene/Shared/Ladder/FightAllowance.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Util/Util.h"
#include "Web/WebCallbacks.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Kit/CountDown.h"
#include "Widget/Overlay/CommitLayer.h"

FightAllowance::FightAllowance(Mode mode, Vec2 buttonOffset) : m_mode(std::move(mode)) {
    ui::sprite(this, "compaign_label_left_times.png", {0, 0});
    m_fightsLeft = ui::bitmapLabel(this, "-/-", {0, -26});
    m_clockTitle = ui::sprite(this, "compaign_label_cd.png", {0, -52}).hidden();
    m_clock = ui::bitmapLabel(this, "00:00", {0, -78}).hidden();
    m_costPlate = ui::sprite(this, "top_bg_diamond_2.png", {0, -106}).hidden();
    // The price is a child of its plate, so hiding the plate hides both.
    m_cost = ui::bitmapLabel(m_costPlate, m_mode.firstCost, m_costPlate->getContentCenter() + Vec2(5, 0)).scale(0.9f);

    Menu* menu = ui::menu(this);
    // Both buttons stand at the same spot and start hidden; `showOffer` sees to it that no more
    // than one is visible.
    m_resetCdButton =
        ui::button(menu, "compaign_btn_reset_cd.png", buttonOffset, {this, &FightAllowance::resetCdTouched}).hidden();
    m_resetTimesButton =
        ui::button(menu, "compaign_btn_reset_times.png", buttonOffset, {this, &FightAllowance::resetTimesTouched})
            .hidden();
}

std::optional<int> FightAllowance::vipLimit() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    const VipInfo* vip = player ? masterData()->getVipInfo(player->getVipLevel()) : nullptr;
    return vip ? std::optional(vip->getCompaignTimes()) : std::nullopt;
}

bool FightAllowance::mayFight() const {
    const LadderStanding* standing = m_mode.standing();
    const auto limit = m_mode.limit();
    // The checks run in order and stop at the first that fails, so at most one tip appears. A
    // cool-down that ends at this very second still blocks the fight. Without a standing or a
    // limit the answer is no, with no tip.
    return standing && limit && ui::require(standing->getCompaignTimes() < *limit, "STRING_COMPAIGN_SHOP_TIPS_6") &&
           ui::require(standing->getCompaignTime() < Util::getCurrentTime(), "STRING_COMPAIGN_SHOP_TIPS_7");
}

// ---- Showing

void FightAllowance::updateInfo() {
    const LadderStanding* standing = m_mode.standing();
    if (!standing) return;
    const int limit = m_mode.limit().value_or(0);
    // The limit can be lower than the fights already fought: 7 fights of 5 give 0 left, not -2. An
    // unknown limit counts as 0 and shows "0/0" in red.
    const int left = std::max(0, limit - standing->getCompaignTimes());
    m_fightsLeft->setText(fmt::format("{}/{}", left, limit));
    m_fightsLeft->setColor(left > 0 ? GAME_WHITE : GAME_FLAG_RED);

    // With no fights left the cool-down stays hidden even if it is still running, because waiting
    // would not allow another fight.
    showCoolDown(left > 0 && ui::secondsUntil(standing->getCompaignTime()) > 0);
    // This has to follow `showCoolDown`, which with false hides both buttons and the price.
    if (left == 0 && m_mode.resetTimes) showOffer(m_resetTimesButton, gameConstant(KEY_COMPAIGN_RESET_TIMES_COST));
}

void FightAllowance::showCoolDown(bool shown) {
    m_clockTitle->setVisible(shown);
    m_clock->setVisible(shown);
    showOffer(shown ? m_resetCdButton : nullptr, gameConstant(KEY_COMPAIGN_RESET_CD_COST));
    if (!shown) return unschedule(&FightAllowance::updateCd);
    // The clock keeps what it showed until the first step, a second from now.
    schedule(&FightAllowance::updateCd, 1.0f);
}

/// Shows that button with its price, or neither button for null.
void FightAllowance::showOffer(Node* button, int cost) {
    // Null equals neither button, so both are hidden.
    for (Node* each : {m_resetCdButton, m_resetTimesButton}) each->setVisible(each == button);
    m_costPlate->setVisible(button != nullptr);
    m_cost->setText(std::to_string(cost));
}

void FightAllowance::updateCd() {
    const LadderStanding* standing = m_mode.standing();
    if (!standing) return;
    const int left = ui::secondsUntil(standing->getCompaignTime());
    // At zero the clock, its button and the price go, and the step unschedules itself.
    if (left <= 0) return showCoolDown(false);
    m_clock->setText(Util::getFormatTimeStr2(left));
}

// ---- Resetting

void FightAllowance::ask(const char* questionKey, int cost, void (FightAllowance::*onYes)()) {
    m_mode.playSound ? m_mode.playSound() : AudioManager::playUICloseEffect();
    CommitLayer::CommitOn(tr(questionKey, cost), weakCall(this, onYes));
}

void FightAllowance::resetTimesTouched() {
    ask("STRING_COMPAIGN_SHOP_TIPS_9", gameConstant(KEY_COMPAIGN_RESET_TIMES_COST), &FightAllowance::resetTimes);
}

void FightAllowance::resetCdTouched() {
    ask("STRING_COMPAIGN_SHOP_TIPS_10", gameConstant(KEY_COMPAIGN_RESET_CD_COST), &FightAllowance::resetCd);
}

void FightAllowance::resetTimes() {
    // `resetsToday` may be asked only while there is a standing, and that may have changed while
    // the question was open.
    if (!m_mode.standing()) return;
    // The day's maximum is tested before the diamonds. With a maximum of 3, a player who has
    // bought 2 may buy again and one who has bought 3 may not.
    const bool mayBuy = m_mode.resetsToday() < gameConstant(KEY_COMPAIGN_RESET_TIMES_MAX);
    if (!ui::require(mayBuy, "STRING_COMPAIGN_SHOP_TIPS_11")) return;
    if (!ui::requireDiamonds(gameConstant(KEY_COMPAIGN_RESET_TIMES_COST))) return;
    m_mode.resetTimes({this, &FightAllowance::resetTimesSuccessed, Reply::failed});
}

void FightAllowance::resetCd() {
    if (!ui::requireDiamonds(gameConstant(KEY_COMPAIGN_RESET_CD_COST))) return;
    m_mode.resetCd({this, &FightAllowance::resetCdSuccessed, Reply::failed});
}

bool FightAllowance::storeReset(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return false;
    // Storing comes first: `updateInfo` and `onChanged` draw from the stored records and would
    // otherwise show the state before the purchase.
    reply->store(keys::playerInfo, m_mode.key);
    updateInfo();
    if (m_mode.onChanged) m_mode.onChanged();
    return true;
}

void FightAllowance::resetCdSuccessed(const char* body) {
    // The scheduled event is stopped only for an accepted reply; after a refusal the cool-down
    // still runs.
    if (storeReset(body)) GlobalScheduleManager::sharedInstance()->stop(GLOBAL_EVENT_TYPE::arenaCoolDown);
}
