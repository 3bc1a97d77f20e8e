#pragma once

class BattleNumericalModel;

/// A change to a fighter's real attributes. "Attack" is its minimum and its maximum alike.
enum class BuffType {
    attackUp = 1,
    attackDown = 2,
    defenceUp = 3,
    defenceDown = 4,
    nothing = 5,
    healPerTick = 6,
    damagePerTick = 7,
    attackSpeedUp = 8,
    attackSpeedDown = 9,
    moveSpeedUp = 10,
    moveSpeedDown = 11,
    criticalUp = 12,
    criticalDown = 13,
    parryUp = 14,
    parryDown = 15,
    dodgeUp = 16,
    dodgeDown = 17,
};

/// Applies attribute changes as flat amounts.
class BuffUtil {
public:
    static void handleStartBuff(BuffType type, float value, BattleNumericalModel* model);
    static void handleEndBuff(BuffType type, float value, BattleNumericalModel* model);
    /// One tick of healing or damage, straight on the health and without any display.
    static void handleUpdateBuff(BuffType type, float value, BattleNumericalModel* model);
};
