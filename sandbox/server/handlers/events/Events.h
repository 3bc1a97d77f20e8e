#pragma once

#include "sandbox/server/Handler.h"

// What the rest of the server tells the timed events. The records that change go out with the reply.
namespace server {

/// A payment for that many diamonds has been credited.
void advanceRechargeEvents(Request& request, int diamonds);
/// The last boss of a dungeon has fallen: notes it for the dungeon tasks.
void noteDungeonCleared(Request& request, int dungeonId);
/// The grade of the weekday event that a dungeon is, with its "energy", "level" and "reward" (combinations of
/// {type, id, count}); null for any other dungeon.
Value weekdayDungeonGrade(int dungeonId);

}  // namespace server
