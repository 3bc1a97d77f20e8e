#pragma once

#include "sandbox/server/Player.h"

namespace server {

/// Makes the player that gender's character: figure, portrait and the castellan hero, which it gives.
Value& giveCastellan(Player& player, int gender);

/// Moves a piece from the bag into the hero's slot for it, and what the hero wore there into the bag.
void wear(Player& player, Value& hero, Value& piece);
/// Moves a piece that the hero wears into the bag.
void takeOff(Player& player, Value& hero, Value& piece);

}  // namespace server
