/*
 * Small calculations for the battle screens: stars, zoom, map limits, choice of leader and bar
 * placement. They keep no state of their own and don't call one another.
 */
#include "Scene/Battle/BattleRules.h"

#include "AI/Rules/AttackPriorityManager.h"
#include "Util/Util.h"

int starsFor(float healthPercent) {
    if (Util::isFloatEqual(healthPercent, 100)) return 3;
    return healthPercent > 50 ? 2 : 1;
}

int litStarsFor(float healthPercent) {
    if (Util::isFloatEqual(healthPercent, 100)) return 3;
    return healthPercent >= 50 ? 2 : 1;
}

float pinchScale(float startScale, float spread) {
    constexpr float kPixelsPerScale = 1500;
    return std::clamp(startScale + spread / kPixelsPerScale, BATTLE_SCALE_MIN, BATTLE_SCALE_MAX);
}

Vec2 clampMapPosition(Vec2 position, Size map, Size window) {
    // A map 2000 wide in a window 960 wide may move from -1040 to 0; one narrower than the window
    // ends at 0.
    return {std::min(std::max(position.x, window.width - map.width), 0.0f),
            std::min(std::max(position.y, window.height - map.height), 0.0f)};
}

PlayerHero* leaderOf(const std::vector<PlayerHero*>& heroes) {
    PlayerHero* leader = nullptr;
    for (PlayerHero* hero : heroes) {
        if (!leader || AttackPriorityManager::compareAttackPriority(leader, hero)) leader = hero;
    }
    return leader;
}

Vec2 warningBarOffset(int index) {
    constexpr int kRows = 3;
    // Index 4 gives column 1 and row 1, so the offset is (160, -89).
    const int column = index / kRows;
    const int row = index % kRows;
    return {40 + (2 * column - 1) * 120, -45 - (row + 1) * 22};
}
