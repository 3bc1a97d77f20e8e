/*
 * Shows the tutorial's tips over the battle and turns two taps into progress. All tips share one
 * speech bubble and one arrow, and a visible bubble turns further tips away until hideTipDialog.
 * Touches are on from the start for the tap that begins the battle, then off until showNextPanel
 * turns them on for the tap that leads to the town.
 */
#include "Scene/Guide/Battle/GuideMenuLayer.h"

#include "Manager/Guide/GuideManager.h"
#include "Scene/Guide/Battle/GuideScene.h"
#include "Scene/Guide/GuideSpeech.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kTouchPriority = -100;
constexpr int kTipZ = 200;
constexpr float kTextWidth = 300;
constexpr float kSideTipScale = 0.85f;
constexpr float kTipSeconds = 3;
constexpr int kOpeningSeenMilestone = 39;
/// Written with the castellan's tip; a player who has seen the opening is already past it.
constexpr int kCastellanTipMilestone = 33;
}  // namespace

GuideMenuLayer* GuideMenuLayer::createWithGuideLayer(GuideLayer* layer) {
    return make<GuideMenuLayer>(layer);
}

GuideMenuLayer::GuideMenuLayer(GuideLayer* layer) : BattleMenuLayer(layer), m_layer(layer) {
    m_speech = ui::place(this, make<GuideSpeech>(kTextWidth)).z(kTipZ);
    m_arrow = ui::place(this, make<GuideArrow>()).z(kTipZ);
    enableMultiTouch(kTouchPriority);
}

void GuideMenuLayer::onTouchesEnded(const Touches&) {
    // Switched off first, so that each of the two stages answers a single tap; m_next tells which
    // stage it is.
    setTouchEnabled(false);
    if (m_next) {
        GuideManager::sharedInstance()->checkGuide();
        return m_layer->cityReturn();
    }
    hideTipDialog();
    m_layer->startInitShow();
}

void GuideMenuLayer::skillTouched(int slot) {
    // A skill could kill the one monster for whose tap the frozen battle waits.
    if (m_layer->getBattleState() != GuideLayer::State::awaitingTarget) BattleMenuLayer::skillTouched(slot);
}

// ---- Tips

void GuideMenuLayer::showTipDialog0() {
    // GuideLayer calls this on each frame of its opening state, so the test keeps the tip and the
    // milestone from being repeated.
    if (m_speech->isVisible()) return;
    m_speech->say(tr("STRING_GUIDE_LABEL_0_0"), GuideSpeech::Side::right, windowCenter() + Vec2(-250, 100));
    m_arrow->point(GuideArrow::Direction::down, windowCenter() + Vec2(0, 40));
    GuideManager::sharedInstance()->raiseGuideStep(kOpeningSeenMilestone);
}

// Also asked for on every frame while the move is awaited; showSideTip ignores the calls while a
// tip is up.
void GuideMenuLayer::showTipDialog1() {
    showSideTip("STRING_GUIDE_LABEL_0_1", 150);
}

void GuideMenuLayer::showTipDialog2() {
    showSideTip("STRING_GUIDE_LABEL_0_4", 350);
}

void GuideMenuLayer::showTipDialog3() {
    // The timer starts only if this tip did show; otherwise it would cut short the tip that was in
    // its way.
    if (showSideTip("STRING_GUIDE_LABEL_0_5", 150)) scheduleOnce(&GuideMenuLayer::hideTipDialog, kTipSeconds);
}

void GuideMenuLayer::showTipDialog4() {
    if (!showSideTip("STRING_GUIDE_LABEL_0_6", 250)) return;
    m_arrow->point(GuideArrow::Direction::up, ui::visiblePoint(Anchor::bottomRight) + Vec2(-50, 400));
    GuideManager::sharedInstance()->raiseGuideStep(kCastellanTipMilestone);
    scheduleOnce(&GuideMenuLayer::hideTipDialog, kTipSeconds);
}

bool GuideMenuLayer::showSideTip(const char* key, float height) {
    if (m_speech->isVisible()) return false;
    m_speech->say(tr(key), GuideSpeech::Side::left, ui::visiblePoint(Anchor::bottomRight) + Vec2(-100, height),
                  kSideTipScale);
    return true;
}

void GuideMenuLayer::hideTipDialog() {
    m_speech->hide();
    m_arrow->setVisible(false);
}

// ---- The taunt and the closing words

void GuideMenuLayer::showMonsterDialog() {
    // The taunt has a node of its own instead of the shared bubble, so it neither blocks a tip nor
    // waits for one.
    Node* dialog = ui::node(this, ui::visiblePoint(Anchor::bottom) + Vec2(0, 170)).z(kTipZ);
    ui::sprite(dialog, "guide_guider_1.png", {-240, 0});
    ui::sprite(dialog, "guide_guider_2.png", {240, 0});
    ui::paragraph(ui::sprite(dialog, "guide_info_bg_1.png", {}), tr("STRING_GUIDE_LABEL_0_2"), 22, kTextWidth,
                  {15, 88});
    dialog->runAction(sequence(delay(kTipSeconds), removeSelf()));
}

// The mask darkens from 0 to an opacity of 176 within one second, and only then does the panel
// with the last words appear.
void GuideMenuLayer::showClosing() {
    ui::sprite(this, "common_mask.png", ui::visibleCenter())
        .scale(10)
        .opacity(0)
        .z(kTipZ)
        ->runAction(sequence(fadeTo(1, 176), call([this] { showNextPanel(); })));
}

void GuideMenuLayer::showNextPanel() {
    Sprite* panel = ui::sprite(this, "task_bg.png", ui::visibleCenter()).z(kTipZ);
    ui::label(panel, tr("STRING_GUIDE_LABEL_0_3"), 22, ui::belowTop(panel, 50), GAME_DEFAULT_CONTENT_COLOR_1);
    ui::sprite(panel, "task_line.png", ui::midline(panel, 60));
    // The two moves cancel out, 20 to the right and 20 back, so the arrow does not drift however
    // long it waits.
    ui::sprite(panel, "task_arrow.png", ui::midline(panel, 34))
        ->runAction(forever(sequence(moveBy(0.5f, {20, 0}), moveBy(0.5f, {-20, 0}))));
    // Set before touches come back, so that the next tap is taken as the one that leaves and not
    // as the one that begins the battle.
    m_next = true;
    setTouchEnabled(true);
}
