#pragma once

class JsonValue;

/// Takes every event definition, and the player's progress beside it, from the "data" of the game-start reply into the
/// store. A kind that the reply lacks is removed. The reply's clock difference must have been stored first.
void storeActivityState(const JsonValue& data);
