/*
 * Ties a battle's map to the screen and turns raw touches into taps, drags and pinches. The
 * constructor registers the layer with the controller and adds the map; entering starts the
 * updates, places the camera and sets the zoom, and leaving stops them and empties the shared
 * battle resources. The touch handlers work on one record of the fingers, which keeps each
 * finger's kind until it is lifted. Pausing acts on the scheduler and is driven by two
 * notification topics.
 */
#include "Scene/Battle/Field/BattleBaseLayer.h"

#include "AI/Controller/BattleController.h"
#include "AI/Entity/EntityManager.h"
#include "AI/Grid/Map.h"
#include "AI/Skill/SkillSpriteManager.h"
#include "AI/View/MapItem.h"
#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Stores.h"
#include "Manager/TouchManager.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Kit/Build.h"

namespace {

/// In pixels of the screen, as the pinch's spread.
constexpr float kDragThreshold = 50;

/// Screen pixels to a point of the design area.
float pixelsPerPoint() {
    // On a frame 1920 wide that shows 960 points this is 2, so a finger becomes a drag after more
    // than 25 points.
    const Director& director = Director::shared();
    return director.getFrameSize().width / director.getVisibleSize().width;
}

void releaseBattleResources() {
    // These managers and caches are shared and outlive the layer, so what this battle put there
    // would otherwise stay after it.
    EntityManager::sharedInstance()->reset();
    SkillSpriteManager::sharedInstance()->clear();
    AudioManager::stopAllEffect();
    AudioManager::unloadAllBattleEffect();
    ArmatureCache::removeAll();
    masterData()->reset();
}

}  // namespace

Vec2 windowCenter() {
    return Director::shared().getWinSize().center();
}

BattleBaseLayer::BattleBaseLayer(BattleController* controller, SceneIdentifier screen, int touchPriority)
    : m_controller(controller), m_screen(screen), m_touches(TouchManager::create()) {
    controller->setBattleLayer(this);
    addChild(getMap()->getMapItem());
    m_zoomLabel = ui::label(this, "1.0", 32, ui::belowTop(this, 0)).anchor(Anchor::top).hidden();
    enableMultiTouch(touchPriority);
    Notifications::observe(Topic::kBattlePause, this, [this] { pause(nullptr); });
    Notifications::observe(Topic::kBattleResume, this, [this] { resume(nullptr); });
}

BattleBaseLayer::~BattleBaseLayer() {
    // The observers capture this, so none may remain once the layer is gone.
    Notifications::removeAll(this);
}

void BattleBaseLayer::pause(Object* /*sender*/) {
    Scheduler::shared().setPaused(this, true);
}

void BattleBaseLayer::resume(Object* /*sender*/) {
    Scheduler::shared().setPaused(this, false);
}

Map* BattleBaseLayer::getMap() const {
    return m_controller->getMap();
}

void BattleBaseLayer::updateScale(float scale) {
    setScale(scale);
    m_zoomLabel->setText(fmt::format("{:.2f}", scale));
}

void BattleBaseLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
    placeCamera();
    updateScale(BATTLE_SCALE_MIN);
}

void BattleBaseLayer::onExit() {
    Layer::onExit();
    unscheduleUpdate();
    releaseBattleResources();
}

void BattleBaseLayer::leaveTo(SceneIdentifier target, SceneParams params) const {
    TransitionScene::switchTo(target, m_screen, std::move(params));
}

void BattleBaseLayer::centerMap() {
    // With a window of 960 by 640 and a map of 2000 by 1000, the map item goes to (-520, -180).
    getMap()->getMapItem()->setPosition(windowCenter() - getMap()->getMapSize().center());
    getMap()->updateTile(false);
}

// ---- Touches

void BattleBaseLayer::onTouchesBegan(const Touches& touches) {
    if (!acceptsTouches()) return;
    m_touches->setTouches(touches);
    if (m_touches->getTouchCount() > 1) return beginZoom();
    if (TouchInfo* finger = m_touches->getFirstTouch()) finger->setTouchType(TouchType::tap);
}

void BattleBaseLayer::onTouchesMoved(const Touches&) {
    if (!acceptsTouches()) return;
    if (m_touches->getTouchCount() > 1) return zoom();
    TouchInfo* finger = m_touches->getFirstTouch();
    // A finger that has passed the threshold stays a drag even if it comes back, so lifting it is
    // no tap.
    if (finger && finger->getTouch()->getDistanceFromStart() * pixelsPerPoint() > kDragThreshold)
        finger->setTouchType(TouchType::drag);
}

void BattleBaseLayer::onTouchesEnded(const Touches& touches) {
    const TouchInfo* finger = acceptsTouches() ? m_touches->getFirstTouch() : nullptr;
    if (finger && m_touches->getTouchCount() > 1) {
        zoom();
    } else if (finger && finger->getTouchType() == TouchType::tap) {
        onTap(finger->getTouch()->getLocation());
    }
    // Also while touches are ignored, or a finger lifted during a pause would count as down for ever.
    m_touches->removeTouches(touches);
}

void BattleBaseLayer::beginZoom() {
    for (TouchInfo* finger : {m_touches->getFirstTouch(), m_touches->getSecondTouch()}) {
        // Both fingers lose the tap kind, so the one left after a pinch does not count as a tap
        // when it is lifted.
        finger->setTouchType(TouchType::zoom);
        finger->recordStartZoomPoint();
    }
    m_touches->setStartZoomScale(getScale());
}

void BattleBaseLayer::zoom() {
    const TouchInfo* first = m_touches->getFirstTouch();
    const TouchInfo* second = m_touches->getSecondTouch();
    const float before = first->getStartZoomPoint().distance(second->getStartZoomPoint());
    const float now = first->getTouch()->getLocation().distance(second->getTouch()->getLocation());
    // The spread is measured from the start of the pinch, not from the last move, so it must go
    // with the scale recorded at that start. From scale 0.8, fingers that go from 100 to 250
    // points apart at 2 pixels a point give 300 pixels, or 0.2 more: 1.0.
    updateScale(pinchScale(m_touches->getStartZoomScale(), (now - before) * pixelsPerPoint()));
}
