/*
 * Spins a wheel of ten slots: a tap asks the server for a draw, and a light then runs round the
 * board to the slot that the reply names. The reply waits in m_winnings while runLight's chain of
 * actions plays; showReward, at its end, stores it and hides the highlight, whose visibility marks
 * a spin as running. Leaving the scene or receiving a further reply stores held winnings too, and
 * storeWinnings empties m_winnings, so that no reply is stored twice.
 */
#include "Scene/Event/Recharge/TurntablePage.h"

#include "Manager/AudioManager.h"
#include "Widget/Dialog/RulesDialog.h"
#include "Widget/Kit/Build.h"

namespace {

/// Clockwise from the top left.
constexpr Vec2 kSlots[] = {{200, 300}, {300, 300}, {400, 285}, {440, 200}, {400, 115},
                           {300, 100}, {200, 100}, {100, 115}, {60, 200},  {100, 285}};
constexpr int kSlotCount = std::size(kSlots);

/// With the slow steps and the last move these make three whole rounds.
constexpr int kFastSteps = 24;
constexpr float kFastStepSeconds = 0.08f;
// Seconds of wait after each slow step. The number of entries matters as well: 24 fast steps, 5
// slow ones and the last move make 30, three times ten slots, so one entry more needs one fast
// step less.
constexpr float kSlowStepSeconds[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
constexpr float kRestSeconds = 2;

// With no turntable the id 0 is looked up; an empty result falls back to the diamond's icon.
std::string currencyIcon() {
    const ActivityLuckyTableItem* table = events::turntable();
    const std::string icon = ActivityCurrency::iconOf(table ? table->getId() : 0);
    return icon.empty() ? ActivityCurrency::iconOf(ActivityCurrency::diamond) : icon;
}

}  // namespace

class LuckyRuleLayer : public RulesDialog {
public:
    LuckyRuleLayer() : RulesDialog(10, "lbl_turntable_title.png", {350, 430}, 30, kFrame) {
        page()->addText(tr("STRING_LUCK_RULE_TIPS_1"));
        raiseMenuAfterPopIn();
    }

private:
    /// The ornament stands on the top edge.
    static constexpr DialogFrame kFrame = [] {
        DialogFrame frame = frames::kNarrow;
        frame.ornamentDrop = 0;
        return frame;
    }();
};

TurntablePage::TurntablePage(MainActivityCumulateLayer& panel) : EventPage(panel) {
    Node* board = ui::stretched(this, kBoardPicture, {518, 345}, {kBoardX, 185}).scale(kBoardScale);
    addPrizes(board);
    m_highlight = ui::sprite(board, "icon_lucky_turntable.png", kSlots[0]).hidden();
    m_trail = ui::sprite(board, "icon_lucky_turntable.png", kSlots[kSlotCount - 1]).opacity(100).hidden();
    addLines(board);

    Menu* menu = ui::menu(board, panel.controlPriority());
    ui::button(menu, "btn_start_get_reward.png", {250, 210}, {this, &TurntablePage::onClickLuckyReward});
    ui::button(menu, "activity_icon_help.png", {490, 300}, {this, &TurntablePage::onClickHelp});
}

// Without a turntable the board gets no prizes. A list shorter than ten is filled up with
// value-initialised Goods by the resize.
void TurntablePage::addPrizes(Node* board) {
    const ActivityLuckyTableItem* table = events::turntable();
    if (!table) return;
    std::vector<Goods> prizes = events::withoutUnknown(events::goodsOf(table->getRewardVector()));
    // Ten slots: a prize past the tenth would have no place on the wheel.
    prizes.resize(kSlotCount);
    events::addRewards(board, prizes,
                       {[](int slot) { return kSlots[slot]; }, 1, m_panel.tips(), kBoardTipOffset, false});
}

void TurntablePage::addLines(Node* board) {
    constexpr const char* kFont = "font/activity_font_10.fnt";
    m_spins = ui::bitmapLabel(board, tr("STRING_ACTIVITY_LUCKY_TIPS_2", 0), {250, 155}, kFont);
    m_currency = ui::sprite(board, currencyIcon(), {10, 50}).scale(0.7f);
    m_nextSpin = ui::label(board, tr("STRING_ACTIVITY_LUCKY_TIPS_3", 0, 0), 18, {30, 45}).anchor(Anchor::left);
    m_missingSpins = ui::bitmapLabel(board, tr("STRING_ACTIVITY_LUCKY_TIPS_6", 0), {0, 20}, kFont).anchor(Anchor::left);
}

void TurntablePage::updateLuckyInfo() {
    const auto spins = events::Spins::current();
    if (!spins) return;
    m_currency->setVisible(spins->stillToEarn() > 0);
    m_nextSpin->setVisible(spins->stillToEarn() > 0);
    m_spins->setText(spins->used >= spins->cap ? tr("STRING_ACTIVITY_LUCKY_TIPS_1")
                                               : tr("STRING_ACTIVITY_LUCKY_TIPS_2", spins->left()));
    m_missingSpins->setText(tr("STRING_ACTIVITY_LUCKY_TIPS_6", spins->stillToEarn()));
    m_nextSpin->setText(tr("STRING_ACTIVITY_LUCKY_TIPS_3", spins->counted, spins->missingForNext()));
}

void TurntablePage::onClickHelp() {
    activateLuckyRuleLayer();
}

void TurntablePage::activateLuckyRuleLayer() {
    m_panel.showDialog(ui::lazyChild(&m_panel, m_rules));
}

void TurntablePage::onClickLuckyReward() {
    const auto spins = events::Spins::current();
    // While the highlight shows, a spin is still running, and the tap is dropped before the sound.
    if (m_highlight->isVisible() || !spins) return;
    AudioManager::playUIOpenEffect();
    if (const char* refusal = spins->refusal()) return ui::tip(refusal);
    WebApi::getActivityLuckyReward(replyTo(&TurntablePage::getActivityLuckyRewardSuccessed, OnFailure::close));
}

void TurntablePage::getActivityLuckyRewardSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Winnings still held from an earlier spin must be stored before the next line overwrites
    // them.
    storeWinnings();
    m_winnings = reply;
    // The server counts slots from 1: an idx of 4 makes m_target 3.
    const JsonValue number = reply->get("idx");
    // An "idx" with no slot keeps the last target, so that the light stays on the wheel.
    if (number.isInt() && number.asInt() >= 1 && number.asInt() <= kSlotCount) m_target = number.asInt() - 1;
    // The target and the winnings must be set by now: the callback starts the light, which needs
    // both.
    events::settleClaim(*reply, {keys::playerLuckyTable, keys::playerBagItemArray}, [this] { runLight(); });
    // A page that has left the scene never reaches the reward step, and the winnings would be lost. A closed panel
    // is only hidden: its light runs on and pays out at the end.
    if (!isRunning()) showReward();
}

void TurntablePage::runLight() {
    m_position = 0;
    for (Node* light : {m_highlight, m_trail}) {
        light->setPosition(kSlots[0]);
        light->setVisible(true);
    }

    // Each step moves the light, then waits. With m_target 3 there are 27 fast and 5 slow moves
    // from slot 0, which leave m_position at 32 % 10 = 2; visibleLuckyItem then makes the last
    // move to 3. The whole chain takes 2.16 + 1.5 + 2 = 5.66 seconds.
    std::vector<Action*> steps;
    const auto advance = [&](float wait) {
        steps.insert(steps.end(), {call(this, &TurntablePage::changePosition), delay(wait)});
    };
    for (int step = 0; step < m_target + kFastSteps; ++step) advance(kFastStepSeconds);
    for (const float wait : kSlowStepSeconds) advance(wait);
    steps.insert(steps.end(), {call(this, &TurntablePage::visibleLuckyItem), delay(kRestSeconds),
                               call(this, &TurntablePage::showReward)});
    runAction(sequence(steps));
}

void TurntablePage::changePosition() {
    // The trail must take the old slot before m_position moves on, which keeps it one slot behind
    // the highlight. After slot 9 the light returns to 0.
    m_trail->setPosition(kSlots[m_position]);
    m_position = (m_position + 1) % kSlotCount;
    m_highlight->setPosition(kSlots[m_position]);
}

void TurntablePage::visibleLuckyItem() {
    m_highlight->setPosition(kSlots[m_target]);
    m_trail->setVisible(false);
}

void TurntablePage::storeWinnings() {
    // Emptied before the stores are written, so a later call, such as onExit's after showReward,
    // does nothing.
    if (const auto reply = std::exchange(m_winnings, std::nullopt)) {
        reply->store(keys::playerInfo.withNotices(), keys::playerItemArray, keys::playerEquipmentArray);
    }
}

void TurntablePage::showReward() {
    storeWinnings();
    updateLuckyInfo();
    m_highlight->setVisible(false);
}

void TurntablePage::onExit() {
    // Left in the middle of a spin, the hub would otherwise never store its winnings.
    storeWinnings();
    EventPage::onExit();
}
