#pragma once

#include "Manager/GameConstantManager.h"
#include "Model/Fwd.h"
#include "Prelude.h"

namespace guild {

/// The picture of a flag, which is an item's or a piece of equipment's icon; nothing for an id beyond those.
std::optional<std::string> flagPicture(int flagId);

/// Whether a member of `post` may do that to a member of `otherPost`.
bool mayActOn(int post, GUILD_EVENT event, int otherPost);

/// Whether the hall, or a shop that has opened, still takes an investment of the member.
bool hasOpenInvestment(const PlayerGuildBuild* investments, int hallLevel);

/// The seconds from `now` to the shop's next restock, given today's: above 0 and at most a day.
int secondsToRestock(int todaysRestock, int now);

// ---- The player's own standing, from the store

/// 0 outside a guild.
int ownId();
int hallLevel();
int ownPost();
int ownMoney();
int ownDkp(int topDungeonId);
bool may(GUILD_EVENT event);
bool isSelf(int playerId);

// ---- Texts

/// What the player's guild calls a post.
std::string postName(int post);
/// "Lv 12".
std::string levelText(int level);
/// The guild's league tier and score: "Silver(1200)".
std::string rankText(const GuildInfo& guild);

}  // namespace guild
