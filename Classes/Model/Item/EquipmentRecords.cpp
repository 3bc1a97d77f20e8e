/*
 * Turns equipment columns into attribute values, display names and set bonuses. Attribute lookups
 * reach attack, defence and health through virtual getters, so a player's piece answers with
 * enchanted numbers, while the rates come straight from their columns.
 */
#include "Model/Item/EquipmentRecords.h"

#include "Util/Util.h"

int EquipmentInfo::getAttributePoint(int type) const {
    switch (type) {
    case AttributeType::attackMax:
    case AttributeType::secondAttackMax: return getAttackPointMax();
    case AttributeType::attackMin:
    case AttributeType::secondAttackMin: return getAttackPointMin();
    case AttributeType::defence: return getDefencePoint();
    case AttributeType::health: return getHealthPoint();
    case AttributeType::hit: return m_HitRate;
    case AttributeType::parry: return m_ParryRate;
    case AttributeType::dodge: return m_DodgeRate;
    case AttributeType::critical: return m_CriticalRate;
    case AttributeType::attackSpeed: return m_AttackSpeed;
    default: return 0;
    }
}

std::string EquipmentInfo::getOccupationRequire() const {
    std::string names;
    // Empty for the first name only, so the list has no leading comma; an empty set gives an empty
    // string.
    const char* separator = "";
    for (const int occupation : m_OccupationContent) {
        names += separator + Util::getOccupationStr(occupation);
        separator = ",";
    }
    return names;
}

std::string EquipmentInfo::getGradeName() const {
    return Util::getGradeStr(m_Grade);
}

float EquipmentInfo::getEnchantRate(int flag) {
    switch (flag) {
    case 1: return 1.1f;
    case 2: return 1.3f;
    default: return 1.0f;
    }
}

int PlayerEquipment::getAttackPoint() const {
    // Both bounds are enchanted and cut before averaging, and the division cuts again: 15 and 18
    // at 1.1 become 16 and 19, which give 17.
    return (getAttackPointMin() + getAttackPointMax()) / 2;
}

void PlayerEquipment::dump() const {
    EquipmentInfo::dumpOwnFields();
    std::vector<Field> fields = ownFields();
    // The id is declared in the base class, so it is not among the own fields and is put in front
    // here.
    fields.insert(fields.begin(), fieldNamed("Id"));
    dumpBlock(kClassName, fields);
}

// The product is a 32-bit float and is cut, not rounded: 90 x 1.3 gives 116.
int PlayerEquipment::enchanted(int value) const {
    // The 64-bit step keeps the float conversion defined when the product exceeds the range of
    // int.
    return static_cast<int>(static_cast<std::int64_t>(static_cast<float>(value) * getEnchantRate()));
}

void readField(const RecordSource& source, const FieldDeclaration& field, SetBonuses& bonuses) {
    constexpr int kFewestPieces = 2;
    constexpr int kMostPieces = 6;
    // Cleared before the row check, so a source that is not a row leaves no old bonuses behind.
    bonuses.clear();
    if (!source.isRow()) return;
    const JsonValue tiers = source.json(field.key);
    for (int pieces = kFewestPieces; pieces <= kMostPieces; ++pieces) {
        const JsonValue tier = tiers[std::to_string(pieces)];
        if (!tier.isNull()) bonuses[pieces] = {tier["type"].asInt(), tier["value"].asInt()};
    }
}
