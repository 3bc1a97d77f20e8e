/*
 * Copies monsters for battle, resolves their skill ids through the cache and logs them with their
 * inherited attributes.
 */
#include "Model/Battle/MonsterInfo.h"

#include "Manager/CacheManager.h"
#include "Model/Battle/SkillInfo.h"

MonsterInfo* MonsterInfo::create(const MonsterInfo& original) {
    MonsterInfo* copy = make<MonsterInfo>(original);
    // The copy starts with all of the original's members, its place in a battle included, so that
    // place is cleared here.
    copy->m_GroupId = copy->m_DungeonMonsterId = copy->m_PatrolGroupId = copy->m_GuildMonsterId = 0;
    copy->m_IsLeader = copy->m_IsBoss = false;
    return copy;
}

std::vector<Ref<SkillInfo>> MonsterInfo::getSkillArray() const {
    std::vector<Ref<SkillInfo>> skills;
    for (const int id : m_SkillContent) {
        // Keeps the order of the ids, but a skipped id moves the later skills forward, so
        // positions may differ from `SkillContent`.
        if (SkillInfo* skill = CacheManager::sharedInstance()->getSkillInfo(id)) skills.emplace_back(skill);
    }
    return skills;
}

void MonsterInfo::dump() const {
    BattleNumericalModel::dumpOwnFields();
    dumpOwnFields();
}
