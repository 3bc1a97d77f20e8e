/*
 * Plays one row of the step table at a time in an overlay on the running scene. updateInfo picks
 * the row and guideStepUpdate runs its acts: the show list lays the step out through the drawing
 * methods here, and the tap list answers a touch that falls in the row's area. The circle's
 * position doubles as the default middle of that area, so drawing and touch stay together.
 * Progress is either written to the local record or sent to the server, whose reply then replaces
 * the record.
 */
#include "Scene/Guide/GuideViewLayer.h"

#include "Manager/ActivateManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Resources/BattleNeeds.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerGuide.h"
#include "Scene/Guide/Steps/GuideStep.h"
#include "Scene/Transition/TransitionScene.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

// The masks get no order of their own, so the copied control lies above them, then the speech,
// with the circle and the arrow on top.
enum Order { kCopyZ = 3, kSpeechZ = 4, kCircleZ = 6, kArrowZ = 7 };
constexpr int kCopyTag = 3;
constexpr int kCutOutTag = 100;
constexpr float kTextWidth = 280;
constexpr float kMaskScale = 10;
constexpr float kArrowDistance = 90;

}  // namespace

void GuideViewLayer::GuideViewOn(int step) {
    if (!findGuideStep(step) || !Director::shared().getRunningScene()) return;
    auto* overlay = make<GuideViewLayer>();
    // The overlay must be in the scene before the step is laid out, because guideStepUpdate takes
    // a missing parent as the sign to stop.
    overlay->show();
    overlay->updateInfo(step);
}

void GuideViewLayer::GuideViewOff() {
    if (GuideViewLayer* overlay = current()) overlay->removeFromParent();
}

void GuideViewLayer::delayRemoveFromParent() {
    setVisible(false);
    setTouchEnabled(false);
    // The removal is left to an action, so a caller that is still running inside the overlay can
    // finish first.
    runAction(sequence(delay(0), removeSelf()));
}

GuideViewLayer* GuideViewLayer::current() {
    const Scene* scene = Director::shared().getRunningScene();
    if (!scene) return nullptr;
    GuideViewLayer* topmost = nullptr;
    for (Node* child : scene->getChildren()) {
        // Later children overwrite earlier ones, so with two overlays the last in the list is
        // answered.
        if (auto* overlay = dynamic_cast<GuideViewLayer*>(child)) topmost = overlay;
    }
    return topmost;
}

GuideViewLayer::GuideViewLayer() : Overlay(ZORDER_GUIDE) {
    m_mask = ui::sprite(this, "common_mask.png", ui::visibleCenter()).scale(kMaskScale).opacity(122).hidden();
    m_speech = ui::place(this, make<GuideSpeech>(kTextWidth)).z(kSpeechZ);
    m_circle = ui::sprite(this, "guide_circle.png", {}).z(kCircleZ).hidden();
    m_circle->runAction(forever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1))));
    m_arrow = ui::place(this, make<GuideArrow>()).z(kArrowZ);
}

void GuideViewLayer::onEnter() {
    Overlay::onEnter();
    ActivateManager::sharedInstance()->registerActivate(ACTIVATE_TYPE::guide);
    Notifications::post(Topic::kHideMenuGuide);
}

void GuideViewLayer::onExit() {
    ActivateManager::sharedInstance()->logoutActivate(ACTIVATE_TYPE::guide);
    Notifications::post(Topic::kShowMenuGuide);
    Overlay::onExit();
}

// ---- Playing a step

int GuideViewLayer::getStep() const {
    return m_step ? m_step->id : 0;
}

void GuideViewLayer::updateInfo(int step) {
    m_step = findGuideStep(step);
    if (!m_step) return removeFromParent();
    guideStepUpdate(nullptr);
}

void GuideViewLayer::guideStepUpdate(Touch* touch) {
    if (!m_step) return;
    if (!touch) {
        removeChildByTag(kCopyTag);
        for (const GuideAct& act : m_step->show) {
            act(*this);
            if (!getParent()) return;  // the step has found that it is not needed
        }
        return;
    }
    m_tapPoint = touch->getLocation();
    if (const auto& area = m_step->area) {
        // An area without a middle of its own lies around the circle. With a 90 by 100 area and
        // the mark at (400, 300), taps from (355, 250) to (445, 350) count; a row without an area
        // takes a tap anywhere.
        const Vec2 center = area->center ? area->center() : getMark();
        if (!Rect(center - area->size.center(), area->size).contains(toNodeSpace(m_tapPoint))) return;
    }
    // Unlike the show list, this runs to its end even if an act removes the overlay. The loop is
    // bound to the old row's list, so acts after a change of step still run.
    for (const GuideAct& act : m_step->tap) act(*this);
}

void GuideViewLayer::onTouchEnded(Touch& touch) {
    guideStepUpdate(&touch);
}

// ---- Drawing

void GuideViewLayer::cutOutMask(Vec2 center, Vec2 scale) {
    const Rect visible = ui::visibleRect();
    RenderTexture* canvas = RenderTexture::create({std::trunc(visible.size.width), std::trunc(visible.size.height)});

    Sprite* shade = Sprite::create("common_mask.png");
    shade->setPosition(canvas->getContentCenter());
    shade->setScale(kMaskScale);
    // Writes the shade as it is, replacing whatever the canvas held, alpha included.
    shade->setBlend({BlendFactor::one, BlendFactor::zero});
    canvas->paint(shade);

    Sprite* hole = Sprite::create("common_white.png");
    // The canvas begins at the corner of the visible area, so that corner is taken off: with an
    // origin of (0, 40), a centre of (200, 240) becomes (200, 200).
    hole->setPosition(center - visible.origin);
    hole->setScaleX(scale.x);
    hole->setScaleY(scale.y);
    // Adds no colour and multiplies the canvas by one minus the picture's alpha: opaque parts
    // clear it to nothing, transparent parts leave the shade.
    hole->setBlend({BlendFactor::zero, BlendFactor::oneMinusSrcAlpha});
    canvas->paint(hole);

    setMaskVisible(false);
    ui::place(this, canvas, visible.center()).tag(kCutOutTag);
}

void GuideViewLayer::setFlagShowAndArrowBottom(bool below, Vec2 point) {
    m_circle->setPosition(point);
    m_circle->setVisible(true);
    // For a point at y 300 marked from below, the arrow starts at 210 and bobs up to 240, short of
    // the point.
    m_arrow->point(below ? GuideArrow::Direction::up : GuideArrow::Direction::down,
                   point + Vec2(0, below ? -kArrowDistance : kArrowDistance));
}

void GuideViewLayer::addCopy(Node* copy, Vec2 position) {
    // A town building whose picture is missing is made as nothing.
    if (!copy) return;
    ui::place(this, copy, position).z(kCopyZ).tag(kCopyTag);
}

// ---- The scripted dungeon battle

void GuideViewLayer::guide12CheckResource() {
    BattleNeeds needs;
    needs.addHeroes(playerData()->getPlayerHeroBattleArray());
    // The packs may arrive after the overlay has gone; the weak reference then lets the battle go
    // unstarted.
    needs.fetch([shown = Weak(this)] {
        if (shown) shown->guide12Battle();
    });
}

void GuideViewLayer::guide12Battle() {
    TransitionScene::switchTo(SceneIdentifier::tutorialDungeonBattle, SceneIdentifier::hub);
}

// ---- Progress

void GuideViewLayer::storeProgress(int subStep) {
    if (PlayerGuide* progress = playerData()->getPlayerGuide()) progress->setGuideId(m_step->guide(), subStep);
}

void GuideViewLayer::sendProgress(int subStep) {
    // Needs a current step, as storeProgress does, for the guide's number is read from it.
    WebApi::updateGuide(m_step->guide(), subStep,
                        {this, &GuideViewLayer::guideStepUpdateSuccessed, &GuideViewLayer::apiFailed});
}

void GuideViewLayer::guideStepUpdateSuccessed(const char* body) {
    // A refused reply stores nothing and tells the player nothing.
    if (const auto reply = Reply::accept(body, {.showsRefusal = false})) reply->store(keys::playerGuide);
}

void GuideViewLayer::apiFailed(HttpResponse* response) {
    ResultManager::sharedInstance()->handleFailedAndSendAgain(response);
}
