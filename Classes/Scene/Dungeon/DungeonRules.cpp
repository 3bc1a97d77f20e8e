/*
 * Answers questions about dungeons from the master and player data, and collects what a battle
 * must have loaded. The needs build on each other: getDungeonSkillSet gives the boss's skills,
 * needsAhead adds the dungeon and its minions, and needsOfRun adds what depends on the player's
 * formation. Apart from the constant skill table nothing is kept between calls.
 */
#include "Scene/Dungeon/DungeonRules.h"

#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/RecordLists.h"
#include "Util/Saturated.h"

namespace dungeonRules {

namespace {

// Two bosses call minions, which have no placement of their own.
constexpr int kHatchery = 20;
constexpr std::array kHatcheryMinions = {86, 87};
constexpr int kBridge = 34;
constexpr int kBridgeMinion = 103;

}  // namespace

bool isLocked(const DungeonInfo& dungeon) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // Reaching the open level is enough: with an open level of 20, a player at 20 gets in and one
    // at 19 does not. Without a player record every dungeon is locked.
    return !player || player->getPlayerLevel() < dungeon.getOpenLevel();
}

int formationEquipment() {
    int score = 0;
    for (PlayerHero* hero : playerData()->getPlayerHeroBattleArray())
        score = saturated::sum(score, hero->getEquipmentCount());
    return score;
}

const VipInfo* nextVipWithMoreResets(const std::vector<VipInfo*>& levels, int limit) {
    // The first match in the order of the list, so the result is the lowest such level only if the
    // levels come in ascending order. For a limit of 2 and levels allowing 0, 2, 2 and 3, it is
    // the fourth.
    return firstOf(levels, [limit](const VipInfo* level) { return level->getDungeonsResetTimes() > limit; });
}

std::set<int> getDungeonSkillSet(int dungeonId) {
    // Built on the first call and shared by later ones; callers receive a copy of a set and may
    // change it.
    static const std::map<int, std::set<int>> skillSets = {
        {1, {7100, 1200, 1300}},
        {2, {300, 400}},
        {3, {2700, 2800, 6300}},
        {4, {1100}},
        {5, {500, 600}},
        {6, {1500, 1600, 2000}},
        {7, {4600, 4700}},
        {8, {4800, 4900, 5000}},
        {9, {5100, 5200}},
        {10, {5300, 5400, 5500}},
        {11, {5100, 5600}},
        {12, {4300, 4400, 4500, 5500}},
        {13, {3800}},
        {14, {6300}},
        {20, {9511, 9911, 10011}},
        {21, {10111, 10211}},
        {22, {10311, 10411}},
        {23, {10511, 10611, 10711, 10811, 10911, 11011, 11111}},
        {24, {11211, 11311, 11411}},
        {25, {5011, 10411, 9511}},
        {26, {11611, 2805}},
        {27, {11911, 11711, 11811}},
        {28, {9011, 1311, 9111, 5600}},
        {29, {11311, 11211, 12002}},
        {30, {12111, 5105}},
        {31, {10905, 12805, 1305}},
        {32, {13005, 12905}},
        {33, {13105, 13205}},
        {34, {13305, 13405}},
        {35, {13505, 9105, 6905}},
    };
    const auto found = skillSets.find(dungeonId);
    // An id without an entry, such as 15, gives an empty set.
    return found == skillSets.end() ? std::set<int>() : found->second;
}

BattleNeeds needsAhead(int dungeonId) {
    BattleNeeds needs;
    // Replaces the whole set, so it has to come before any step that might add skills.
    needs.skills = getDungeonSkillSet(dungeonId);
    needs.addDungeon(dungeonId);
    if (dungeonId == kHatchery) needs.models.insert(kHatcheryMinions.begin(), kHatcheryMinions.end());
    return needs;
}

BattleNeeds needsOfRun(int dungeonId) {
    BattleNeeds needs = needsAhead(dungeonId);
    needs.addHeroes(playerData()->getPlayerHeroBattleArray());
    // Joins only for an actual run, while the minions of dungeon 20 are already in the set from
    // needsAhead.
    if (dungeonId == kBridge) needs.models.insert(kBridgeMinion);
    return needs;
}

}  // namespace dungeonRules
