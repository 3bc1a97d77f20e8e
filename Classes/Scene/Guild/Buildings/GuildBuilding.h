#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

/// The guild's buildings, by the number that the server knows them by.
enum class GUILD_BUILD_TYPE { hall = 1, shop = 2, fortress = 3, mine = 4 };

namespace guild {

std::string buildingName(GUILD_BUILD_TYPE type);

/// Where a building stands, as its card tells it.
struct BuildingProgress {
    int level = 0;
    bool isTopLevel = false;
    /// To the next level; absent when the present level has no row.
    std::optional<int> missingExp;
    std::vector<std::string> description;

    /// From the guild's figures and the master rows of the building, which is not the mine.
    static BuildingProgress of(const GuildInfo& guild, GUILD_BUILD_TYPE type);
};

}  // namespace guild
