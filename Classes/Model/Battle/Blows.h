#pragma once

// What the battle formulas roll for a blow or a healing.

/// One blow on its way to a fighter.
struct Hit {
    int damage = 0;  ///< 0 is a miss
    bool critical = false;
    bool parried = false;
    int effect = 0;           ///< chooses the hit armature and sound; -1 shows none
    bool skillStyle = false;  ///< a monster shows the number in the colour of skills
};

/// The outcome of a healing roll.
struct Healing {
    int amount = 0;
    bool critical = false;
};
