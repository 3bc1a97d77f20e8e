/*
 * Shows the rewards of one finished trip and sends the claim for them. The frame, the fixed texts
 * and the button are built once; updateInfo refills m_content for each trip and has to run before
 * the dialog is shown. An accepted claim is stored, then the dialog closes and m_onClaimed has the
 * trips listed again.
 */
#include "Scene/Fort/Exploration/ExplorationRewardLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Manor/FortRecords.h"
#include "Scene/Fort/Exploration/ExplorationCells.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

ExplorationRewardLayer::ExplorationRewardLayer(std::function<void()> onClaimed)
    : DialogLayer(3), m_onClaimed(std::move(onClaimed)) {
    addFrame(frames::kNarrow, "exploration_lbl_reawrd.png");
    raiseMenuAfterPopIn();
    m_content = ui::node(panel());
    ui::label(panel(), tr("STRING_EXPLORATION_TIPS_4"), 20, ui::midline(panel(), 320), GAME_DEFAULT_CONTENT_COLOR_1);
    ui::button(menu(), "btn_get.png", ui::midline(panel(), 120), {this, &ExplorationRewardLayer::getTouched});
    ui::label(panel(), tr("STRING_EXPLORATION_TIPS_5"), 18, ui::midline(panel(), 66), GAME_DEFAULT_CONTENT_COLOR_1);
}

void ExplorationRewardLayer::updateInfo(int tripId) {
    m_tripId = tripId;
    m_content->removeAllChildren();
    const PlayerExploration* trip = playerData()->getPlayerExplorationById(tripId);
    // If the trip or its task is missing, the content stays empty and shows nothing of the trip
    // before.
    const ExplorationInfo* task = trip ? taskOf(*trip) : nullptr;
    if (!task) return;
    ui::label(m_content, tr("STRING_EXPLORATION_TIPS_3", task->getName()), 22, ui::midline(panel(), 405),
              GAME_DEFAULT_TITLE_COLOR)
        .wrap(380, HAlign::center);
    addTripRewards(m_content, *task, {125, 250}, 150);
}

void ExplorationRewardLayer::getTouched() {
    AudioManager::playUIOpenEffect();
    // Without room in the bag no request goes out, so the trip stays unclaimed.
    if (!ui::requireBagRoom()) return;
    WebApi::getReward(m_tripId, {this, &ExplorationRewardLayer::getRewardSuccessed, Reply::failed});
}

void ExplorationRewardLayer::getRewardSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The trip's own record is among these, so its row can show the new status when m_onClaimed
    // lists the trips.
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray.withNotices(),
                 keys::playerEquipmentArray.withNotices(), keys::playerBagItemArray, keys::playerExploration,
                 keys::playerTeamCompaign.withNotices());
    deactivate();
    m_onClaimed();
}
