/*
 * Picks numbered columns of destiny and manor skill records by slot, and tests a destiny against
 * the owned heroes.
 */
#include "Model/Hero/HeroRecords.h"

int DestinyInfo::getRelevantHero(int index) const {
    return inSlot(index, {m_RelevantHero1, m_RelevantHero2, m_RelevantHero3, m_RelevantHero4});
}

bool DestinyInfo::isActive(const std::set<int>& ownedModelIds) const {
    for (int index = 1; index <= kRelevantHeroes; ++index) {
        const int modelId = getRelevantHero(index);
        // A slot of 0 asks for nothing, so four zeros make a destiny active for everyone.
        if (modelId != 0 && !ownedModelIds.contains(modelId)) return false;
    }
    return true;
}

int PlayerManorSkill::getSkillId(int slot) const {
    return inSlot(slot, {m_SkillId1, m_SkillId2, m_SkillId3, m_SkillId4});
}
