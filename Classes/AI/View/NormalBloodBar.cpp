/*
 * Builds a BloodBar from the pair of pictures that belongs to its kind, then adjusts the layout
 * for the big green and building kinds.
 */
#include "AI/View/NormalBloodBar.h"

namespace {

struct Look {
    const char* background;
    const char* bar;
};

/// By `BLOOD_BAR_TYPE`.
constexpr Look kLooks[] = {
    {"hp_bg_green_big.png", "hp_bar_green_big.png"}, {"hp_bg_green_small.png", "hp_bar_green_small.png"},
    {"hp_bg_red_big.png", "hp_bar_red_big.png"},     {"hp_bg_red_small.png", "hp_bar_red_small.png"},
    {"battle_build_bg.png", "battle_build_bar.png"},
};

/// By occupation, from 1.
constexpr const char* kFlags[] = {"flag_warrior_2.png", "flag_mage_2.png", "flag_hunter_2.png", "flag_priest_2.png"};

// The enum's value is the index, so kLooks must keep the order of BLOOD_BAR_TYPE: smallRed is 3
// and takes the fourth pair.
const Look& lookOf(BLOOD_BAR_TYPE kind) {
    return kLooks[static_cast<int>(kind)];
}

}  // namespace

NormalBloodBar* NormalBloodBar::create(BLOOD_BAR_TYPE kind, float maximum, float current) {
    return make<NormalBloodBar>(kind, maximum, current);
}

NormalBloodBar::NormalBloodBar(BLOOD_BAR_TYPE kind, float maximum, float current)
    : BloodBar(lookOf(kind).background, lookOf(kind).bar, maximum, orFull(current, maximum)) {
    if (kind == BLOOD_BAR_TYPE::bigGreen) getBar()->setZOrder(-1);
    if (kind == BLOOD_BAR_TYPE::building) {
        add(Sprite::create("battle_build_icon.png"), {9, getHeight() / 2 + 13});
        // Shifts the bar from the centred place the BloodBar constructor has already given it.
        getBar()->setPosition(getBar()->getPosition() + Vec2(8, 1));
    }
}

void NormalBloodBar::setOccupationId(int occupationId) {
    // Ids 1 to 4 map to indices 0 to 3; anything else would read outside kFlags.
    if (occupationId < 1 || occupationId > std::ssize(kFlags)) return;
    add(Sprite::create(kFlags[occupationId - 1]), {-5, getHeight() / 2});
}
