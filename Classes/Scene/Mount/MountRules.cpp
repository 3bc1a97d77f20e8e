/*
 * Computes the limits, prices and bonuses of a mount from its master rows and the player's state,
 * and gives the list orders and bonus texts. Callers get an OwnedMount from find and must check
 * isComplete before using its other methods, which follow the pointers unchecked.
 */
#include "Scene/Mount/MountRules.h"

#include "Manager/Stores.h"
#include "Model/Hero/MountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/Codes.h"
#include "Util/Saturated.h"

namespace {

// The fallback depends on a missing entry, not on a zero: a stored 0 is returned as it is. Maximum
// and minimum fall back independently.
int shownBonus(const AttributeBonuses& bonuses, int attribute) {
    if (const auto found = bonuses.find(attribute); found != bonuses.end()) return found->second;
    if (attribute == AttributeType::attackMax) return shownBonus(bonuses, AttributeType::secondAttackMax);
    if (attribute == AttributeType::attackMin) return shownBonus(bonuses, AttributeType::secondAttackMin);
    return 0;
}

}  // namespace

OwnedMount OwnedMount::find(int mountsId) {
    const MountsInfo* info = masterData()->getMountsInfo(mountsId);
    return {info, playerData()->getPlayerMounts(mountsId),
            info ? masterData()->getMountsClassInfo(info->getGrade()) : nullptr};
}

int OwnedMount::levelLimit() const {
    // Each class raises the limit: a base of 50 with class 2 and 10 per class gives 70.
    return saturated::sum(info->getLevelLimit(), saturated::product(state->getMclass(), classInfo->getLevelLimitAdd()));
}

bool OwnedMount::isAtLevelLimit() const {
    return state->getLevel() >= levelLimit();
}

const MountsLevelInfo* OwnedMount::levelRow(int steps) const {
    // With 0 steps this is the row of the present level.
    return masterData()->getMountsLevelInfo(info->getLevelUpType(), saturated::sum(state->getLevel(), steps));
}

AttributeBonuses OwnedMount::bonuses() const {
    // Classes count as extra levels, for the bonuses only. Level 20, class 2 and 5 levels per
    // class act as level 30; a base of 10 growing by 3 then gives 10 + 3 * 30 = 100.
    const int effectiveLevel =
        saturated::sum(state->getLevel(), saturated::product(classInfo->getLevelEnhance(), state->getMclass()));
    AttributeBonuses result;
    for (const auto& [attribute, bonus] : info->getEnhanceInfoMap()) {
        result[attribute] = saturated::sum(bonus->getBase(), saturated::product(bonus->getGrow(), effectiveLevel));
    }
    return result;
}

bool isRidden(int mountsId) {
    const MountsInfo* mount = masterData()->getMountsInfo(mountsId);
    const int model = playerData()->getPlayerInfo()->getPlayerModel();
    // A mount has two model ids, and either one on the player means it is ridden.
    return mount && (mount->getModelIdM() == model || mount->getModelIdF() == model);
}

bool mountsSort(int firstId, int secondId) {
    const auto rank = [](int mountsId) {
        const MountsInfo* mount = masterData()->getMountsInfo(mountsId);
        return std::pair(isRidden(mountsId), mount ? mount->getGrade() : 0);
    };
    // Pairs compare the ridden flag first, then the grade. The strict comparison returns false for
    // equals, as a sort requires.
    return rank(firstId) > rank(secondId);
}

bool mountsStatisticsSort(int firstOccupation, int secondOccupation) {
    // False sorts before true, so the castellan leads whatever its number.
    const auto rank = [](int occupation) { return std::pair(occupation != Occupation::castellan, occupation); };
    return rank(firstOccupation) < rank(secondOccupation);
}

std::string mountBonusText(const AttributeBonuses& bonuses, int attribute) {
    const int value = shownBonus(bonuses, attribute);
    if (value == 0) return "--";
    const bool thousandths = attribute == AttributeType::parry || attribute == AttributeType::critical;
    // Parry and critical are held in thousandths, and the division drops the rest: 25 becomes
    // "+2%".
    return thousandths ? fmt::format("+{}%", value / 10) : fmt::format("+{}", value);
}
