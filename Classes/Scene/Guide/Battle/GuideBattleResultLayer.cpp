/*
 * Puts a panel with the battle's outcome, a piece of equipment and a dungeon preview over the
 * scene. The constructor builds what does not depend on the outcome, updateInfo adds the texts and
 * the equipment icon, and the button's commitTouched closes the panel, records the progress and
 * leaves the battle through GuideBattleManager.
 */
#include "Scene/Guide/Battle/GuideBattleResultLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Guide/Battle/GuideBattleManager.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/ZOrder.h"

namespace {

constexpr int kPreviewedDungeon = 2;
constexpr int kResultSeenMilestone = 31;

// Gives 265 for a male player and 264 otherwise, which includes the case of no player info.
int rewardEquipmentId() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    return player && player->getGender() == Gender::male ? 265 : 264;
}

}  // namespace

GuideBattleResultLayer::GuideBattleResultLayer() {
    assets::loadSheet("image/ui/activity_dungeon-0");
    // Comes before the button is built, because the button's menu takes its priority from
    // getTouchPriority.
    enableTouch(-ZORDER_ALERT);

    m_panel = ui::stretched(this, "image/ui/tips_bg.png", {686, 363}, ui::visibleCenter());
    ui::sprite(m_panel, "icon_decoration_2.png", ui::belowTop(m_panel, 4));
    addDungeonPreview();
    ui::button(ui::menu(m_panel, getTouchPriority()), "btn_know.png", {562, 70},
               {this, &GuideBattleResultLayer::commitTouched});
}

void GuideBattleResultLayer::addDungeonPreview() {
    Sprite* frame = ui::sprite(m_panel, "activity_dungeon_info_bg.png", {256, 228});
    const DungeonInfo* dungeon = masterData()->getDungeonInfo(kPreviewedDungeon);
    // Without the dungeon's record the frame stays, but empty.
    if (!dungeon) return;
    ui::sprite(frame, "image/dungeon/icon_dungeon_2.jpg").z(-1);
    ui::aplSprite(frame, "image/dungeon/dungeon_monster_mini_2", {57, 133});
    ui::bitmapLabel(frame, dungeon->getTitle(), {315, 165}, "font/dungeon_font.fnt").scale(0.5f).anchor(Anchor::right);
}

void GuideBattleResultLayer::updateInfo(bool won) {
    // Not wrapped: at a width of 18 the title would stand one letter to a line, down out of the panel.
    ui::bitmapLabel(m_panel, tr("STRING_GUIDE_LABEL_14_5_0"), {50, 110}, "font/guide_font.fnt")
        .scale(1.1f)
        .anchor(Anchor::topLeft)
        .color(GAME_DEFAULT_TIPS_COLOR_1);
    // Only this paragraph depends on the outcome; the equipment and the level are shown after a
    // loss too.
    ui::paragraph(m_panel, tr(won ? "STRING_GUIDE_LABEL_14_5_1" : "STRING_GUIDE_LABEL_14_5_2"), 20, 400, {50, 80});

    ui::label(m_panel, tr("STRING_GUIDE_LABEL_14_5_3"), 18, {562, 306}, GAME_FLAG_GREEN);
    ui::place(m_panel, EquipmentIcon::create(rewardEquipmentId()), {562, 238});
    ui::label(m_panel, tr("STRING_GUIDE_LABEL_14_5_4", gameConstant(KEY_DUNGEON_OPEN_LEVEL)), 18, {562, 170},
              GAME_DEFAULT_TIPS_COLOR_1);
}

void GuideBattleResultLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    // The layer may not outlive its removal, so the lines after this use no member of it.
    removeFromParent();
    GuideManager::sharedInstance()->raiseGuideStep(kResultSeenMilestone);
    GuideManager::sharedInstance()->checkGuide2();
    GuideBattleManager::sharedInstance()->returnTouched();
    // Cleared last, because returnTouched acts only while getInGuideBattle is true; cleared
    // earlier, the player would stay in the battle.
    GuideBattleManager::sharedInstance()->setInGuideBattle(false);
}
