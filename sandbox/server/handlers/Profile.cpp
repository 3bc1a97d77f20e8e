// Every player's "PlayerInfo", and the keys with which a script shapes a player's level, money and belongings.

#include "sandbox/server/Handler.h"

namespace server {
namespace {

// The seed writes a complete "PlayerInfo" with a beginner's values, and then makeVeteran or
// makeResident raises it for those accounts. It is registered for Stage::account, and the seeding
// in Holdings.cpp builds on the level and gender that it sets. The settings at the end let a
// script overwrite single fields or hand out equipment and heroes.
constexpr int kVeteranLevel = 60;
/// The lowest that may chat.
constexpr int kVeteranVip = 9;
constexpr int kEnergyMax = 120;

/// Men and women in turn.
constexpr std::array<const char*, kResidentCount> kResidentNames = {
    "Aldric", "Briony", "Corwin",  "Delia",  "Edmund", "Fenna",  "Gareth",  "Hazel",  "Ivor",   "Juniper",
    "Kester", "Linnet", "Merrick", "Nessa",  "Osric",  "Petra",  "Quentin", "Rowena", "Soren",  "Tamsin",
    "Ulric",  "Verity", "Wystan",  "Xanthe", "Yorick", "Zinnia", "Ansel",   "Bryn",   "Cedric", "Dorrit"};

void giveCharacter(Player& player, const std::string& name, int gender) {
    player.info()["player_name"] = name;
    player.info()["gender"] = gender;
}

void makeVeteran(Player& player) {
    // The veteran is named after the account, with the first letter replaced by V. The account
    // must not be empty, since front() needs a character.
    std::string name = player.account();
    name.front() = 'V';
    giveCharacter(player, name, kMale);
    player.setLevel(kVeteranLevel);
    player.grant(Currency::coin, 5'000'000);
    player.grant(Currency::diamond, 50'000);
    player.grant(Currency::summon, 5'000);
    player.grant(Currency::reputation, 20'000);
    player.info()["max_bag_capacity"] = 96;
    player.info()["vip_level"] = kVeteranVip;
    // The experience is set to what the VIP table asks for this level, so that the two agree.
    if (const Value* vip = master("mst_vip_info").find({{"id", kVeteranVip}}))
        player.info()["vip_exp"] = (*vip)["cost_diamond"];
}

/// The first resident is as strong as the veteran, and each next one is a level lower. The last ones fall off faster,
/// so that a newcomer to the arena finds a match.
void makeResident(Player& player) {
    // Residents have consecutive ids, and the distance from the first one picks the name, gender,
    // level and last login. An index beyond the list of names makes at() throw.
    const int index = player.id() - kFirstResidentId;
    giveCharacter(player, kResidentNames.at(index), index % 2 == 0 ? kMale : kFemale);
    constexpr int kLastSeasoned = 19;
    // Index 0 has level 60 and index 19 has 41. From there each step costs three levels: index 20
    // has 38, and the last, 29, has 11.
    player.setLevel(kVeteranLevel - index - 2 * std::max(0, index - kLastSeasoned));
    // Each resident was last seen an hour before the previous one.
    player.info()["login_time"] = now() - index * kSecondsPerHour;
}

// The whole object is replaced, so this has to come before anything else that is stored in the
// info. A newcomer keeps the empty name and gender 0 given here.
void seed(Player& player) {
    player.info() = object({{"id", player.id()},
                            {"user_id", player.id()},
                            {"server_id", kServerId},
                            {"player_name", ""},
                            {"gender", 0},
                            {"player_level", 1},
                            {"player_exp", 0},
                            {"vip_level", 0},
                            {"coin", 5'000},
                            {"diamond", 100},
                            {"energy", kEnergyMax},
                            {"energy_max", kEnergyMax},
                            {"energy_update_time", now()},
                            {"recruit_level", 1},
                            {"max_bag_capacity", 60},
                            {"fight_formation", "[]"},
                            {"login_time", now()},
                            {"create_time", now()}});
    if (player.isVeteran()) makeVeteran(player);
    if (player.isResident()) makeResident(player);
}

/// "ID:COUNT" sets how many of an item the player has.
void setItem(Player& player, const std::string& value) {
    const auto colon = value.find(':');
    // Without a colon, substr takes the whole text as the id and the count is 1. "21:40" sets item
    // 21 to 40, and "21" sets it to 1.
    player.setItemCount(toInt(value.substr(0, colon)), colon == std::string::npos ? 1 : toInt(value.substr(colon + 1)));
}

void setEnergy(Player& player, const std::string& value) {
    player.info()["energy"] = toInt(value);
    // The time is set along with the amount, so that the new energy counts from now and not from
    // an older update.
    player.info()["energy_update_time"] = now();
}

// The returned function keeps only the pointer, so the field must be a string that outlives it,
// such as the literals used below.
auto infoSetter(const char* field) {
    return [field](Player& player, const std::string& value) { player.info()[field] = toInt(value); };
}

const Area profile("profile", [](Area& area) {
    area.seedPlayer(seed, Stage::account);
    // These replace the balance and do not add to it.
    for (const char* balance : {"coin", "diamond", "summon", "reputation"}) area.setting(balance, infoSetter(balance));
    area.setting("vip", infoSetter("vip_level"));
    area.setting("energy", setEnergy);
    area.setting("item", setItem);
    // The level goes through setLevel, as it does for veterans and residents, and not through
    // infoSetter.
    area.setting("level", [](Player& player, const std::string& level) { player.setLevel(toInt(level)); });
    area.setting("equipment", [](Player& player, const std::string& id) { player.grantEquipment(toInt(id)); });
    area.setting("hero", [](Player& player, const std::string& id) { player.grantHero(toInt(id)); });
});

}  // namespace
}  // namespace server
