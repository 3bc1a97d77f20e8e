// The heroes, equipment and items with which veterans and residents begin. The ids are those of the sample content.

#include "sandbox/server/handlers/Holdings.h"

#include "sandbox/server/Handler.h"

namespace server {
namespace {

constexpr int kWeaponSlot = 1;
constexpr std::array kSlotKeys = {"weapon_id", "off_hand_id", "head_id", "shoulder_id",
                                  "chest_id",  "leg_id",      "feet_id", "jewelry_id"};

/// The heroes from this one on come in runs of one of each occupation, each run a star lower.
constexpr int kFirstHero = 121;
constexpr int kHeroesOwned = 15;
/// One short of the limit, so that a hero can join without replacing another.
constexpr int kFormationSize = 4;
constexpr int kVeteranGrade = 3;

constexpr std::array kVeteranEquipment = {411, 412, 413, 414, 402, 405, 408, 505, 203, 107};
constexpr std::pair<int, int> kVeteranItems[] = {
    {1, 50},   {2, 20},   {3, 10},  {4, 3},    {5, 5},   {20, 23},  {21, 40}, {22, 20}, {23, 10}, {40, 200},
    {41, 100}, {42, 200}, {43, 50}, {44, 200}, {45, 30}, {46, 30},  {47, 30}, {48, 2},  {50, 20}, {51, 20},
    {52, 20},  {60, 3},   {69, 30}, {70, 5},   {80, 3},  {81, 3},   {85, 2},  {88, 9},  {93, 2},  {91, 1},
    {100, 2},  {101, 2},  {105, 4}, {110, 2},  {129, 2}, {133, 25}, {321, 2}, {336, 1}, {421, 1}, {521, 10}};

void giveOutfit(Player& player, Value& hero, int grade) {
    for (int slot = 1; slot <= std::ssize(kSlotKeys); ++slot) {
        const int kind = slot == kWeaponSlot ? 10 + hero["occupation_id"].asInt() : slot;
        wear(player, hero, player.grantEquipment(grade * 100 + kind));
    }
}

/// The formation is nearly of the player's level, and the spare heroes are of half of it.
void giveHeroes(Player& player) {
    const int first = player.isResident() ? player.id() % kHeroesOwned : 0;
    std::vector<int> formation;
    for (int index = 0; index < kHeroesOwned; ++index) {
        const bool fights = index < kFormationSize;
        const int level = fights ? player.level() - 2 : player.level() / 2;
        Value& hero = player.grantHero(kFirstHero + (first + index) % kHeroesOwned, level);
        if (!fights) continue;
        formation.push_back(hero["id"].asInt());
        if (player.isVeteran()) giveOutfit(player, hero, kVeteranGrade);
    }
    player.info()["fight_formation"] = toText(formation);
    if (player.isResident()) player.info()["player_figure"] = kFirstHero + first;
}

void seed(Player& player) {
    if (player.isNewcomer()) return;
    Value& castellan = giveCastellan(player, player.info()["gender"].asInt());
    giveHeroes(player);
    if (!player.isVeteran()) return;
    giveOutfit(player, castellan, kVeteranGrade);
    for (const int id : kVeteranEquipment) player.grantEquipment(id);
    for (const auto& [id, count] : kVeteranItems) player.grantItem(id, count);
}

const Area holdings("holdings", [](Area& area) { area.seedPlayer(seed, Stage::holdings); });

}  // namespace

Value& giveCastellan(Player& player, int gender) {
    const auto [monsterId, figureModel] = gender == kMale ? std::pair(902, 1000) : std::pair(900, 2000);
    Value& hero = player.grantHero(monsterId, player.level());
    hero["is_castellan"] = 1;
    hero["level_exp"] = player.info()["player_exp"];
    if (!player.name().empty()) hero["name"] = player.name();

    Value& info = player.info();
    info["gender"] = gender;
    info["player_figure"] = monsterId;
    info["player_model"] = figureModel;
    info["castellan_hero_id"] = hero["id"];
    // The first step of each of the castellan's four skills is known from the start.
    player["playerManorSkill"] = player.newRecord(object(
        {{"skill_id_1", gender == kMale ? 100 : 110}, {"skill_id_2", 200}, {"skill_id_3", 300}, {"skill_id_4", 400}}));
    return hero;
}

void wear(Player& player, Value& hero, Value& piece) {
    Value& slot = hero[kSlotKeys.at(piece["type"].asInt() - 1)];
    if (Value* worn = player.find("playerEquipmentArray", "id", slot.asInt())) takeOff(player, hero, *worn);
    slot = piece["id"];
    piece["hero_id"] = hero["id"];
    player.setInBag(piece, false);
}

void takeOff(Player& player, Value& hero, Value& piece) {
    hero[kSlotKeys.at(piece["type"].asInt() - 1)] = 0;
    piece["hero_id"] = 0;
    player.setInBag(piece, true);
}

}  // namespace server
