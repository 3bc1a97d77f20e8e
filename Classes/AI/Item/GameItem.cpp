/*
 * Shows a fighter by running animations chosen by facing on the body sprite, with the bar, shadow
 * and blade light as children. The public play functions first go through beginAnimation, which
 * notes whether this is the run, applies the facing and stops the earlier animation of that tag;
 * only then do they start the new one. Bar and shadow are optional, and the functions that show,
 * hide or change them do nothing while they are absent.
 */
#include "AI/Item/GameItem.h"

#include "AI/Effect/Art.h"
#include "AI/Item/AnimationSystem.h"
#include "Manager/CacheManager.h"
#include "Model/Battle/ModelInfo.h"
#include "Util/Util.h"

namespace {

constexpr float kFadeOutSeconds = 1.2f;
// Negative depths put both behind the body, with the cloud in front of the shadow.
constexpr int kShadowDepth = -100;
constexpr int kCloudDepth = -50;
constexpr int kCloudRiderModel = 61;
/// The attack whose blade light has movements of its own.
constexpr int kSecondAttackAction = 14;

// A missing record yields an empty model instead of null, because the rest of the class uses
// m_modelInfo without testing it.
ModelInfo* findModel(int modelId) {
    if (ModelInfo* model = CacheManager::sharedInstance()->getModelInfo(modelId)) return model;
    logError("Model {} has no record", modelId);
    return ModelInfo::create();
}

bool facesLeft(MoveDirection facing) {
    return Util::getPointOfDirection(facing).x < 0;
}

Node* createHeroRing() {
    ArmatureCache::addFile("effect/common/land/careeraura.ExportJson");
    ArmatureCache::addFile("effect/common/land/peoplecircle.ExportJson");
    Node* ring = Node::create();
    // Without this, fading the ring node would leave its two armatures fully visible.
    ring->setCascadeOpacity(true);
    ring->add(Art("careeraura").scaled(0.4f).play())->setColor({0, 0, 0});
    ring->add(Art("peoplecircle").scaled(0.8f, 0.544f).play());
    return ring;
}

Node* createMonsterBlot() {
    Sprite* blot = Sprite::create("image/model/shadow.png");
    blot->setScale(0.4f);
    blot->setOpacity(180);
    return blot;
}

}  // namespace

// m_modelInfo must stay declared before m_animationSystem: members are initialised in the order of
// declaration, and the second is built from the first.
GameItem::GameItem(int modelId)
    : m_modelInfo(findModel(modelId)), m_animationSystem(AnimationSystem::create(m_modelInfo)) {
    addBladeLight();
}

GameItem::~GameItem() = default;

void GameItem::setScale(float scale) {
    BaseItem::setScale(scale);
    // A base of 0 means that none is set: after scales of 0.8 and then 1.2 the base is still 0.8.
    if (Util::isFloatZero(m_baseScale)) m_baseScale = scale;
}

float GameItem::getCounterScale() const {
    // A scale of 0.5 gives 2, and 0.5 * 2 shows the child at its own size. The test for more than
    // 0 also prevents a division by zero.
    return getScale() > 0 && getScale() < 1 ? 1 / getScale() : 1;
}

void GameItem::turnToward(Vec2 movement) {
    if (Util::needChangeDirection(movement, m_direction)) m_direction = Util::calcMoveDirection(movement.x, movement.y);
}

void GameItem::playStandAction() {
    beginAnimation(TAG_STAND);
    runAnimationLoop(m_animationSystem->getStandAction(m_direction));
}

void GameItem::playRunAction() {
    beginAnimation(TAG_RUN);
    runAnimationLoop(m_animationSystem->getRunAction(m_direction));
}

void GameItem::playAttackAction(Callback done) {
    beginAnimation(TAG_ATTACK);
    int actionId = 0;
    // This call fills in actionId with the attack it chose, so the blade light has to come after
    // it.
    runAnimation(m_animationSystem->getAttackAction(m_direction, actionId), TAG_ATTACK, std::move(done));
    playDaoguang(actionId);
}

void GameItem::playSkillAction(int actionId, Callback done) {
    beginAnimation(TAG_SKILL);
    runAnimation(m_animationSystem->getSkillAction(m_direction, actionId), TAG_SKILL, std::move(done));
}

void GameItem::playDieAction(Callback done) {
    beginAnimation(TAG_DIE);
    runAnimation(m_animationSystem->getDieAction(m_direction), TAG_DIE, std::move(done));
}

void GameItem::stopRun() {
    // Still counted as running, a fighter set walking again the same way would slide along without its run.
    m_isRunning = false;
    getBodySprite()->stopActionByTag(TAG_RUN);
}

void GameItem::stopAllShiftAction() {
    stopStand();
    stopRun();
    stopDie();
    stopAttack();
    stopSkill();
}

void GameItem::updateAttackAndSkillSpeed(float longestSeconds) {
    m_animationSystem->updateAttackAction(longestSeconds);
    m_animationSystem->updateSkillAction(longestSeconds);
}

void GameItem::disappear(Callback done) {
    fadeAway(std::move(done));
    hideBloodBar();
}

void GameItem::fadeAway(Callback done) {
    // Stopping a running animation also drops its pending callback, so a `done` given to an
    // unfinished playDieAction is not called any more.
    getBodySprite()->stopAllActions();
    // The fade has no tag of its own kind, so stopAllShiftAction does not end it.
    runAnimation(fadeOut(kFadeOutSeconds), kNoTag, std::move(done));
    if (m_landShadow) m_landShadow->runAction(fadeOut(kFadeOutSeconds));
}

void GameItem::initBloodBar(BLOOD_BAR_TYPE kind, float maximum, float current, int occupationId) {
    m_bloodBar =
        add(NormalBloodBar::create(kind, maximum, current), {0, m_modelInfo->getModelHeight()}, Anchor::bottom);
    if (occupationId != 0) m_bloodBar->setOccupationId(occupationId);
}

void GameItem::showBloodBar() {
    if (m_bloodBar) m_bloodBar->setVisible(true);
}

void GameItem::hideBloodBar() {
    if (m_bloodBar) m_bloodBar->setVisible(false);
}

void GameItem::changeHpTo(float health) {
    if (m_bloodBar) m_bloodBar->changeHpToValue(health);
}

void GameItem::changeHpBy(float delta) {
    if (m_bloodBar) m_bloodBar->changeHpByValue(delta);
}

void GameItem::initLandShadow(EntityType type, int /*occupationId*/) {
    if (type == EntityType::hero) m_landShadow = add(createHeroRing(), {}, kShadowDepth);
    if (type == EntityType::monster) m_landShadow = add(createMonsterBlot(), {}, kShadowDepth);
    if (m_modelInfo->getId() == kCloudRiderModel) {
        ArmatureCache::addFile("effect/common/yun/godyun.ExportJson");
        addChild(Art("godyun").play(), kCloudDepth);
    }
}

void GameItem::showLandShadow() {
    if (!m_landShadow) return;
    // Visibility alone would not bring back a shadow that fadeAway has taken to opacity 0, hence
    // the fade in.
    m_landShadow->setVisible(true);
    m_landShadow->runAction(fadeIn(0.1f));
}

void GameItem::addBladeLight() {
    // Model 7 looks for effect/daoguang/007/007_daoguang.ExportJson. Without that file
    // m_bladeLight stays null and attacks show no blade light.
    const std::string file = fmt::format("effect/daoguang/{0:03}/{0:03}_daoguang.ExportJson", m_modelInfo->getId());
    if (!FileUtils::exists(file)) return;
    ArmatureCache::addFile(file);
    m_bladeLight = add(Armature::create(fmt::format("{:03}_daoguang", m_modelInfo->getId()), kBlendAdditive));
}

void GameItem::beginAnimation(int tag) {
    m_isRunning = tag == TAG_RUN;
    updateFlipX();
    getBodySprite()->stopActionByTag(tag);
}

void GameItem::updateFlipX() {
    getBodySprite()->setFlipX(facesLeft(m_direction));
}

/// Each attack has two movements: the one for facing up, then the one for facing down.
void GameItem::playDaoguang(int attackActionId) {
    const Vec2 facing = Util::getPointOfDirection(m_direction);
    // The light has movements for diagonal facings only, so a facing straight along an axis shows
    // none.
    if (!m_bladeLight || facing.x == 0 || facing.y == 0) return;
    // Action 14 uses movements 2 and 3, other attacks 0 and 1; action 14 facing down therefore
    // plays 3.
    const int upMovement = attackActionId == kSecondAttackAction ? 2 : 0;
    m_bladeLight->setScaleX(facing.x);
    m_bladeLight->play(facing.y > 0 ? upMovement : upMovement + 1);
}
