/*
 * Lays out the mount attributes as a grid of right-aligned names, each followed by its value.
 * Attributes without a bonus keep their place, since the text for the value covers that case.
 */
#include "Scene/Mount/MountBonusTable.h"

#include "Util/Util.h"
#include "Widget/Kit/Build.h"

void addMountBonuses(Node* parent, const AttributeBonuses& bonuses, Vec2 first, float columnSpacing) {
    constexpr int kRows = 4;
    constexpr float kRowSpacing = 30;
    for (int attribute = 1; attribute <= kListedMountAttributes; ++attribute) {
        // Attributes count from 1, cells from 0: attribute 6 gives 5, which divided by 4 is column
        // 1, row 1. Rows go down, hence the minus below.
        const auto [column, row] = std::div(attribute - 1, kRows);
        const Vec2 nameEnd = first + Vec2(column * columnSpacing, -row * kRowSpacing);
        ui::label(parent, Util::getAttributeStr(attribute), 18, nameEnd, kMountLabelColor).anchor(Anchor::right);
        ui::label(parent, mountBonusText(bonuses, attribute), 18, nameEnd + Vec2(16, 0), GAME_FLAG_GREEN)
            .anchor(Anchor::left);
    }
}
