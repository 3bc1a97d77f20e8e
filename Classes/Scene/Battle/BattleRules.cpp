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

Vec2 clampMapPosition(Vec2 position, Size map, Size window, float scale) {
    // Zoomed out, the view reaches this far beyond each edge of the window.
    const Vec2 beyond = window.center() * std::max(1 / scale - 1, 0.0f);
    return {std::min(std::max(position.x, window.width + beyond.x - map.width), -beyond.x),
            std::min(std::max(position.y, window.height + beyond.y - map.height), -beyond.y)};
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
    const int column = index / kRows;
    const int row = index % kRows;
    return {40 + (2 * column - 1) * 120, -45 - (row + 1) * 22};
}
