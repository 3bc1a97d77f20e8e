/*
 * Answers the questions of the manor's rooms about conditions, prices, times and counts. The
 * functions draw nothing and change no stored record; some work on their arguments alone, others
 * read the master data, the player's records, the constants or the clock. Layers use them both for
 * display and before sending requests, so a change here alters both.
 */
#include "Scene/Manor/ManorRules.h"

#include "Manager/GameConstantManager.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Util/Codes.h"
#include "Util/Saturated.h"
#include "Util/Util.h"

namespace manor {
namespace {

CastleCondition starCondition(const char* textKey, int chapter) {
    constexpr int kGrade = 3;
    constexpr int kUncountedType = 1;
    constexpr int kStarsPerMission = 3;
    // The last field asks for exact equality in isMet. Each counted mission adds 3 to what is
    // needed, played or not, so ten missions, eight of them played with 3 stars, give 24 of 30.
    CastleCondition condition{textKey, 0, 0, true};
    for (const MissionInfo* mission : masterData()->getMissionInfoArrayByTopIdAndGrade(chapter, kGrade)) {
        if (mission->getType() == kUncountedType) continue;
        condition.needed += kStarsPerMission;
        if (const PlayerMission* played = playerData()->getPlayerMissionById(mission->getId()))
            condition.have = saturated::sum(condition.have, played->getStar());
    }
    return condition;
}

}  // namespace

// Takes the present level, so case 1 holds what level 2 asks for.
std::optional<CastleCondition> castleCondition(int castleLevel, int playerLevel) {
    constexpr int kPlayerLevelForSecond = 16;
    constexpr int kChapterForThird = 3;
    constexpr int kChapterForFourth = 5;
    switch (castleLevel) {
    case 1: return CastleCondition{"STRING_MANOR_CASTLE_TIPS_2_1", playerLevel, kPlayerLevelForSecond};
    case 2: return starCondition("STRING_MANOR_CASTLE_TIPS_2_2", kChapterForThird);
    case 3: return starCondition("STRING_MANOR_CASTLE_TIPS_2_3", kChapterForFourth);
    default: return std::nullopt;
    }
}

bool isTaxLimitReached(int collections, int limit) {
    return limit != 0 && collections >= limit;
}

bool isAtTaxLimit(int collections, int limit) {
    return limit != 0 && collections == limit;
}

// A rate of 5 gives movement 2; a rate not listed, such as 1, gives 0.
int taxMovement(int rate) {
    switch (rate) {
    case 2: return 1;
    case 5: return 2;
    case 10: return 3;
    default: return 0;
    }
}

// A list of three miners leaves two slots at 0, and entries past the fifth are dropped.
Crew crewOf(const PlayerManorBuild& mine) {
    const std::vector<int>& miners = mine.getGoldMiner();
    Crew crew{};
    std::copy_n(miners.begin(), std::min(miners.size(), crew.size()), crew.begin());
    return crew;
}

bool isBestCrew(const Crew& crew) {
    constexpr int kBestMiner = 4;
    return std::ranges::count(crew, kBestMiner) == kCrewSize;
}

// The saturated sum keeps a very late start from overflowing into a time long past.
int runEnd(const PlayerManorBuild& mine) {
    return saturated::sum(mine.getGoldStartTime(), mine.getNeedTime());
}

// The end itself counts as finished: with an end of 4600, 4599 is still mining. Outside a run the
// first slot speaks for the whole crew.
MineStatus mineStatus(const PlayerManorBuild& mine, int now) {
    if (mine.getIsMining()) return now < runEnd(mine) ? MineStatus::mining : MineStatus::finished;
    return crewOf(mine).front() == 0 ? MineStatus::noCrew : MineStatus::recruited;
}

// The rolls made serve as the index of the next price. A constant of 10 costs 50 for the crew;
// after three rolls the 0 tells updateBtn that none is left.
int rerollPrice(int rollsMade) {
    constexpr std::array kPricesPerMiner{KEY_MINER_CHANGE_COST_1, KEY_MINER_CHANGE_COST_2, KEY_MINER_CHANGE_COST_3};
    if (rollsMade < 0 || rollsMade >= std::ssize(kPricesPerMiner)) return 0;
    return kCrewSize * gameConstant(kPricesPerMiner[rollsMade]);
}

int runOutput(const PlayerManorBuild& mine) {
    // An effect of 1200 over 1800 seconds gives 600. The product is made in 64 bits, and dividing
    // last loses only the final fraction.
    return static_cast<int>(std::int64_t{mine.getSumEffect()} * mine.getNeedTime() / kSecondsPerHour);
}

// The first match wins, so the order of the teams is their priority.
std::optional<int> teamOf(const Crew& crew, const std::vector<MinerTeamInfo*>& teams) {
    constexpr int kCountedIds = 10;
    if (crew.front() == 0) return std::nullopt;
    const auto isInCrew = [&crew](const Goods& miners) {
        const bool counted = miners.id >= 0 && miners.id < kCountedIds;
        // A component of three miners with id 2 fits the crew 2, 2, 2, 1, 4. Ids outside 0 to 9
        // count as absent.
        return (counted ? std::ranges::count(crew, miners.id) : 0) >= miners.count;
    };
    for (int index = 0; index < std::ssize(teams); ++index) {
        if (std::ranges::all_of(teams[index]->getComponent(), isInCrew)) return index;
    }
    return std::nullopt;
}

bool isMarketSlotOpen(int slot) {
    constexpr int kAlwaysOpen = 2;
    constexpr int kHardestGrade = 4;
    const auto isWon = [](const MissionInfo* mission) { return playerData()->getPlayerMissionById(mission->getId()); };
    // A player's record of the mission counts as won. A chapter without missions of this grade
    // leaves its slot open, as all_of is true for an empty list.
    return slot <= kAlwaysOpen ||
           std::ranges::all_of(masterData()->getMissionInfoArrayByTopIdAndGrade(slot, kHardestGrade), isWon);
}

int secondsUntilRestock() {
    const auto secondsUntil = [](const char* hourKey) {
        return Util::getFormationTime(gameConstant(hourKey), 0, true) - Util::getCurrentTime();
    };
    // The hours must ascend: with 9, 12 and 18, at 13:00 the first still ahead is 18, 18000
    // seconds away.
    for (const char* hourKey : {KEY_MARKET_REFRESH_TIME_0, KEY_MARKET_REFRESH_TIME_1, KEY_MARKET_REFRESH_TIME_3}) {
        if (const int left = secondsUntil(hourKey); left > 0) return std::min(left, kSecondsPerDay);
    }
    // All hours have passed, so the first one of tomorrow counts: at 20:00 with a first hour of 9,
    // -39600 + 86400 gives 46800.
    return std::clamp(secondsUntil(KEY_MARKET_REFRESH_TIME_0) + kSecondsPerDay, 0, kSecondsPerDay);
}

bool isCollected(int monsterId) {
    // The search needs the stored ids in ascending order.
    return std::ranges::binary_search(playerData()->getAllHeroIds(), monsterId);
}

int collectedHeroCount() {
    // Counts master heroes, so a stored id without a master row adds nothing.
    return static_cast<int>(std::ranges::count_if(masterData()->getHeroArray(), isCollected, &HeroInfo::getId));
}

int shownAttribute(int attribute, int gender) {
    if (gender != Gender::female) return attribute;
    if (attribute == AttributeType::attackMax) return AttributeType::secondAttackMax;
    if (attribute == AttributeType::attackMin) return AttributeType::secondAttackMin;
    return attribute;
}

}  // namespace manor
