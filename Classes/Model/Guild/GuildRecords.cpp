/*
 * Answers questions about a guild and its members that need a choice among numbered fields or a
 * lookup in the cached league tiers.
 */
#include "Model/Guild/GuildRecords.h"

#include "Manager/CacheManager.h"
#include "Model/Guild/GuildLeagueRecords.h"

std::string GuildInfo::getPostName(int post) const {
    switch (post) {
    case 0: return m_PostName0;
    case 1: return m_PostName1;
    case 2: return m_PostName2;
    case 3: return m_PostName3;
    default: return {};
    }
}

std::string GuildInfo::getScoreRank() const {
    // Null when no tier holds the score, hence the test below.
    const GuildLeagueReward* tier = CacheManager::sharedInstance()->getGuildLeagueRewardByScore(m_GuildScore);
    return tier ? tier->getRank() : "";
}

int PlayerGuildBuild::getInvest(int building) const {
    // Replaces the usual fallback of 0, so building 5 reads as 1.
    constexpr int kInvested = 1;
    return inSlot(building, {m_Invest1, m_Invest2, m_Invest3, m_Invest4}, kInvested);
}
