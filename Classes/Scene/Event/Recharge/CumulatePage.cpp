/*
 * Lists the steps of an event that counts a currency gained or spent, and claims the reward of
 * each step reached. The page keeps the ordered steps in m_steps, while progress and status are
 * read from playerData whenever a row is built. A row's button hands its step id back through the
 * panel, the page checks the bag and sends the request, and the stored reply rebuilds the rows at
 * the same scroll offset. updateInfo has to run before scrollToClaimableStep, which searches
 * m_steps.
 */
#include "Scene/Event/Recharge/CumulatePage.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Util/StringUtil.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {
constexpr Size kRowSize{518, 128};
constexpr Vec2 kTipOffset{50, -70};
/// A step's type: whether its currency is to be gained or spent.
constexpr int kGainStep = 1;
constexpr int kSpendStep = 2;
constexpr const char* kFont = "font/activity_font_3.fnt";
}  // namespace

ActivityCumulateCell::ActivityCumulateCell() : Sprite("activity_cumulate_cell_bg.png") {}

void ActivityCumulateCell::updateInfo(const ActivityCumulateSetCell* step) {
    // The panel must be set before the row is filled, since the rewards below use its tips.
    if (!step || !m_panel) return;
    m_stepId = step->getId();
    addTarget(*step);
    events::addRewards(this, events::withoutUnknown(events::goodsOf(step->getRewardVector())),
                       {events::inRow({152, 64}, 80), 1, m_panel->tips(), kTipOffset, false});
    addClaim(*step);
}

void ActivityCumulateCell::getTouched() {
    if (m_panel) m_panel->getCumulateReward(m_stepId);
}

// The second line depends on the type: one text for gaining, another for spending, and none for a
// different type.
void ActivityCumulateCell::addTarget(const ActivityCumulateSetCell& step) {
    ui::bitmapLabel(this, tr("STRING_ACTIVITY_CUMULATE_TIPS_1"), {54, 96}, kFont);
    if (step.getType() == kGainStep) ui::bitmapLabel(this, tr("STRING_ACTIVITY_CUMULATE_TIPS_2"), {54, 64}, kFont);
    if (step.getType() == kSpendStep) ui::bitmapLabel(this, tr("STRING_ACTIVITY_CUMULATE_TIPS_3"), {54, 64}, kFont);

    const std::string currency = ActivityCurrency::iconOf(step.getTarget());
    // A currency without a picture gets an empty sprite, so the line still has its two nodes.
    Node* icon = ui::place(this, currency.empty() ? Sprite::create() : Sprite::create(currency)).scale(0.6f);
    ui::lineUpCentered({ui::bitmapLabel(this, std::to_string(step.getCount()), {}), icon}, {54, 32}, 5);
}

void ActivityCumulateCell::addClaim(const ActivityCumulateSetCell& step) {
    const PlayerActivityCumulate* record = playerData()->getPlayerActivityCumulate(step.getId());
    // A claimed step shows only the mark, with neither progress nor button.
    if (record && record->getStatus() == PlayerActivityCumulate::claimed) {
        ui::sprite(this, "activity_cumulate_flag_gain.png", {475, 64}).scale(0.9f);
        return;
    }
    // A step without a record has a progress of 0. The text is capped but the button's test is
    // not: 130 of 100 reads "100/100" and enables the claim, while 40 of 100 leaves it disabled.
    const int progress = record ? record->getProgress() : 0;
    ui::bitmapLabel(this, StringUtil::format("%d/%d", std::min(progress, step.getCount()), step.getCount()), {510, 111})
        .anchor(Anchor::right);
    ui::button(ui::gameMenu(this, m_touchPriority - 1), "activity_plan_btn_reveive_2.png", {475, 64},
               {this, &ActivityCumulateCell::getTouched})
        .scale(0.9f)
        .enabled(progress >= step.getCount());
}

CumulatePage::CumulatePage(MainActivityCumulateLayer& panel) : EventPage(panel) {
    // The steps outlive the definition in m_steps, so the count tests the definition too and falls
    // to 0 once the event is gone.
    const auto count = [this] {
        return playerData()->getActivityCumulateParams() ? static_cast<int>(m_steps.size()) : 0;
    };
    m_table = ui::table(this, {-259 + 115, 20, kRowSize.width, 320}, panel.controlPriority(2),
                        {kRowSize, count, [this](int index) { return makeRow(index); }});
}

Node* CumulatePage::makeRow(int index) {
    auto* row = make<ActivityCumulateCell>();
    row->setScale(kBoardScale);
    row->setMainActivityCumulateLayer(&m_panel);
    row->setTouchPriority(m_panel.controlPriority(3));
    // The index is not checked here: the table has to ask only for rows below the count, which
    // never exceeds the size of m_steps. The panel and the priority are set first because this
    // call uses both.
    row->updateInfo(m_steps[index]);
    return row;
}

void CumulatePage::updateInfo(bool keepOffset) {
    if (const ActivityCumulateParams* event = playerData()->getActivityCumulateParams())
        m_steps = events::stepsInOrder(*event);
    // Even without a definition: the rows of an event that has ended would otherwise stay with live claims.
    keepOffset ? m_table->reloadKeepingOffset() : m_table->reloadData();
}

// Finds the first step in list order that has a claimable record. If it is at index 4, the 4 rows
// before it are skipped; if there is none, the list stays put.
void CumulatePage::scrollToClaimableStep() {
    const auto claimable = std::ranges::find_if(m_steps, [](const Ref<ActivityCumulateSetCell>& step) {
        const PlayerActivityCumulate* record = playerData()->getPlayerActivityCumulate(step->getId());
        return record && record->getStatus() == PlayerActivityCumulate::claimable;
    });
    if (claimable == m_steps.end()) return;
    events::skipRows(m_table, static_cast<int>(claimable - m_steps.begin()), kRowSize.height);
}

void CumulatePage::getCumulateReward(int stepId) {
    AudioManager::playUIOpenEffect();
    m_panel.settleSpin();
    const auto step = std::ranges::find(m_steps, stepId, &ActivityCumulateSetCell::getId);
    // Each entry in the step's rewards counts towards the room needed, including unknown ones that
    // the row leaves out. An id not found in m_steps skips this check and is still sent.
    if (step != m_steps.end() && !ui::requireBagRoom(static_cast<int>((*step)->getRewardVector().size()))) return;
    WebApi::getActivityCumulateReward(stepId,
                                      replyTo(&CumulatePage::getActivityCumulateRewardSuccessed, OnFailure::stayOpen));
}

void CumulatePage::getActivityCumulateRewardSuccessed(const char* body) {
    // The claimed row turns into its mark in place, as the offset is kept.
    events::settleClaim(body, events::rewardsWith(keys::playerActivityCumulate), [this] { updateInfo(true); });
}
