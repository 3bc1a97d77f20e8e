#pragma once

#include "Manager/SceneParams.h"

class DungeonGuide;
class GuideBattleEntity;
class TeamCompaignBattleEntity;

/// The `process` steps of the battles: see `ScreenRow`. Each gives null when the player has no heroes, or a parameter,
/// a record or the map is missing.
namespace screens {

/// Builds the scene of a battle that has been set up.
template <class Controller>
using SceneOf = std::function<Scene*(Controller*)>;

// DefencePreparation.cpp
Scene* processBattle(const SceneParams& params);
Scene* processGuide(const SceneOf<GuideBattleEntity>& sceneOf);

// BossPreparation.cpp
Scene* processDungeonBattle(const SceneParams& params);
Scene* processGuideDungeonBattle(DungeonGuide& guide);
Scene* processGuildBattle(const SceneParams& params);

// ArenaPreparation.cpp
Scene* processCompaignBattle(const SceneParams& params);
Scene* processExpeditionBattle(const SceneParams& params);
Scene* processGuildCompaignBattle(const SceneParams& params);
Scene* processGuildLeagueBattle(const SceneParams& params);
Scene* processTeamCompaignBattle(const SceneParams& params);
Scene* processStatistics(const SceneParams& params);

/// Brings on the teams of the round that the match has just moved to. Either of them may be empty.
void prepareNextRound(TeamCompaignBattleEntity& match);

}  // namespace screens
