/*
 * Shows the rewards of a chapter's star chest and collects them from the server. updateInfo must
 * run before the dialog opens, because the chapter and grade it stores pick the rewards and go
 * into the request. An accepted reply is stored first, then the dialog closes and m_onTaken tells
 * the opener.
 */
#include "Scene/Mission/MissionChestLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Mode/MissionRecords.h"
#include "Web/WebApi.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/RewardRow.h"
#include "Widget/Tips/IconTips.h"

MissionChestLayer::MissionChestLayer(std::function<void()> onTaken) : DialogLayer(3), m_onTaken(std::move(onTaken)) {
    keepPanelUnscaled();
    addPanel("image/ui/common_bg_6.png");
    ui::sprite(panel(), "image/ui/common_bg_title.png", ui::midline(panel(), 432));
    ui::sprite(panel(), "mission_chest_title.png", ui::midline(panel(), 432));
    addContents();
    addButtons();
}

void MissionChestLayer::addContents() {
    ui::sprite(panel(), "mission_chest_bg.png", ui::midline(panel(), 262));
    m_stars = ui::bitmapLabel(panel(), "", ui::midline(panel(), 350, 70), "font/ui_font_2.fnt")
                  .anchor(Anchor::right)
                  .scale(0.7f);
    ui::sprite(panel(), "mission_icon_star.png", ui::midline(panel(), 350, 92));
    m_takenNote =
        ui::label(panel(), tr("STRING_MISSION_TIPS_3"), 18, ui::midline(panel(), 111), GAME_DEFAULT_CONTENT_COLOR_1);
    m_tips = IconTips::addTo(this, TipSide::above);
    m_tips->setHold(TipHold::free);
    m_tips->setEquipmentPriority(-200);
    m_rewards = ui::node(panel());
}

void MissionChestLayer::addButtons() {
    addCloseButton({24, 42});
    // Both buttons stand on the same spot; updateInfo shows exactly one of them.
    m_takeButton =
        ui::grayButton(menu(), "btn_get.png", ui::midline(panel(), 52), {this, &MissionChestLayer::getChestTouched});
    m_confirmButton =
        ui::button(menu(), "mission_btn_know.png", ui::midline(panel(), 52), {this, &MissionChestLayer::closeTouched});
}

void MissionChestLayer::updateInfo(missionRules::StarCount stars, int chapter, int grade) {
    m_chapter = chapter;
    m_grade = grade;
    showRewards();
    m_stars->setText(fmt::format("{} {}/{}", tr("STRING_MISSION_TIPS_2"), stars.gathered, stars.possible));

    // Three cases follow: missing stars show the take button disabled, all stars without a chest
    // record enable it, and with the record the confirm button and the note replace it.
    const bool taken = stars.isComplete() && playerData()->getPlayerMissionChestByIdAndGrade(chapter, grade);
    m_takeButton->setVisible(!taken);
    m_takeButton->setEnabled(stars.isComplete());
    m_confirmButton->setVisible(taken);
    m_takenNote->setVisible(taken);
}

void MissionChestLayer::showRewards() {
    // The dialog is reused for other chapters, so the old icons go first; without a chest row the
    // place stays empty.
    m_rewards->removeAllChildren();
    const MissionChestInfo* chest = masterData()->getMissionChestInfo(m_chapter, m_grade);
    if (!chest) return;
    int index = 0;
    for (const Goods& reward : chest->getReward()) {
        const Vec2 position = ui::gridPosition(index++, 5, ui::midline(panel(), 290, -250), {125, 97});
        m_tips->attach(ui::place(m_rewards, ui::goodsIcon({GoodsKind::item, reward.id, reward.count}), position));
    }
}

void MissionChestLayer::closeTouched() {
    m_tips->hide();
    DialogLayer::closeTouched();
}

void MissionChestLayer::getChestTouched() {
    AudioManager::playUIOpenEffect();
    WebApi::getChest(m_chapter, m_grade, {this, &MissionChestLayer::getChestSuccessed, Reply::failed});
}

void MissionChestLayer::getChestSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Stored before the check below, so the player's data is up to date even if the dialog has
    // left the scene meanwhile.
    reply->store(keys::playerInfo.withNotices(), keys::playerMissionChest, keys::playerItemArray.withNotices(),
                 keys::playerBagItemArray, keys::annexArray);
    if (!isRunning()) return;
    // This way out does not pass through closeTouched, so the tip is hidden here too.
    m_tips->hide();
    deactivate();
    // Comes last, as the opener redraws from the chest record stored above.
    m_onTaken();
}
