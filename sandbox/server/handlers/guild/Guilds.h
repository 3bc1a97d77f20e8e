#pragma once

#include "sandbox/server/Handler.h"

// The guilds of the world, for every area that deals with them. A guild is the record that the game reads as
// "guildInfo"; its members are the players whose "playerGuildInfo" names it.

namespace server::guilds {

inline constexpr int kOfficerPost = 2;
inline constexpr int kLeaderPost = 3;
/// The veterans' guild. The seeded rivals follow it, each led by a resident.
inline constexpr int kVeteransGuildId = 1;

/// The "result" of a guild action.
enum Result { done = 0, notMember = 1, notAllowed = 2 };

/// Oldest first.
std::vector<Value*> all();
Value* find(int guildId);
/// The player's guild; it refuses the request of a player who has none.
Value& of(Player& player);
/// What the server remembers about a guild and does not send with it.
Value& notesOf(int guildId);

/// In the order of their ids.
std::vector<Player*> membersOf(int guildId);
/// The player's "playerGuildInfo".
Value& membership(Player& player);
int postOf(Player& player);
std::string postNameOf(Player& player);

/// A new guild of level 1, led by the player.
Value& found(Player& leader, const std::string& name, int flagId);
void join(Player& player, int guildId, int post = 0);
void leave(Player& player);
void disband(int guildId);

/// Gives building 1 (the hall), 2 (the shop) or 3 (the fortress) a total of experience, and the level that goes with
/// it.
void setBuildingExp(Value& guild, int building, int exp);
/// The least total for a level.
int expForLevel(int building, int level);

/// Puts the caller's "guildInfo" and "playerGuildInfo" into the reply.
void describe(Request& request);

/// Makes a route of an action that needs a post: the reply gets its "result" and the guild as it then is, and the
/// action runs only for a member who holds at least that post.
using Action = std::function<void(Request&, Value& guild)>;
std::function<void(Request&)> action(int leastPost, Action act);

}  // namespace server::guilds
