/*
 * Shows one mission and starts it, either as a battle or as a sweep settled by the server.
 * updateInfo sets m_missionId, on which both ways depend; until then it is 0 and the buttons start
 * nothing. A battle goes from battleTouched through checkResource, which gathers the needed
 * resources, to battleOn, which switches the scene. A sweep passes several checks, and its reply
 * is stored before the result dialog opens. Once a second updateCd refreshes the cool-down beside
 * the sweep button.
 */
#include "Scene/Mission/MissionDetailLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Resources/BattleNeeds.h"
#include "Manager/Stores.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Mission/MissionSweepLayer.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Kit/RewardRow.h"
#include "Widget/Tips/IconTips.h"

namespace {

constexpr int kEquipmentTipPriority = -200;

constexpr int kDropPlaces = 4;
constexpr float kTitleX = 285;
/// The "result" of a sweep that was made.
constexpr int kSwept = 1;

Vec2 dropPlace(int index) {
    return {200 + 97 * index, 72};
}

}  // namespace

MissionDetailLayer::MissionDetailLayer() : DialogLayer(3) {
    addBoard();
    addFigures();
    addSweep();
    addFightButton();
    m_drops = ui::node(panel());
    m_tips = IconTips::addTo(this, panel(), 100, TipSide::above);
    m_tips->setHold(TipHold::free);
    m_tips->setEquipmentPriority(kEquipmentTipPriority);
    schedule(&MissionDetailLayer::updateCd, 1.0f);
}

void MissionDetailLayer::addBoard() {
    addPanel("image/ui/common_bg_2.png", 26);
    ui::sprite(panel(), "mission_detail_bg.png", panel()->getContentCenter() - Vec2(0, 14));
    ui::sprite(panel(), "icon_decoration.png", {15, 467}).anchor(Anchor::topLeft);
    ui::sprite(panel(), "icon_decoration.png", {819.5f, 467}).anchor(Anchor::topRight).flipped();
    addCloseButton({24, 38});
    m_title = ui::bitmapLabel(panel(), "", {kTitleX, 427}, "font/mission_font.fnt");
    for (int i = 0; i < std::ssize(m_stars); ++i)
        m_stars[i] = ui::sprite(panel(), "mission_icon_star_2.png", {606 + 65 * i, 426});
    m_description = ui::paragraph(panel(), "", 20, 450, {94, 363}, GAME_BLACK);
}

void MissionDetailLayer::addFigures() {
    m_exp = ui::bitmapLabel(panel(), "", {185, 214});
    m_coin = ui::bitmapLabel(panel(), "", {400, 214});
    m_grade = ui::label(panel(), "", 20, {185, 159});
    ui::bitmapLabel(panel(), std::to_string(gameConstant(KEY_MISSION_PER_ENERGY_COST)), {420, 159})
        .color({224, 193, 238});
}

void MissionDetailLayer::addSweep() {
    m_sweepButton = ui::button(menu(), "mission_btn_sweep.png", {703, 315}, {this, &MissionDetailLayer::sweepTouched});
    m_sweepNote = ui::label(panel(), tr("STRING_MISSION_TIPS_1"), 20, {703, 315}, GAME_FLAG_RED);
    m_coolDownTime = ui::bitmapLabel(panel(), "00:00:00", {704, 360}).color(GAME_FLAG_RED).hidden();
    m_coolDownTip = ui::label(panel(), tr("STRING_MISSION_SWEEP_CD_TIPS"), 20, {704, 260}, GAME_FLAG_RED)
                        .wrap(180, HAlign::center)
                        .hidden();
}

void MissionDetailLayer::addFightButton() {
    Sprite* glow = ui::sprite(panel(), "mission_btn_fight_bg.png", {703, 124});
    glow->runAction(forever(sequence(scaleTo(0.5f, 0.95f), scaleTo(0.5f, 1))));
    ui::button(menu(), "mission_btn_fight.png", {703, 124}, {this, &MissionDetailLayer::battleTouched});
}

void MissionDetailLayer::closeTouched() {
    m_tips->hide();
    DialogLayer::closeTouched();
}

// ---- Display

bool MissionDetailLayer::updateInfo(int missionId) {
    const MissionInfo* mission = masterData()->getMissionInfo(missionId);
    if (!mission) return false;
    // exchange stores the new id and returns the old one, so a mission that is shown already is
    // not drawn again. The lookup comes first, so an unknown id is not stored.
    if (std::exchange(m_missionId, missionId) == missionId) return true;

    m_title->setText(mission->getTitle());
    m_description->setText(mission->getDescription());
    m_exp->setText(fmt::format("+{}", mission->getRewardExp()));
    m_coin->setText(fmt::format("+{}", mission->getRewardCoin()));
    // Guards the lookup of the grade's text; a grade outside the range leaves the label as it was.
    if (const int grade = mission->getGrade(); grade >= 1 && grade <= missionRules::kGrades) {
        m_grade->setText(tr(fmt::format("STRING_MISSION_GRADE_{}", grade)));
    }
    showDrops(*mission);
    const PlayerMission* result = playerData()->getPlayerMissionById(missionId);
    showRating(mission->getType() != MissionInfo::unrated, result ? result->getStar() : 0);
    return true;
}

void MissionDetailLayer::showDrops(const MissionInfo& mission) {
    m_drops->removeAllChildren();
    // These pointers refer to the children just removed, and onTouchEnded would otherwise test
    // icons that no longer exist.
    m_dropIcons.clear();
    int index = 0;
    // Taken by value, because the count of equipment is set to 0 below and the mission's own pool
    // must keep it.
    for (Goods goods : mission.getRewardPool()) {
        const Vec2 place = dropPlace(index++);
        // The index has moved on already, so goods of another kind use up their place and later
        // icons do not shift.
        if (goods.type != GoodsKind::item && goods.type != GoodsKind::equipment) continue;
        if (goods.type == GoodsKind::equipment) goods.count = 0;
        m_dropIcons.push_back(ui::place(m_drops, ui::goodsIcon(goods), place));
    }
    // Fills the rest of the row with blank icons: two goods leave places 2 and 3. The blanks stay
    // out of m_dropIcons and so show no tip.
    for (; index < kDropPlaces; ++index) m_drops->add(BaseIcon::create(), dropPlace(index));
}

void MissionDetailLayer::onTouchEnded(Touch& touch) {
    DialogLayer::onTouchEnded(touch);
    const auto over =
        std::ranges::find_if(m_dropIcons, [&](BaseIcon* icon) { return TouchLayer::isHit(icon, touch.getLocation()); });
    if (over == m_dropIcons.end()) return;
    Node* tip = m_tips->show(*over);
    if (!tip || !dynamic_cast<EquipmentIcon*>(*over)) return;
    // The equipment panel stands on the icon, raised only as far as it needs to stay on the panel.
    const Vec2 icon = tip->getParent()->toNodeSpace((*over)->getWorldBoundingBox().center());
    // For a tip 300 high and an icon centred at y = 72, y becomes 150.
    tip->setPosition({icon.x, std::max(icon.y, tip->getContentSize().height / 2)});
}

// An unrated mission has no star row, so its title moves to the middle, and it gets neither the
// sweep button nor the note that stands in for it.
void MissionDetailLayer::showRating(bool rated, int stars) {
    m_title->setPositionX(rated ? kTitleX : panel()->getWidth() / 2);
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        m_stars[i]->setVisible(rated);
        m_stars[i]->setPicture(i < stars ? "mission_icon_star_1.png" : "mission_icon_star_2.png");
    }
    const bool sweepable = stars >= missionRules::kMaxStars;
    m_sweepButton->setVisible(rated && sweepable);
    m_sweepNote->setVisible(rated && !sweepable);
}

void MissionDetailLayer::updateCd() {
    const int left = missionRules::sweepCoolDownLeft();
    // The countdown belongs to the sweep button, so it stays hidden for missions that cannot be
    // swept, even while a cool-down runs.
    const bool shown = left >= 1 && m_sweepButton->isVisible();
    if (shown) m_coolDownTime->setText(Util::getFormatTimeStr(left));
    m_coolDownTime->setVisible(shown);
    m_coolDownTip->setVisible(shown);
}

// ---- Fighting

void MissionDetailLayer::battleTouched() {
    AudioManager::playUIOpenEffect();
    if (m_missionId != 0 && ui::requireEnergy(gameConstant(KEY_MISSION_PER_ENERGY_COST))) checkResource();
}

void MissionDetailLayer::checkResource() {
    // The heroes of the battle line-up and the monsters of each wave are listed first, so that a
    // single fetch covers them.
    BattleNeeds needs;
    needs.addHeroes(playerData()->getPlayerHeroBattleArray());
    for (const MissionMonsterInfo* wave : masterData()->getMissionMonsterArray(m_missionId))
        needs.addMonster(wave->getMonsterId());
    // Bound weakly, because the fetch may finish after the layer has gone.
    needs.fetch(weakCall(this, &MissionDetailLayer::battleOn));
}

void MissionDetailLayer::battleOn() {
    // Only the ordinary battle is given the mission id; the guide mission switches to the tutorial
    // scene while guideBattle holds.
    if (m_missionId == GUIDE_MISSION_ID && GuideManager::sharedInstance()->guideBattle()) {
        TransitionScene::switchTo(SceneIdentifier::tutorialBattle, SceneIdentifier::missions);
    } else {
        TransitionScene::switchTo(SceneIdentifier::missionBattle, SceneIdentifier::missions,
                                  {{"missionId", m_missionId}});
    }
}

// ---- Sweeping

void MissionDetailLayer::sweepTouched() {
    AudioManager::playUIOpenEffect();
    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (m_missionId == 0 || !player) return;

    const int openLevel = gameConstant(KEY_MISSION_SWEEP_OPEN_LEVEL);
    if (player->getPlayerLevel() < openLevel) return ui::tip("STRING_OPEN_MISSION_SWEEP", openLevel);
    // A running cool-down opens its own dialog instead of sending a request. It is tested before
    // energy and bag room, which matter only to a sweep that can be made now.
    if (missionRules::sweepCoolDownLeft() > 0) return ui::lazyChild(this, m_coolDownDialog)->activate();
    // A sweep stands for several fights and must be payable in full: at 6 energy a fight and 10
    // fights it takes 60.
    const int energy = gameConstant(KEY_MISSION_PER_ENERGY_COST) * gameConstant(KEY_MISSION_PER_SWEEP_TIMES);
    if (!ui::requireEnergy(energy) || !ui::requireBagRoom()) return;
    WebApi::sweepMission(m_missionId, {this, &MissionDetailLayer::sweepSuccessed, &MissionDetailLayer::apiFailed});
}

void MissionDetailLayer::sweepSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // Checked before storing, so a reply without a whole-number result changes nothing.
    if (!reply || !reply->get("result").isInt()) return;
    // Stored whatever the result says; only kSwept goes on to open the dialog.
    reply->store(keys::playerRecord, keys::playerInfo);
    if (reply->get("result").asInt() != kSwept) return;
    // lazyChild creates the dialog and fills m_sweepDialog, so the back pointer is set just once.
    if (!m_sweepDialog) ui::lazyChild(this, m_sweepDialog)->setMissionDetailLayer(this);
    m_sweepDialog->updateInfo(m_missionId, *reply);
    m_sweepDialog->activate();
}

void MissionDetailLayer::apiFailed() {
    Reply::failed();
}
