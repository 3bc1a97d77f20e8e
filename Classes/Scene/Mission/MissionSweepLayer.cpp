/*
 * Shows the result of a sweep as a timed sequence, and holds the dialog for a sweep that is still
 * cooling down. The result layer must get its data through updateInfo before it is activated,
 * since that builds the rewards and hides the parts to be revealed. The end of the activation then
 * starts the title, whose last action sets off the button, the hero cards, the count-up and the
 * loot together.
 */
#include "Scene/Mission/MissionSweepLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Mode/MissionRecords.h"
#include "Scene/Battle/Result/Spoils.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/IconTips.h"

namespace {

constexpr int kEquipmentTipPriority = -200;
constexpr int kLevel = 4;
}  // namespace

MissionSweepLayer::MissionSweepLayer() : ActivateLayer(kLevel) {
    const Vec2 center = ui::visibleCenter();
    m_title = ui::sprite(this, "sweep_title.png", center + Vec2(0, 200));
    Sprite* panel = ui::sprite(this, "sweep_result_bg.png", center + Vec2(-140, 47));
    m_expLabel = ui::bitmapLabel(panel, "", {172, 38}).anchor(Anchor::right);
    m_coinLabel = ui::bitmapLabel(panel, "", {342, 38}).anchor(Anchor::right);
    m_closeButton = ui::button(ui::menu(this, controlPriority()), "btn_quit_blue.png", center + Vec2(362, -150),
                               {this, &MissionSweepLayer::closeTouched});
    m_spoils = ui::node(this, center);
    m_tips = IconTips::addTo(this, this, 100);
    m_tips->setHold(TipHold::free);
    m_tips->setEquipmentPriority(kEquipmentTipPriority);
}

void MissionSweepLayer::updateInfo(int missionId, const Reply& reply) {
    const MissionInfo* mission = masterData()->getMissionInfo(missionId);
    const int runs = gameConstant(KEY_MISSION_PER_SWEEP_TIMES);
    // The totals are worked out here from the master row, for the fixed number of runs in one
    // sweep. A reward of 30 over 10 runs shows as 300; a missing mission shows 0.
    m_exp = mission ? mission->getRewardExp() * runs : 0;
    m_coin = mission ? mission->getRewardCoin() * runs : 0;

    // This drops the cards and icons of the previous sweep. Both lists are refilled straight
    // after, so that they don't keep pointers to removed nodes.
    m_spoils->removeAllChildren();
    m_heroCards = spoils::addHeroCards(m_spoils, {-352, -52}, reply, m_exp);
    m_loot = spoils::addLoot(m_spoils, {-352, -192}, reply, m_tips, spoils::TipOpens::onRelease);
    // These rows are stored only after the cards and icons have been built from the reply.
    reply.store(keys::playerItemArray, keys::playerEquipmentArray, keys::playerBagItemArray, keys::playerDailyTask);
    reset();
}

// Brings the layer back to its starting look, even if the last showing was cut short: a count-up
// may still be scheduled, and the title may still have showOthers waiting in its actions.
void MissionSweepLayer::reset() {
    unschedule(&MissionSweepLayer::updateNum);
    for (Node* part : std::initializer_list<Node*>{m_title, m_expLabel, m_coinLabel, m_closeButton}) {
        part->stopAllActions();
        part->setVisible(false);
    }
    // The title starts at double size, because showResult shrinks it to 1 as it appears.
    m_title->setScale(2);
    // A pop that was stopped halfway could have left the button at up to 1.2.
    m_closeButton->setScale(1);
    m_expLabel->setText("");
    m_coinLabel->setText("");
}

void MissionSweepLayer::onactivatedEnd() {
    ActivateLayer::onactivatedEnd();
    scheduleOnce(&MissionSweepLayer::showResult, 0);
}

void MissionSweepLayer::showResult() {
    // The other parts start 0.25 s after the title appears: 0.15 s of shrinking and 0.1 s of rest.
    m_title->runAction(sequence(showSelf(), scaleTo(0.15f, 1), delay(0.1f), call([this] { showOthers(); })));
}

void MissionSweepLayer::showOthers() {
    viewBtn();
    viewHero();
    viewExpAndCoin();
    viewReward();
}

void MissionSweepLayer::viewBtn() {
    // The button appears 0.65 s after the other parts start and settles at 0.85 s, so the player
    // can close the dialog before the count-up ends.
    m_closeButton->runAction(sequence(delay(0.65f), showSelf(), scaleTo(0.15f, 1.2f), scaleTo(0.05f, 1)));
}

void MissionSweepLayer::viewHero() {
    spoils::showHeroCards(m_heroCards);
}

void MissionSweepLayer::viewExpAndCoin() {
    m_progress = 0;
    m_expLabel->setVisible(true);
    m_coinLabel->setVisible(true);
    schedule(&MissionSweepLayer::updateNum);
}

void MissionSweepLayer::updateNum(float dt) {
    // Adds 100 per second, whatever the frame rate. After half a second progress is 50, and a
    // total of 240 reads "+120".
    m_progress += 100 * dt;
    if (m_progress >= 100) {
        // Clamping makes the last text the exact total, however long the final frame was.
        m_progress = 100;
        unschedule(&MissionSweepLayer::updateNum);
    }
    // A double keeps the last digits of large totals, which a float product could lose.
    const double done = m_progress / 100;
    m_expLabel->setText(fmt::format("+{:.0f}", done * m_exp));
    m_coinLabel->setText(fmt::format("+{:.0f}", done * m_coin));
}

void MissionSweepLayer::viewReward() {
    // The tag serves as the icon's place in the queue: tag 0 shows at once, tag 3 after 0.3 s.
    for (Node* icon : m_loot) icon->runAction(sequence(delay(0.1f * static_cast<float>(icon->getTag())), showSelf()));
}

void MissionSweepLayer::onTouchEnded(Touch& touch) {
    ActivateLayer::onTouchEnded(touch);
    m_tips->showOver(touch.getLocation());
}

void MissionSweepLayer::closeTouched() {
    AudioManager::playUIOpenEffect();
    // Hides an open tooltip first, so it doesn't linger while the dialog closes.
    m_tips->hide();
    deactivate();
}

MissionCdCommitLayer::MissionCdCommitLayer() : DialogLayer(kLevel) {
    keepPanelUnscaled();
    addAlertPanel({460, 220});
    m_coolingDown = ui::label(panel(), "", 20, {230, 150}, GAME_DEFAULT_CONTENT_COLOR_1);
    m_shopHint = ui::label(panel(), "", 20, {230, 110}, GAME_DEFAULT_TIPS_COLOR_1);
    ui::button(menu(), "btn_recharge.png", {150, 45}, {this, &MissionCdCommitLayer::commitTouched});
    ui::button(menu(), "btn_cancel.png", {310, 45}, {this, &MissionCdCommitLayer::cancelTouched});
    // Comes last because it writes into the two labels, which must exist by then.
    updateInfo();
}

void MissionCdCommitLayer::updateInfo() {
    m_coolingDown->setText(tr("STRING_MISSION_SWEEP_CD"));
    m_shopHint->setText(tr("STRING_MISSION_SWEEP_CD_TIPS_2"));
}

void MissionCdCommitLayer::cancelTouched() {
    closeTouched();
}

void MissionCdCommitLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    deactivate();
    TransitionScene::switchDirectlyTo(SceneIdentifier::shop, SceneIdentifier::current);
}
