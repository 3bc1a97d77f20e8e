// The store's queries on heroes, recruits and mounts.

#include "Manager/CacheManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Store/PlayerState.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Hero/MountRecords.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Hero/RecruitRecords.h"
#include "Model/Manor/FortRecords.h"
#include "Model/Mode/ExpeditionRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/ExchangeSort.h"
#include "Util/Saturated.h"
#include "Util/StringUtil.h"

namespace {

constexpr int kExpeditionHeroLevel = 20;

// Sorts the highest first. Star decides only between equal levels and battle power only between
// equal stars, so a level 30 hero with 2 stars comes before a level 29 hero with 5. Heroes equal
// in all three give false both ways.
bool beforeByLevel(PlayerHero* a, PlayerHero* b) {
    const auto rank = [](PlayerHero* hero) {
        return std::tuple(hero->getLevel(), hero->getStar(), hero->getBattlePower());
    };
    return rank(a) > rank(b);
}

// Same scheme with another priority: star, then battle power, with level only as the last
// tie-break.
bool beforeByStar(PlayerHero* a, PlayerHero* b) {
    const auto rank = [](PlayerHero* hero) {
        return std::tuple(hero->getStar(), hero->getBattlePower(), hero->getLevel());
    };
    return rank(a) > rank(b);
}

// Puts the castellan first, then the heroes in battle by star, then the others by level. `b` is
// tested before `a` so that the castellan compared with himself gives false, as a strict order
// requires.
bool beforeInDisplay(PlayerHero* a, PlayerHero* b) {
    if (b->getIsCastellan()) return false;
    if (a->getIsCastellan()) return true;
    if (a->isBattle() != b->isBattle()) return a->isBattle();
    return a->isBattle() ? beforeByStar(a, b) : beforeByLevel(a, b);
}

}  // namespace

// Heroes

std::vector<PlayerHero*> DataManager::getPlayerHeroSortArray() const {
    std::vector<PlayerHero*> heroes = getPlayerHeroArray();
    exchangeSort(heroes, beforeInDisplay);
    return heroes;
}

std::vector<PlayerHero*> DataManager::getPlayerHeroBattleArray() const {
    PlayerInfo* player = getPlayerInfo();
    if (!player) return {};
    std::vector<PlayerHero*> heroes;
    // An id in the formation for which the store has no hero is dropped, so the result can be
    // shorter than the formation.
    for (const int heroId : player->getFightFormation()) {
        if (PlayerHero* hero = getPlayerHeroById(heroId)) heroes.push_back(hero);
    }
    exchangeSort(heroes, [](auto* a, auto* b) { return a->getBattleOrder() < b->getBattleOrder(); });
    // Done after the sort, so the castellan leads whatever his battle order is. Without a
    // castellan the list holds just the formation.
    if (PlayerHero* castellan = getPlayerHeroById(player->getCastellanHeroId()))
        heroes.insert(heroes.begin(), castellan);
    return heroes;
}

std::vector<PlayerHero*> DataManager::getExpeditionHeroArray() const {
    // The limit is inclusive: level 20 passes, level 19 does not.
    return filtered(getPlayerHeroArray(), [](auto* hero) { return hero->getLevel() >= kExpeditionHeroLevel; });
}

std::vector<PlayerHero*> DataManager::getPlayerHeroSortLevelArray() const {
    std::vector<PlayerHero*> heroes = getExpeditionHeroArray();
    exchangeSort(heroes, beforeByLevel);
    return heroes;
}

std::vector<PlayerHero*> DataManager::getPlayerHeroExplorationArray() const {
    std::set<int> away;
    for (const PlayerExploration* trip : getPlayerExplorationArray()) {
        // Only a trip under way keeps its heroes out; those of a trip in any other status can be
        // chosen again.
        if (trip->getStatus() != PlayerExploration::underWay) continue;
        for (const int heroId : trip->getFormation()) away.insert(heroId);
    }
    // The castellan cannot be sent, even when no trip holds him.
    return filtered(getPlayerHeroSortArray(),
                    [&away](auto* hero) { return !hero->getIsCastellan() && !away.contains(hero->getId()); });
}

std::set<int> DataManager::getPlayerHeroMonsterIdSet() const {
    std::set<int> ids;
    // Two heroes with the same monster id leave one entry, so the size of the set is not the
    // number of heroes.
    for (const PlayerHero* hero : getPlayerHeroArray()) ids.insert(hero->getMonsterId());
    return ids;
}

std::set<int> DataManager::getPlayerHeroModelIdSet() const {
    std::set<int> ids;
    for (const PlayerHero* hero : getPlayerHeroArray()) ids.insert(hero->getModelId());
    return ids;
}

std::vector<int> DataManager::getAllHeroIds() const {
    // Merging into a set drops ids that are both owned and disbanded, and sorts the rest: owned 5
    // and 9 with disbanded 3 and 5 give 3, 5, 9.
    std::set<int> ids = getPlayerHeroMonsterIdSet();
    for (const int heroId : m_session->disbandedHeroes.keys()) ids.insert(heroId);
    return {ids.begin(), ids.end()};
}

// Expedition

std::map<int, int> DataManager::getCurrentHeroArray() const {
    std::map<int, int> formation;
    for (const PlayerExpeditionHero* hero : getPlayerExpeditionHeroArray()) {
        // Heroes with a position below 1 hold no place and are left out. Should two records share
        // a position, the later one wins.
        if (hero->getPosition() >= 1) formation[hero->getPosition()] = hero->getHeroId();
    }
    return formation;
}

int DataManager::getBloodPecent(const PlayerExpedition* expedition, int position) const {
    // Without an expedition the answer is 0, the same as a position whose stored value is 0.
    return expedition ? expedition->getBloodOfHero(position) : 0;
}

// Recruiting

std::vector<PlayerRecruit*> DataManager::getPlayerRecruitArray() const {
    // Not `exchangeSort`: this one compares with every position, which orders the recruits of one second differently.
    std::vector<PlayerRecruit*> recruits = m_session->recruits.records();
    // Sorts by creation time, oldest first. The first pass brings the newest to the front and each
    // later pass inserts one more: times 3, 1, 2 stay 3, 1, 2, then become 1, 3, 2 and finally 1,
    // 2, 3. Both loop variables are references, so each swap changes the vector itself.
    for (PlayerRecruit*& current : recruits) {
        for (PlayerRecruit*& other : recruits) {
            if (current->getCreateTime() < other->getCreateTime()) std::swap(current, other);
        }
    }
    return recruits;
}

int DataManager::getRecruitDisbandFeedback(int grade) const {
    return gameConstant(StringUtil::connect("_KEY_RECRUIT_DISBAND_FEEDBACK_", grade));
}

const std::map<int, int>& DataManager::getRecruitExpInfos() const {
    // Built once and kept for the whole run, so the returned reference stays valid. Keys run from
    // 1 to 11; look up with `find` or `at`, since a const map has no `operator[]`.
    static const std::map<int, int> experience = {{1, 0},      {2, 30},      {3, 100},    {4, 500},
                                                  {5, 1000},   {6, 5000},    {7, 10000},  {8, 50000},
                                                  {9, 100000}, {10, 150000}, {11, 200000}};
    return experience;
}

const std::map<int, int>& DataManager::getRecruitMaxInfos() const {
    // Each limit is its key plus 3, from 4 at key 1 to 14 at key 11.
    static const std::map<int, int> limits = {{1, 4},  {2, 5},  {3, 6},  {4, 7},   {5, 8},  {6, 9},
                                              {7, 10}, {8, 11}, {9, 12}, {10, 13}, {11, 14}};
    return limits;
}

// Mounts

void DataManager::updateMountsEnhance() {
    CacheManager* cache = CacheManager::sharedInstance();
    // The totals are rebuilt from nothing; without the clearing, a second call would add every
    // mount's bonus again.
    m_lasting->mountBonuses.clear();
    for (const PlayerMounts* mount : m_session->mounts.records()) {
        const MountsInfo* info = cache->getMountsInfo(mount->getMountsId());
        const MountsClassInfo* classInfo = info ? cache->getMountsClassInfo(info->getGrade()) : nullptr;
        // A mount without its definition or without the class row of its grade adds nothing.
        if (!classInfo) continue;

        // Level 10 in class 2 with a level enhance of 5 counts as 10 + 2 * 5 = 20 steps.
        const int steps =
            saturated::sum(mount->getLevel(), saturated::product(mount->getMclass(), classInfo->getLevelEnhance()));
        std::map<int, int>& bonuses = m_lasting->mountBonuses[info->getEnhanceType()];
        for (const auto& [attribute, enhance] : info->getEnhanceInfoMap()) {
            // A new attribute starts at 0, and mounts of one enhance type add up. A base of 10
            // growing by 3 over 20 steps adds 70; a second mount adding 40 makes it 110.
            bonuses[attribute] =
                saturated::sum(bonuses[attribute], enhance->getBase(), saturated::product(enhance->getGrow(), steps));
        }
    }
}

std::map<int, std::map<int, int>> DataManager::getMountsEnhance() const {
    // Returns a copy as of the last `updateMountsEnhance`, so a change to the mounts shows only
    // after that has run again.
    return m_lasting->mountBonuses;
}
