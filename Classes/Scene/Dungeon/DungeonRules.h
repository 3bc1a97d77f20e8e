#pragma once

#include "Manager/Resources/BattleNeeds.h"

class DungeonInfo;
class VipInfo;

namespace dungeonRules {

/// The dungeon through which the tutorial leads the player.
inline constexpr int kFirstDungeon = 13;

bool isLocked(const DungeonInfo& dungeon);
/// The equipment score of the player's battle formation.
int formationEquipment();
/// The first of the VIP levels that allows more resets than `limit`, or null.
const VipInfo* nextVipWithMoreResets(const std::vector<VipInfo*>& levels, int limit);

/// The skills that a dungeon's boss script casts.
std::set<int> getDungeonSkillSet(int dungeonId);
/// What is fetched ahead of time for a dungeon that the player has yet to choose.
BattleNeeds needsAhead(int dungeonId);
/// All that a run of the dungeon needs.
BattleNeeds needsOfRun(int dungeonId);

}  // namespace dungeonRules
