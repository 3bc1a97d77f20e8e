/*
 * Works out how far a building has come from the guild's level and experience and the building's
 * master rows. BuildingProgress::of picks the figures and the table, and progressOf does the same
 * sum for whichever it gets. The result is a plain value for the card to draw.
 */
#include "Scene/Guild/Buildings/GuildBuilding.h"

#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Guild/GuildShopRecords.h"
#include "Util/Json.h"
#include "Util/Saturated.h"

namespace guild {
namespace {

template <class Row, class Threshold>
BuildingProgress progressOf(int level, int exp, Row* (CacheManager::*findRow)(int), Threshold threshold) {
    BuildingProgress progress;
    progress.level = level;
    // The top level is the one with no row after it. The saturated sum keeps the largest int from
    // overflowing.
    progress.isTopLevel = (masterData()->*findRow)(saturated::sum(level, 1)) == nullptr;
    const Row* row = (masterData()->*findRow)(level);
    if (progress.isTopLevel || !row) return progress;

    // A threshold of 500 with 420 gathered leaves 80; with 520 gathered it leaves 0 rather than
    // -20.
    progress.missingExp = std::max((row->*threshold)() - exp, 0);
    const JsonValue lines = JsonValue::parse(row->getDescription());
    for (const JsonValue& line : lines) {
        if (line.isString()) progress.description.push_back(line.asString());
    }
    return progress;
}

}  // namespace

std::string buildingName(GUILD_BUILD_TYPE type) {
    return tr(fmt::format("STRING_GUILD_BUILD_{}", static_cast<int>(type)));
}

BuildingProgress BuildingProgress::of(const GuildInfo& guild, GUILD_BUILD_TYPE type) {
    if (type == GUILD_BUILD_TYPE::hall) {
        return progressOf(guild.getGuildBuild1Level(), guild.getGuildBuild1Exp(), &CacheManager::getGuildBaseInfo,
                          &GuildBaseInfo::getSumExp);
    }
    if (type == GUILD_BUILD_TYPE::shop) {
        return progressOf(guild.getGuildBuild2Level(), guild.getGuildBuild2Exp(), &CacheManager::getGuildShop,
                          &GuildShop::getTotalExp);
    }
    // Every other type ends up here, so the mine must not be passed: it would get the fortress's
    // figures.
    return progressOf(guild.getGuildBuild3Level(), guild.getGuildBuild3Exp(), &CacheManager::getGuildLeagueFortress,
                      &GuildLeagueFortress::getSumExp);
}

}  // namespace guild
