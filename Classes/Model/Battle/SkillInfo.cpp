/*
 * Works out which card raises a skill and whether the player can learn a castellan skill.
 */
#include "Model/Battle/SkillInfo.h"

#include "Manager/DataManager.h"
#include "Model/Player/PlayerInfo.h"

int SkillInfo::getSkillCardId() const {
    constexpr int kFirstCardId = 21;
    constexpr int kLastLevelWithCard = 11;
    // Level 1 gives 21 and level 11 gives 31; levels 0 and 12 give 0.
    return m_Level >= 1 && m_Level <= kLastLevelWithCard ? kFirstCardId + m_Level - 1 : 0;
}

bool CastellanSkillInfo::isLearnable() const {
    const PlayerInfo* player = DataManager::sharedInstance()->getPlayerInfo();
    // Having exactly the required level and cost is enough; without a player the answer is false.
    return player && player->getPlayerLevel() >= m_LevelRequire && player->getCoin() >= m_Cost;
}
