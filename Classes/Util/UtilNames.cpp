// The display names and colours of the game's codes, each of which counts from 1.

#include "Manager/StringManager.h"
#include "Util/Codes.h"
#include "Util/Colors.h"
#include "Util/TextKeys.h"
#include "Util/Util.h"

namespace {

using Names = std::initializer_list<const char*>;

// A code is a position in the list, counted from 1: code 2 reads index 1. Code 0, a negative one
// or one past the end gives the empty text, so the order of every list passed here is part of its
// meaning.
std::string nameOf(int code, Names names) {
    return code >= 1 && code <= std::ssize(names) ? names.begin()[code - 1] : "";
}

std::string textOf(int code, Names keys) {
    const std::string key = nameOf(code, keys);
    // An unknown code returns its empty key directly and is never looked up as a text.
    return key.empty() ? key : tr(key);
}

/// Attack kinds 1 and 3 are physical, 2 and 4 magical.
std::string attackTextOf(int attackKind, const char* physicalKey, const char* magicalKey) {
    // The two keys are repeated so that the kind can index them: kind 3 reads index 2, the
    // physical key again. Kind 5 gives the empty text.
    return textOf(attackKind, {physicalKey, magicalKey, physicalKey, magicalKey});
}

}  // namespace

std::string Util::getGradeStr(int grade) {
    return textOf(
        grade, {STRING_GRADE_WHITE, STRING_GRADE_GREEN, STRING_GRADE_BLUE, STRING_GRADE_PURPLE, STRING_GRADE_ORANGE});
}

Color3 Util::getGradeColor(int grade) {
    switch (grade) {
    case Grade::green: return GAME_GREEN;
    case Grade::blue: return GAME_BLUE;
    case Grade::purple: return GAME_PURPLE;
    case Grade::orange: return GAME_ORANGE;
    // Serves the white grade as well as unknown codes, so grade 6 is white here but has an empty
    // name in `getGradeStr`.
    default: return GAME_WHITE;
    }
}

Color3 Util::getLevelColor(int level) {
    // The tests must stay in ascending order, as each relies on the ones before it: level 7 fails
    // the first two and is purple. Zero and negative levels are green, and red starts at 13.
    if (level <= 3) return GAME_GREEN;
    if (level <= 6) return GAME_BLUE;
    if (level <= 9) return GAME_PURPLE;
    if (level <= 12) return GAME_ORANGE;
    return GAME_RED;
}

std::string Util::getEquipmentTypeStr(int slot) {
    // Slot 1 is the weapon and slot 8 the jewelry; a key inserted between them would rename every
    // slot after it.
    return textOf(slot,
                  {STRING_EQU_TYPE_WEAPON, STRING_EQU_TYPE_OFFHAND, STRING_EQU_TYPE_HEAD, STRING_EQU_TYPE_SHOULDER,
                   STRING_EQU_TYPE_CHEST, STRING_EQU_TYPE_LEG, STRING_EQU_TYPE_FEET, STRING_EQU_TYPE_JEWELRY});
}

std::string Util::getItemTypeStr(int kind) {
    return textOf(kind, {STRING_ITEM_TYPE_MATERIAL, STRING_ITEM_TYPE_RECIPE, STRING_ITEM_TYPE_CONSUMABLE,
                         STRING_ITEM_TYPE_CHEST, STRING_ITEM_TYPE_PACK, STRING_ITEM_TYPE_VALUE});
}

std::string Util::getAttributeStr(int attribute) {
    // Each maximum comes before its minimum: physical attack has codes 1 and 2, magic 10 and 11.
    return textOf(attribute, {STRING_ATTR_ATTACK_MAX, STRING_ATTR_ATTACK_MIN, STRING_ATTR_DEFENCE, STRING_ATTR_HEALTH,
                              STRING_ATTR_HIT, STRING_ATTR_PARRY, STRING_ATTR_DODGE, STRING_ATTR_CRITICAL,
                              STRING_ATTR_ATTACK_SPEED, STRING_ATTR_MAGIC_MAX, STRING_ATTR_MAGIC_MIN});
}

std::string Util::getOccupationStr(int occupation) {
    return textOf(occupation, {STRING_OCCUPATION_WARRIOR, STRING_OCCUPATION_MAGE, STRING_OCCUPATION_HUNTER,
                               STRING_OCCUPATION_PRIEST, STRING_OCCUPATION_CASTELLAN});
}

std::string Util::getOccupationFlagStr(int occupation) {
    // Uses `nameOf` because a file name must not go through the text lookup. The list has four
    // entries, so occupation 5 has a display name but gives an empty picture name.
    return nameOf(occupation, {"flag_warrior.png", "flag_mage.png", "flag_hunter.png", "flag_priest.png"});
}

std::string Util::getRaceStr(int race) {
    return textOf(race, {STRING_RACE_HUMAN, STRING_RACE_ELF, STRING_RACE_ORC, STRING_RACE_DEATH, STRING_RACE_CHAOS,
                         STRING_RACE_PROTOSS});
}

std::string Util::getAttackStr(int attackKind) {
    return attackTextOf(attackKind, STRING_ATTR_ATTACK_1, STRING_ATTR_ATTACK_2);
}

std::string Util::getAttackStrMax(int attackKind) {
    // The maximum takes tips 1 and 2 and the minimum tips 3 and 4, the physical key first in each
    // pair.
    return attackTextOf(attackKind, STRING_HERO_STAR_TIPS_1, STRING_HERO_STAR_TIPS_2);
}

std::string Util::getAttackStrMin(int attackKind) {
    return attackTextOf(attackKind, STRING_HERO_STAR_TIPS_3, STRING_HERO_STAR_TIPS_4);
}
