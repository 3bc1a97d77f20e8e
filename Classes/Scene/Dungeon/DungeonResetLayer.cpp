/*
 * Asks for confirmation of a dungeon reset and shows what it costs. The constructor builds the
 * fixed parts once; updateInfo then fills in the lines that depend on the player, the VIP level
 * and the dungeon's run, and may be called again for another dungeon. The reset itself is left to
 * the callback, which the commit button calls.
 */
#include "Scene/Dungeon/DungeonResetLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Dungeon/DungeonRules.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr Size kFrameSize{450, 260};
constexpr float kMiddle = kFrameSize.width / 2;

std::string vipIcon(int level) {
    return fmt::format("v{}.png", level);
}

}  // namespace

DungeonResetLayer::DungeonResetLayer(std::function<void()> onCommit) : DialogLayer(1), m_onCommit(std::move(onCommit)) {
    keepPanelUnscaled();
    addAlertPanel(kFrameSize);
    // A node of its own for the changing lines, so updateInfo can clear them without removing the
    // question and the buttons.
    m_lines = ui::node(panel());
    ui::label(panel(), tr("STRING_DUNGEON_TIPS_6"), 18, {kMiddle, 145});
    ui::button(menu(), "btn_commit.png", {kMiddle - 100, 65}, {this, &DungeonResetLayer::commitTouched});
    ui::button(menu(), "btn_cancel.png", {kMiddle + 100, 65}, [this] { closeTouched(); });
}

void DungeonResetLayer::updateInfo(int dungeonId) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (!player) return;
    const VipInfo* vip = masterData()->getVipInfo(player->getVipLevel());
    const PlayerDungeon* run = playerData()->getPlayerDungeonById(dungeonId);
    // A VIP level without a master row counts as no resets, and a dungeon without a run as none
    // used.
    const int limit = vip ? vip->getDungeonsResetTimes() : 0;
    const int cost = gameConstant(KEY_DUNGEON_RESET_ENERGY);

    m_lines->removeAllChildren();
    showResetsLeft(player->getVipLevel(), run ? run->getResetTimes() : 0, limit);
    showNextVip(limit);
    ui::label(m_lines, fmt::format("{}x{}", tr("STRING_ENERGY"), cost), 20, {kMiddle, 120},
              ui::enoughColor(player->getEnergy() >= cost));
}

void DungeonResetLayer::showResetsLeft(int vipLevel, int used, int limit) {
    const bool isVip = vipLevel > 0;
    if (isVip) ui::sprite(m_lines, vipIcon(vipLevel), {150, 200});
    Node* caption = ui::label(m_lines, tr("STRING_DUNGEON_RESET_TIPS_1"), 18, {}, GAME_DEFAULT_CONTENT_COLOR_1);
    // With a limit of 3 and 1 reset used, a VIP player reads (2/3). At VIP level 0 the count is a
    // plain 0, whatever the limit.
    Node* count = ui::label(m_lines, isVip ? fmt::format(" ({}/{})", limit - used, limit) : " 0", 18, {},
                            ui::enoughColor(isVip && used < limit));
    // The text starts further right for VIP players, to clear the icon at x 150.
    ui::lineUp({caption, count}, {isVip ? 180 : 145, 200});
}

void DungeonResetLayer::showNextVip(int limit) {
    const VipInfo* next = dungeonRules::nextVipWithMoreResets(masterData()->getVipInfoArray(), limit);
    // No level allows more than the present limit, so there is nothing to advertise and the line
    // is left out.
    if (!next) return;
    ui::label(m_lines, tr("STRING_DUNGEON_RESET_TIPS_3"), 18, {kMiddle - 80, 172}, GAME_GOLDEN);
    ui::sprite(m_lines, vipIcon(next->getId()), {kMiddle - 30, 172});
    ui::label(m_lines, tr("STRING_DUNGEON_RESET_TIPS_4", next->getDungeonsResetTimes()), 18, {kMiddle + 60, 172});
}

void DungeonResetLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    // The callback is optional; without one the button just closes the dialog.
    if (m_onCommit) m_onCommit();
    deactivate();
}
