/*
 * Runs the defended building as a fighter that takes blows but deals none. A blow lowers the
 * health in its info, passes the new value to the controller's listener and, when nothing is left,
 * enters the die state. From die() on, the fall is a chain: the explosion ends in a callback,
 * which enters the dead state and starts the wait before the listener hears of the fall.
 */
#include "AI/Entity/AncientEntity.h"

#include "AI/Controller/BaseBattleEntity.h"
#include "AI/Effect/BNLGenerator.h"
#include "AI/Item/AncientItem.h"
#include "AI/State/AncientStates.h"
#include "Manager/AudioManager.h"
#include "Model/Battle/BuildingInfo.h"
#include "Util/Util.h"

namespace {

constexpr int kLongestMeleeDistance = 200;
constexpr float kSecondsUntilDefeatScreen = 0.5f;

}  // namespace

AncientEntity* AncientEntity::createWithData(BuildingInfo* info, AncientItem* item) {
    return make<AncientEntity>(info, item);
}

AncientEntity::AncientEntity(BuildingInfo* info, AncientItem* item)
    : GameEntity(EntityType::building, item), m_info(info),
      m_machine(StateMachine<AncientEntity>::createWithData(this, AncientInitialState::sharedInstance(),
                                                            AncientGlobalState::sharedInstance())) {
    // Called here and not in the base constructor, because it reads getRadius and getTopPoint,
    // which the base leaves to this class. The item must already have its model info.
    initFighter(100);
}

AncientEntity::~AncientEntity() = default;

AncientItem* AncientEntity::getAncientItem() const {
    return static_cast<AncientItem*>(getGameItem());
}

void AncientEntity::setBaseBattleEntity(BaseBattleEntity* controller) {
    m_controller = controller;
    // The controller is used at once, so it must not be null here, although the later reports
    // allow for its being gone.
    setMap(controller->getMap());
}

BattleNumericalModel* AncientEntity::getBattleNumericalModel() const {
    return m_info;
}

Vec2 AncientEntity::getPosition() const {
    return getView()->getPosition();
}

float AncientEntity::getRadius() const {
    return static_cast<float>(getAncientItem()->getBuildingModelInfo()->getModelRadius());
}

bool AncientEntity::isAttackRemote() const {
    // A distance of exactly 200 still counts as melee.
    return m_info->getAttackDistance() > kLongestMeleeDistance;
}

Vec2 AncientEntity::getTopPoint() const {
    return {0, getAncientItem()->getBuildingModelInfo()->getModelHeight()};
}

Vec2 AncientEntity::getMidPoint() const {
    const BuildingModelInfo* model = getAncientItem()->getBuildingModelInfo();
    // Taking off the anchor turns a point of the model into an offset from the feet: middle (60,
    // 80) with anchor (60, 10) gives (0, 70).
    return model->getMidPoint() - model->getAnchorPoint();
}

void AncientEntity::onAttack(Hit hit, GameEntity* attacker) {
    if (!attacker || attacker->isOutOfGame()) return;
    if (m_info->getCurHealthPoint() == 0) changeState(AncientInitialState::sharedInstance());

    showLabel(numbers().generateHeroNumber(true, hit.damage));
    showMarks(hit);
    getAncientItem()->showHit();
    m_info->reduceHealthPoint(hit.damage);
    // Comes after the reduction, so that the listener gets the health that is left.
    if (m_controller) m_controller->getListener().updateBuildBloodInfo(m_info->getCurHealthPoint());
    if (hasFallen()) changeState(AncientDieState::sharedInstance());
}

bool AncientEntity::hasFallen() const {
    return Util::isFloatZero(m_info->getCurHealthPoint());
}

void AncientEntity::die() {
    // Asked again, the building would explode once more and lead to the defeat screen twice.
    if (std::exchange(m_exploded, true)) return;
    getAncientItem()->explode(weakCall(this, &AncientEntity::dieArmatureCallback));
    AudioManager::playEffect("explode");
}

void AncientEntity::dieArmatureCallback() {
    // The wait is an action of the view, so the view has to stay on the display after the
    // explosion for the report to be made.
    getGameItem()->runAction(
        sequence(delay(kSecondsUntilDefeatScreen), call(weakCall(this, &AncientEntity::reportFall))));
    changeState(AncientDeadState::sharedInstance());
}

void AncientEntity::reportFall() {
    if (m_controller) m_controller->getListener().ancientBloomCallback();
}
