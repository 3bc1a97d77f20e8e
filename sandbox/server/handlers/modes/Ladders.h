#pragma once

#include "sandbox/server/Handler.h"

namespace server {

/// What the arena and both campaigns share: so many fights a day, a cool-down after each, and a log of them.
struct Ladder {
    /// The player's record, such as "playerCompaign".
    const char* record;
    /// 0 for as many as the player's VIP level allows.
    int fightsPerDay = 0;

    /// Makes the record, or clears its daily counters: for `seedPlayer` and `onNewDay`.
    void beginDay(Player& player) const;

    /// Counts a fight and starts the cool-down, or refuses. Gives the fight's log id.
    int startFight(Player& player, int opponentId) const;
    /// Closes the fight that the request's "logId" names, which it refuses a second time, and gives the opponent.
    Player& endFight(Request& request) const;
    /// Counts the result and enters it in the player's log. `change` is in places or points.
    void logFight(Player& player, Player& opponent, bool won, int change) const;

    // These answer the calls of their names.
    void resetCd(Request& request) const;
    void resetTimes(Request& request) const;
    void getLog(Request& request) const;

    /// The best hundred by their records' "score", as a cross-server ranking lists them.
    Value topScores() const;
};

/// One of the `candidates` residents whose `measure` is nearest to the player's, at random.
Player& pickRival(Player& player, int candidates, const std::function<int(Player&)>& measure);

/// A hero as sent to an opponent, whose game takes the attributes as they come: with the growth of its levels.
Value grownHero(Player& player, int heroId);
/// The castellan and the formation, as they are sent to an opponent.
Value fightingHeroes(Player& player);
/// "id", "name", "gender", "figure", "level", "vip_level", "battle_power" and "server".
Value describeOpponent(Player& player);
/// What the popup of another player shows: their record, heroes, battle power, guild and post.
Value summaryOf(Player& player);

/// The player's place in the arena; 0 before their first visit.
int arenaRankOf(const Player& player);

}  // namespace server
