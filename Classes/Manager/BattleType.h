#pragma once

/// The mode of the battle that is being set up or fought.
enum class BattleType {
    none = -1,
    tutorial = 0,
    mission = 1,  ///< defend the building
    dungeon = 2,
    arena = 3,
    statistics = 4,  ///< damage statistics
    guildBoss = 5,
    expedition = 6,
    guildLeague = 7,
    guildCampaign = 8,
    teamCampaign = 9,
};
