#pragma once

#include "sandbox/server/handlers/guild/Guilds.h"

// What the league's HTTP calls and its war on the socket share.

namespace server::league {

inline constexpr int kPosts = 5;

/// The guild's "guildLeagueArrange"; a guild fights on all three days until it says otherwise.
Value& daysOf(int guildId);
/// Its "guildLeagueDefender"; its first four members are chosen until it says otherwise.
Value& defendersOf(int guildId);
/// Its "guildLeagueStatus" in today's war; null when it has no part in one.
Value* castleOf(int guildId);
/// What each member has plundered, by player id: "cur" in the latest war and "pre" in the one before.
Value& plunderOf(int guildId);

/// The player's "playerGuildLeagueInfo".
Value& purseOf(Player& player);
/// The "key" and "action" of the last permit bought; the action is null once it has been used.
Value& permitOf(Player& player);

bool isFightOn();

}  // namespace server::league
