#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

/// Bonus points by `AttributeType`.
using AttributeBonuses = std::map<int, int>;

/// A mount of the player's with its master rows, any of which may be missing.
struct OwnedMount {
    const MountsInfo* info = nullptr;
    const PlayerMounts* state = nullptr;
    const MountsClassInfo* classInfo = nullptr;

    static OwnedMount find(int mountsId);
    bool isComplete() const { return info && state && classInfo; }

    // These need a complete mount.

    int levelLimit() const;
    bool isAtLevelLimit() const;
    /// The price of the level `steps` above the mount's own, or null.
    const MountsLevelInfo* levelRow(int steps) const;
    AttributeBonuses bonuses() const;
};

bool isRidden(int mountsId);
/// The order of the list: the ridden mount, then the higher grades.
bool mountsSort(int firstId, int secondId);
/// The order of the totals: the castellan, then the occupations by number.
bool mountsStatisticsSort(int firstOccupation, int secondOccupation);

/// The attributes from 1 to this one are listed.
inline constexpr int kListedMountAttributes = 8;
/// "+25", "+2%" or "--". The attack rows fall back on the second kind of attack bonus.
std::string mountBonusText(const AttributeBonuses& bonuses, int attribute);
