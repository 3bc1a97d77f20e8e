/*
 * Runs the tutorial battle as a set of states that update steps through on each frame. The opening
 * waits for a tap on GuideMenuLayer, which calls startInitShow; the intro then plays and the
 * player is asked to move. The first monsters to appear hold the battle until one of them is
 * tapped, after which it is fought to a win or a loss. The same state decides where the camera
 * looks and what a tap does.
 */
#include "Scene/Guide/Battle/GuideScene.h"

#include "AI/Controller/DefenceBattles.h"
#include "AI/Entity/AncientEntity.h"
#include "AI/Entity/HeroEntity.h"
#include "AI/Entity/HeroTeamEntity.h"
#include "AI/Entity/MonsterTeamEntity.h"
#include "AI/Grid/Map.h"
#include "AI/Item/GameItem.h"
#include "AI/Projectile/AttackRemoteManager.h"
#include "AI/Skill/SkillSpriteManager.h"
#include "AI/View/MapItem.h"
#include "Manager/Guide/GuideManager.h"
#include "Scene/Battle/BattleRules.h"
#include "Scene/Guide/Battle/GuideMenuLayer.h"
#include "Scene/Guide/GuideSpeech.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kTouchPriority = -2;

// On the map
constexpr Vec2 kMoveSpot{2698, 1439};
// Serves the arrow, the camera and the test in keepTargetInView; whether a tap hits a monster is
// decided by the battle itself.
constexpr Vec2 kFirstMonsterSpot{2862, 1610};
constexpr Vec2 kAboveBuilding{0, 200};
constexpr Size kMoveArea{100, 100};
constexpr int kArrowTag = 99999;
constexpr int kCircleTag = 99998;
constexpr int kArrowZ = 10000;
constexpr int kCircleZ = 9999;

/// How far from the screen's edges the first monster has to be for the player to tap it.
constexpr Vec2 kViewMargin{130, 80};

enum Milestone { kIntroSeen = 40, kBattleWon = 44, kBattleLost = 45 };

}  // namespace

Scene* GuideScene::scene(GuideBattleEntity* battle) {
    GuideLayer* layer = GuideLayer::create(battle);
    logInfo("iAllGroupCount: {}", battle->getAllGroupCount());
    GuideMenuLayer* hud = GuideMenuLayer::createWithGuideLayer(layer);
    hud->updateInfo(GUIDE_MISSION_ID);
    hud->setWaveInfo(0, battle->getAllGroupCount());
    return makeBattleScene<GuideScene>(layer, hud);
}

GuideLayer* GuideLayer::create(GuideBattleEntity* battle) {
    return make<GuideLayer>(battle);
}

GuideLayer::GuideLayer(GuideBattleEntity* battle)
    : DefenceBattleLayer(battle, GUIDE_MISSION_ID, SceneIdentifier::tutorialBattle, kTouchPriority) {}

GuideMenuLayer* GuideLayer::guideHud() const {
    return static_cast<GuideMenuLayer*>(hud());
}

void GuideLayer::onEnter() {
    DefenceBattleLayer::onEnter();
    // Called as the layer comes on screen, before the first frame of the battle is stepped.
    GuideManager::sharedInstance()->guideBattleEnd();
}

void GuideLayer::startInitShow() {
    // Only the opening can lead to the intro, so a late or repeated call cannot send a running
    // battle back.
    if (m_state == State::opening) m_state = State::intro;
}

Vec2 GuideLayer::getCameraFocus() const {
    switch (m_state) {
    case State::opening: return battle()->getAncientEntity()->getPosition() + kAboveBuilding;
    case State::awaitingTarget: return kFirstMonsterSpot;
    default: return getMajorHeroPosition();
    }
}

// ---- The frame

void GuideLayer::update(float dt) {
    // Stands before the switch, so the very frame that finds monsters already runs as
    // awaitingTarget and no longer steps the battle.
    if (!m_monstersSeen && !battle()->getMonsterTeamEntity()->isEmpty()) askForTarget();

    switch (getBattleState()) {
    case State::opening: guideHud()->showTipDialog0(); return fight(dt);
    case State::intro:
        updateMapPosition(dt, true);
        // The battle is stepped during the intro as well; only the state waits for stepIntro to
        // answer that it is done.
        if (stepIntro(dt)) {
            m_state = State::awaitingMove;
            GuideManager::sharedInstance()->raiseGuideStep(kIntroSeen);
        }
        return fight(dt);
    case State::awaitingMove: askForMove(); return fight(dt);
    // This state does not call fight, which is what holds the battle still until the tap.
    case State::awaitingTarget: return keepTargetInView(dt);
    case State::fighting: return fight(dt);
    case State::lost: return playOutFall(dt);
    case State::won:
    case State::left: return;
    }
}

// The state changes together with the result, so update stops calling this method and an outcome
// is reported once.
void GuideLayer::fight(float dt) {
    const BattleResult result = stepBattle(dt);
    if (result == BattleResult::lost) {
        m_state = State::lost;
        showFall();
    } else if (result == BattleResult::won) {
        m_state = State::won;
        reportVictory();
        GuideManager::sharedInstance()->raiseGuideStep(kBattleWon);
    }
}

// After a loss the battle itself is no longer stepped; only the tiles, projectiles and skill
// sprites go on.
void GuideLayer::playOutFall(float dt) {
    getMap()->updateTile(true);
    AttackRemoteNodeManager::sharedInstance()->doUpdateAction(dt);
    SkillSpriteManager::sharedInstance()->doUpdateAction(dt);
}

void GuideLayer::ancientBloomCallback() {
    DefenceBattleLayer::ancientBloomCallback();
    // The milestone of a loss is raised here and not in fight, where that of a win is raised.
    GuideManager::sharedInstance()->raiseGuideStep(kBattleLost);
}

void GuideLayer::backCallback() {
    closeResultAndLeave(SceneIdentifier::missions, {{"missionId", getMissionId()}});
}

// ---- The two lessons

bool GuideLayer::acceptsTouches() const {
    const State state = getBattleState();
    return state == State::awaitingMove || state == State::awaitingTarget || state == State::fighting;
}

void GuideLayer::onTap(Vec2 point) {
    switch (m_state) {
    case State::awaitingMove: return moveTouched(point);
    case State::awaitingTarget: return targetTouched(point);
    default: return touchAtPoint(point);
    }
}

void GuideLayer::askForMove() {
    guideHud()->showTipDialog1();
    Node* view = getMap()->getMapItem();
    // This runs on every frame of the state, and the arrow's tag tells that the marks are already
    // there.
    if (view->getChildByTag(kArrowTag)) return;
    // The pulse returns to its starting size, since 1.25 times 0.8 is 1; other factors would make
    // the ring grow or shrink with each round.
    ui::sprite(view, "effect/ui_effect/shouzhanyingdaoquan.png", kMoveSpot)
        .scale(1, 0.55f)
        .z(kCircleZ)
        .tag(kCircleTag)
        ->runAction(forever(sequence(scaleBy(0.5f, 1.25f), scaleBy(0.5f, 0.8f))));
    addSpotArrow(kMoveSpot);
}

void GuideLayer::moveTouched(Vec2 point) {
    const Node* view = getMap()->getMapItem();
    const Node* arrow = view->getChildByTag(kArrowTag);
    // The area is centred on the arrow, so a tap may be up to 50 map units off on either axis. Any
    // other tap is ignored and the lesson goes on.
    if (!arrow || !Rect(arrow->getPosition() - kMoveArea.center(), kMoveArea).contains(view->toNodeSpace(point)))
        return;
    // Passes on the point that was tapped, not the middle of the mark.
    touchAtPoint(point);
    removeMarks();
    m_state = State::fighting;
}

void GuideLayer::askForTarget() {
    // Never cleared here, so the lesson comes once, with the first monsters.
    m_monstersSeen = true;
    m_state = State::awaitingTarget;
    guideHud()->showTipDialog2();
    addSpotArrow(kFirstMonsterSpot);
    // Holding back fight is not enough, because the heroes' views run schedulers and actions of
    // their own.
    setHeroesPaused(true);
}

/// Nothing moves until the monster is tapped, so the camera goes to it if the heroes have walked out of its sight.
void GuideLayer::keepTargetInView(float dt) {
    const Vec2 offset = getMap()->getMapItem()->toWorldSpace(kFirstMonsterSpot) - ui::visibleCenter();
    // Half the visible size less the margin. On a view of 960 by 640 that is 350 by 240, so a
    // monster 360 to the side of the centre makes the camera move, and one at 340 does not.
    const Vec2 reach = ui::visibleRect().size.center() - kViewMargin;
    if (std::abs(offset.x) > reach.x || std::abs(offset.y) > reach.y) updateMapPosition(dt, true);
}

void GuideLayer::targetTouched(Vec2 point) {
    // A tap that misses changes nothing, and the battle keeps waiting.
    if (!battle()->isTouchAtMonster(point)) return;
    // Left paused, the heroes' views would stand frozen through the rest of the battle.
    setHeroesPaused(false);
    touchAtPoint(point);
    removeMarks();
    m_state = State::fighting;
    // The delays fit the shared bubble: this tip shows at 2 seconds and hides 3 seconds later, so
    // the bubble is free when the next is due at 6.
    guideHud()->scheduleOnce(&GuideMenuLayer::showTipDialog3, 2);
    guideHud()->scheduleOnce(&GuideMenuLayer::showTipDialog4, 6);
}

// The arrow is found again by its tag, in askForMove, moveTouched and removeMarks, so no pointer
// to it is kept.
void GuideLayer::addSpotArrow(Vec2 mapPoint) {
    ui::place(getMap()->getMapItem(), make<GuideArrow>())
        .z(kArrowZ)
        .tag(kArrowTag)
        ->point(GuideArrow::Direction::down, mapPoint, GuideArrow::kBob);
}

// Ends either lesson. The one about the target adds no circle, so that tag may match nothing.
void GuideLayer::removeMarks() {
    guideHud()->hideTipDialog();
    for (const int tag : {kArrowTag, kCircleTag}) getMap()->getMapItem()->removeChildByTag(tag);
}

void GuideLayer::setHeroesPaused(bool paused) {
    for (HeroEntity* hero : battle()->getHeroTeamEntity()->getAllHeroEntityArray()) {
        GameItem* view = hero->getGameItem();
        paused ? view->pauseSchedulerAndActionsReal() : view->resumeSchedulerAndActionsReal();
    }
}
