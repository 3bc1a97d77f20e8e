/*
 * Chooses a health bar's pictures by its kind and passes them to the base bar. The building kind
 * also gets an icon and a shifted bar, and an occupation flag can be added afterwards.
 */
#include "Widget/NormalBloodBar.h"

#include "Model/Codes.h"

namespace {

struct BarPictures {
    const char* background;
    const char* bar;
};

const BarPictures& picturesOf(BLOOD_BAR_TYPE kind) {
    // Indexed by the enum's value, so the rows must keep the order of `BLOOD_BAR_TYPE`, and a new
    // kind needs its own row.
    static constexpr BarPictures kPictures[] = {
        {"hp_bg_green_big.png", "hp_bar_green_big.png"}, {"hp_bg_green_small.png", "hp_bar_green_small.png"},
        {"hp_bg_red_big.png", "hp_bar_red_big.png"},     {"hp_bg_red_small.png", "hp_bar_red_small.png"},
        {"battle_build_bg.png", "battle_build_bar.png"},
    };
    return kPictures[static_cast<int>(kind)];
}

const char* flagOf(int occupationId) {
    switch (occupationId) {
    case Occupation::warrior: return "flag_warrior_2.png";
    case Occupation::mage: return "flag_mage_2.png";
    case Occupation::hunter: return "flag_hunter_2.png";
    case Occupation::priest: return "flag_priest_2.png";
    // Any other occupation has no flag, and `setOccupationId` then adds nothing.
    default: return nullptr;
    }
}

}  // namespace

NormalBloodBar* NormalBloodBar::create(BLOOD_BAR_TYPE kind, float maximum, float current) {
    return make<NormalBloodBar>(kind, maximum, current);
}

// A current value of 0 means a full bar: 0 of 200 starts at 200. With a maximum of 0 as well, it
// starts at 1.
NormalBloodBar::NormalBloodBar(BLOOD_BAR_TYPE kind, float maximum, float current)
    : BloodBar(picturesOf(kind).background, picturesOf(kind).bar, maximum,
               current == 0 ? std::max(maximum, 1.0f) : current) {
    if (kind != BLOOD_BAR_TYPE::building) return;
    add(Sprite::create("battle_build_icon.png"), {9, getHeight() / 2 + 13});
    getBar()->setPosition(getBar()->getPosition() + Vec2(8, 1));
}

void NormalBloodBar::setOccupationId(int occupationId) {
    if (const char* flag = flagOf(occupationId)) add(Sprite::create(flag), {-5, getHeight() / 2});
}
