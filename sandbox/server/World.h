#pragma once

#include "sandbox/server/Player.h"

#include <mutex>

// Everything that the server remembers. Handlers run one at a time, under the world's lock.
namespace server {

inline constexpr int kServerId = 1;
inline constexpr int kFirstResidentId = 2001;
inline constexpr int kResidentCount = 30;
inline constexpr int kSecondsPerHour = 60 * 60;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// The server's clock, in seconds since the epoch.
int now();
/// The midnight, in the game's UTC+8, with which the present day began.
int startOfToday();
/// From `low` to `high`, both included. The sequence follows from the run's seed.
int randomInt(int low, int high);
/// An id that no record has had.
int nextId();

/// Lasting state that belongs to no one player, such as `shared("guilds")`. A refusal does not undo changes to it.
Value& shared(const std::string& key);
/// Whether the platform has reported that order as paid.
bool isOrderPaid(const std::string& order);

/// In the order of their ids.
std::vector<Player*> players();
std::vector<Player*> residents();
Player* findPlayer(int id);
/// Refuses the request when there is no such player.
Player& playerById(int id);
/// The account's player, seeded on first use: a veteran if the name begins with "veteran", else a newcomer.
/// "new" is player 3001, "new-2" 3002, "veteran" 4001, and so on.
Player& playerOfAccount(const std::string& account);

// ---- For the framework ----

struct WorldOptions {
    std::string dataDir;
    unsigned seed = 0;
    /// Holds the time as a native 64-bit count of epoch milliseconds, which another process keeps writing. Without
    /// it the time is the real one.
    std::string clockFile;
};

/// Loads the saved world, or seeds a new one. Throws when a file cannot be used.
void openWorld(const WorldOptions& options);
/// Writes the world to disk, if it was locked for work since the last time.
void saveWorld();
/// Whoever reads or changes the world holds this.
std::unique_lock<std::mutex> lockWorld();

/// Runs the areas' timed rules, unless they have run in this second.
void runTimedRules();
/// Applies what the passing of time has done to a player: energy, and the areas' rules for a new day.
void catchUp(Player& player);

}  // namespace server
