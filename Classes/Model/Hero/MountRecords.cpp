/*
 * Turns a mount's JSON list of bonuses into a map by attribute type, one counted object for each
 * element, and picks the material count of a class-up by class.
 */
#include "Model/Hero/MountRecords.h"

MountsEnhanceInfo* MountsEnhanceInfo::create(const JsonValue& object) {
    MountsEnhanceInfo* bonus = make<MountsEnhanceInfo>();
    bonus->initWithJson(object);
    return bonus;
}

bool MountsEnhanceInfo::initWithJson(const JsonValue& object) {
    const RecordSource source(object);
    readField(source, {.name = "Type", .key = "type"}, m_type);
    readField(source, {.name = "Base", .key = "base"}, m_base);
    readField(source, {.name = "Grow", .key = "grow"}, m_grow);
    return true;
}

void readField(const RecordSource& source, const FieldDeclaration& field, MountBonuses& bonuses) {
    // Emptied first, so that reading into a used map leaves no bonus of the earlier list behind.
    bonuses.clear();
    for (const JsonValue& element : source.json(field.key)) {
        MountsEnhanceInfo* bonus = MountsEnhanceInfo::create(element);
        bonuses[bonus->getType()] = bonus;
    }
}

int MountsClassInfo::getNeed(int mountClass) const {
    return inSlot(mountClass,
                  {m_Need1, m_Need2, m_Need3, m_Need4, m_Need5, m_Need6, m_Need7, m_Need8, m_Need9, m_Need10});
}
