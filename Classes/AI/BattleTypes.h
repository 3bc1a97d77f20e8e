#pragma once

// The small types and constants that the whole battle simulation shares.

#include "Model/Battle/Blows.h"

/// Names an entity in the registry. Ids count from 1 and are never reused.
using EntityId = int;
inline constexpr EntityId kNoEntity = 0;

enum class EntityType {
    hero = 0,
    monster = 1,  ///< also the wave spawner
    team = 2,     ///< also the battle controllers
    building = 3,
};

/// Whose hero it is in a two-team battle; heroes of the other modes have no side.
enum class BattleSide { player = 0, opponent = 1, none = 2 };
using CompaignTeam = BattleSide;
using ExpeditionTeam = BattleSide;
using GuildLeagueTeam = BattleSide;

/// Seconds for which a fighter that walked to its attack position does not give chase again.
inline constexpr float MIN_ATTACK_STATE_TIME = 1.0f;
/// Seconds until a fallen hero comes back in a dungeon.
inline constexpr float REVIVE_DUATION = 60.0f;
/// The share of its health that a hero regains in each calm second of a dungeon.
inline constexpr float RECOVER_HEALTH_SPEED = 0.1f;
/// Attackers stop this far inside their reach, so that a small step of the target does not shake them off.
inline constexpr float kReachMargin = 5.0f;

/// The tutorial monster that always goes for the building.
inline constexpr int GUIDE_TSC_MONSTER_ID = 15002;

/// Tags the arrow on the view of the monster that the player has tapped.
inline constexpr int SELECT_MONSTER_ARROW_TAG = 15000;
