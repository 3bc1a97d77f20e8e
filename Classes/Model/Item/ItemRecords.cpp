/*
 * Reads optional item conversions, potion amounts and recipe slots.
 */
#include "Model/Item/ItemRecords.h"

void readField(const RecordSource& source, const FieldDeclaration& field, std::optional<Goods>& goods) {
    const JsonValue object = source.json(field.key);
    // Text that is not an object also erases an earlier value.
    goods = object.isObject() ? std::optional(Goods::fromJson(object)) : std::nullopt;
}

int ItemInfo::getPotionAmount() const {
    return JsonValue::parse(m_TypeValue)["count"].asInt();
}

bool ItemInfo::initWithJson(const JsonValue& object) {
    // The base must read first: the lines below then discard whatever it put into the fields that
    // only rows may fill.
    Record::initWithJson(object);
    m_SortOrder = 0;
    m_AssembleInfo = m_DisassembleInfo = std::nullopt;
    return true;
}

int RecipeInfo::getMaterialId(int slot) const {
    return inSlot(slot, {m_MaterialId1, m_MaterialId2, m_MaterialId3, m_MaterialId4});
}

int RecipeInfo::getMaterialCount(int slot) const {
    return inSlot(slot, {m_MaterialCount1, m_MaterialCount2, m_MaterialCount3, m_MaterialCount4});
}
