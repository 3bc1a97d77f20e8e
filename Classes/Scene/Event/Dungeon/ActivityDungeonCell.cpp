/*
 * Fills one row of the dungeon-task event with a button to the dungeons, the normal reward and the
 * VIP reward. What a reward shows follows from the player's record for the dungeon: its absence
 * means not cleared, and its two status fields tell which rewards are still due. Claims are
 * checked here and then passed to the panel, which also supplies the player count and the VIP
 * alert.
 */
#include "Scene/Event/Dungeon/ActivityDungeonCell.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Event/Dungeon/MainActivityDungeonLayer.h"
#include "Scene/Event/EventRewards.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Codes.h"
#include "Util/StringUtil.h"
#include "Util/Util.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {

constexpr float kRewardY = 75;

bool isCleared(int dungeonId) {
    return playerData()->getPlayerActivityDungeonByDungeonId(dungeonId) != nullptr;
}

}  // namespace

ActivityDungeonCell::ActivityDungeonCell() : Sprite("activity_dungeon_cell_bg.png") {}

// Set the priority and the panel first: the menu takes its priority here, and the player count is
// read from the panel. Call it once for a cell, since it adds children and removes none.
void ActivityDungeonCell::updateInfo(const ActivityDungeonTask& task) {
    m_dungeonId = task.getDungeonId();
    m_vipRequire = task.getVRequire();
    m_menu = ui::gameMenu(this, m_priority);
    const DungeonInfo* dungeon = masterData()->getDungeonInfo(m_dungeonId);
    // Without a master row the cell stays a bare background with an empty menu.
    if (!dungeon) return;
    addDungeonButton(*dungeon);
    const int playerSum = m_panel ? m_panel->getPlayerSum(m_dungeonId) : 0;
    ui::label(this, tr("STRING_ACTICITY_DUNGEON_TIPS_5", playerSum), 15, {236, 20}, GAME_DEFAULT_TIPS_COLOR_1)
        .anchor(Anchor::right);

    // Each reward takes two columns, with its claim button 104 to the right of its icon: 318 and
    // 422 for the normal one, 552 and 656 for the VIP one.
    addReward({task.getItemType(), task.getRealId(), task.getCount()}, 318);
    addClaim(TaskReward::normal, 422, &ActivityDungeonCell::reveiveTouched1);
    ui::bitmapLabel(this, tr("STRING_ACTICITY_DUNGEON_TIPS_3", m_vipRequire), {552, 137}, "font/ui_font_beige.fnt");
    addReward({task.getVItemType(), task.getVRealId(), task.getVCount()}, 552);
    addClaim(TaskReward::vip, 656, &ActivityDungeonCell::reveiveTouched2);
}

bool ActivityDungeonCell::isWaiting(int dungeonId, TaskReward reward) {
    const PlayerActivityDungeon* record = playerData()->getPlayerActivityDungeonByDungeonId(dungeonId);
    // A status of 0 means that the reward is still due. Without a record the dungeon is not
    // cleared, so nothing is waiting.
    return record && (reward == TaskReward::normal ? record->getItem1Status() : record->getItem2Status()) == 0;
}

void ActivityDungeonCell::addDungeonButton(const DungeonInfo& dungeon) {
    constexpr float kScale = 0.6f;
    constexpr const char* kFrame = "activity_dungeon_info_bg.png";
    Node* button =
        ui::tab(m_menu, kFrame, kFrame, {134, 91}, {this, &ActivityDungeonCell::dungeonGoTouched}).scale(kScale);
    showThumbnail(button);
    ui::aplSprite(button, StringUtil::format("image/dungeon/dungeon_monster_mini_%d", m_dungeonId), {57, 133});
    ui::bitmapLabel(button, dungeon.getTitle(), {315, 165}, "font/dungeon_font.fnt").anchor(Anchor::right).scale(0.5f);
    // The button is scaled to 0.6 and its children with it; the factor 1 / 0.6 cancels this, so
    // the label and the clear mark appear at full size.
    ui::sprite(button, "activity_dungeon_label_go.png", {270, 50}).scale(1 / kScale);
    if (isCleared(m_dungeonId)) ui::sprite(button, "activity_dungeon_icon_clear.png", {270, 100}).scale(1 / kScale);
}

void ActivityDungeonCell::showThumbnail(Node* button) {
    // Fetched when the game lacks it; it joins the button, behind the rest, once loaded.
    ui::remotePicture(button, StringUtil::format("image/dungeon/icon_dungeon_%d.jpg", m_dungeonId),
                      button->getContentCenter())
        .z(-2);
}

void ActivityDungeonCell::addReward(const Goods& goods, float x) {
    // Generic because items and equipment have separate record types that share getName and
    // getGrade. For a null record neither icon nor name is drawn.
    const auto show = [&](const auto* info) {
        if (!info) return;
        ui::place(this, events::rewardIcon(goods), {x, kRewardY});
        ui::label(this, info->getName(), 15, {x, 26}, Util::getGradeColor(info->getGrade()));
    };
    // Goods of another kind than these two match neither line and leave the place empty.
    if (goods.type == GoodsKind::item) show(masterData()->getItemInfo(goods.id));
    if (goods.type == GoodsKind::equipment) show(masterData()->getEquipmentInfo(goods.id));
}

void ActivityDungeonCell::addClaim(TaskReward reward, float x, void (ActivityDungeonCell::*touched)()) {
    // Gives three states: not cleared shows a disabled button, cleared and waiting an enabled one,
    // cleared and no longer waiting the received mark.
    const bool waiting = isWaiting(m_dungeonId, reward);
    if (isCleared(m_dungeonId) && !waiting) {
        ui::sprite(this, "activity_dungeon_icon_ received.png", {x, kRewardY});
    } else {
        ui::button(m_menu, "activity_dungeon_btn_reveive.png", {x, kRewardY}, {this, touched}).enabled(waiting);
    }
}

void ActivityDungeonCell::dungeonGoTouched() {
    const DungeonInfo* dungeon = masterData()->getDungeonInfo(m_dungeonId);
    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (!dungeon || !player) return;
    // Too low a level ends in a tip that names the level needed, before the opening sound and the
    // change of scene.
    if (player->getPlayerLevel() < dungeon->getOpenLevel())
        return ui::tip("STRING_DUNGEON_TIPS_13", dungeon->getOpenLevel());
    AudioManager::playUIOpenEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::dungeons, SceneIdentifier::hub);
}

void ActivityDungeonCell::reveiveTouched1() {
    AudioManager::playUIOpenEffect();
    // The reward's state is tested again at the tap, since the record may have changed after the
    // row was drawn. The bag is checked only for a reward that is still due.
    if (!isWaiting(m_dungeonId, TaskReward::normal) || !ui::requireBagRoom()) return;
    if (m_panel) m_panel->getActivityDungeonReward(m_dungeonId, TaskReward::normal);
}

void ActivityDungeonCell::reveiveTouched2() {
    AudioManager::playUIOpenEffect();
    if (!isWaiting(m_dungeonId, TaskReward::vip) || !m_panel) return;
    // The VIP level is checked before the bag, so a player of level 2 facing a requirement of 3
    // gets the alert even with a full bag.
    if (playerData()->getPlayerInfo()->getVipLevel() < m_vipRequire) {
        return m_panel->activateActivityDungeonAlertLayer(m_vipRequire);
    }
    if (ui::requireBagRoom()) m_panel->getActivityDungeonReward(m_dungeonId, TaskReward::vip);
}
