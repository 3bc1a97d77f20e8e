/*
 * Builds and updates what lies over a battle for a building: the quit button, the count of waves,
 * the building's bar, and the hero icons and skill buttons of the base class. The constructor
 * makes only what needs no mission, which is the quit button and the wave panel. `updateInfo` adds
 * the rest and has to run before the first report of the building's health, since those reports go
 * straight to `m_buildingBar`. Leaving passes from the button through a confirmation to the battle
 * layer.
 */
#include "Scene/Battle/Mission/BattleMenuLayer.h"

#include "Manager/Stores.h"
#include "Model/Battle/BuildingInfo.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Battle/Mission/DefenceBattleLayer.h"
#include "Widget/Battle/BloodBars.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/CommitLayer.h"

namespace {
constexpr int kQuitLevel = 10;
constexpr float kDurationBarY = 130;
}  // namespace

BattleMenuLayer* BattleMenuLayer::createWithBattleLayer(DefenceBattleLayer* layer) {
    return make<BattleMenuLayer>(layer);
}

BattleMenuLayer::BattleMenuLayer(DefenceBattleLayer* layer) : OneTeamMenuLayer(layer), m_layer(layer) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    m_quitButton = addQuitButton({this, &BattleMenuLayer::returnTouched});
    // The button is made in every case and only hidden below level 10 or without a player record,
    // so `offerQuit` can bring it out later.
    m_quitButton->setVisible(player && player->getPlayerLevel() >= kQuitLevel);
    addWavePanel();
}

void BattleMenuLayer::updateInfo(int missionId) {
    addBuildingBar(missionId);
    addHeroIcons(HERO_STATE::mission);
    addSkillButtons(kDurationBarY);
}

void BattleMenuLayer::addWavePanel() {
    Sprite* panel = ui::sprite(this, "battle_count_down.png", ui::visiblePoint(Anchor::bottom) + Vec2(0, 20));
    const auto addText = [panel](const std::string& text, float dx) {
        return ui::bitmapLabel(panel, text, panel->getContentCenter() + Vec2(dx, 2))
            .scale(0.8f)
            .color(GAME_DEFAULT_TIPS_COLOR_1);
    };
    addText(tr("STRING_BATTLE_TIPS_1"), -40);
    m_waveLabel = addText("", 50);
}

void BattleMenuLayer::addBuildingBar(int missionId) {
    const MissionBuildingInfo* site = masterData()->getMissionBuildingInfo(missionId);
    // A mission whose building is not found still gets a bar, made with 0 health points, so that
    // later health reports have a bar to go to.
    const BuildingInfo* building = site ? masterData()->getBuildingInfo(site->getBuildingId()) : nullptr;
    m_buildingBar = add(BuildBloodBar::create(building ? building->getRealHealthPoint() : 0, 0),
                        ui::visiblePoint(Anchor::top) + Vec2(0, -40));
}

void BattleMenuLayer::setWaveInfo(int current, int total) {
    // Both numbers are kept because `addWaveInfo` counts on from them: after 0 of 12, adding 1
    // shows "1/12".
    m_wave = current;
    m_waves = total;
    m_waveLabel->setText(fmt::format("{}/{}", current, total));
}

void BattleMenuLayer::addKillCount(int heroId, int count) {
    if (HeroBattleIcon* icon = findHeroIcon(heroId)) icon->addKill(count);
}

void BattleMenuLayer::updateBuildBloodInfo(float health) {
    m_buildingBar->changeHpToValue(health);
}

void BattleMenuLayer::changeBuildBloodInfo(float change) {
    m_buildingBar->changeHpByValue(change);
}

void BattleMenuLayer::offerQuit() {
    m_quitButton->setVisible(true);
    m_quitButton->runAction(forever(sequence(scaleTo(0.4f, 1.15f), scaleTo(0.4f, 1))));
}

void BattleMenuLayer::returnTouched() {
    CommitLayer::CommitOn(tr("STRING_BATTLE_RETURN_TIPS"), weakCall(this, &BattleMenuLayer::missionReturn));
}

void BattleMenuLayer::missionReturn() {
    // The layer is held weakly, and the player may answer the confirmation only after it has gone.
    if (m_layer) m_layer->missionReturn();
}
