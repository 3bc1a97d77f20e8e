#include "AI/State/AncientStates.h"

#include "AI/Entity/AncientEntity.h"
#include "AI/Item/AncientItem.h"

namespace {

/// Tags a decoration of the building's view that lasts only while the building stands.
constexpr int kStandingDecorationTag = 9999;

}  // namespace

void AncientInitialState::execute(AncientEntity* building, float /*dt*/) {
    building->changeState(AncientStandState::sharedInstance());
}

void AncientStandState::enter(AncientEntity* building) {
    building->getAncientItem()->showStanding();
}

void AncientStandState::exit(AncientEntity* building) {
    building->getAncientItem()->removeChildByTag(kStandingDecorationTag);
}
