/*
 * Runs the fights of a ladder and describes players to their opponents. Starting a fight counts
 * it, sets the cool-down and leaves a note of it; ending it takes that note away and gives the
 * opponent, after which the caller logs the result. The counters live in the player's record that
 * `record` names, while the open fight and the log live in the player's notes under the same name.
 * The free functions pick a rival near the player and build what others see of a player, with a
 * battle power reckoned from hero levels alone.
 */
#include "sandbox/server/handlers/modes/Ladders.h"

#include "sandbox/server/handlers/guild/Guilds.h"

namespace server {
namespace {

constexpr int kCoolDownSeconds = 300;
constexpr int kCoolDownPrice = 5;
constexpr int kFightsPrice = 50;
constexpr int kFightResetsPerDay = 3;
constexpr unsigned kLogLength = 20;
constexpr std::size_t kListedRanks = 100;
/// With these, a rival's power is near what the game would reckon for the same heroes.
constexpr int kPowerPerHero = 1000;
constexpr int kPowerPerHeroLevel = 45;

void describeSide(Value& entry, const std::string& side, Player& player) {
    entry[side + "_id"] = player.id();
    entry[side + "_name"] = player.name();
    entry[side + "_gender"] = player.info()["gender"];
    entry[side + "_level"] = player.level();
}

int vipFights(Player& player) {
    return master("mst_vip_info").row(player.info()["vip_level"].asInt())["compaign_times"].asInt();
}

}  // namespace

void Ladder::beginDay(Player& player) const {
    // Only a missing record is created. An existing one loses just its three counters, so a score
    // or a battle count kept beside them outlives the day.
    Value& standing = player[record];
    if (standing.isNull()) standing = player.newRecord();
    for (const char* counter : {"compaign_times", "compaign_time", "reset_times"}) standing[counter] = 0;
    standing["update_time"] = now();
}

int Ladder::startFight(Player& player, int opponentId) const {
    require(playerById(opponentId).id() != player.id(), "You cannot challenge yourself.");
    Value& standing = player[record];
    const int limit = fightsPerDay > 0 ? fightsPerDay : vipFights(player);
    // The count already includes this fight when it is compared: with a limit of 5 the fifth fight
    // passes as 5 <= 5 and the sixth is refused.
    require(add(standing["compaign_times"], 1) <= limit, "You have no fights left today.");
    // "compaign_time" is when the team may fight again, not when it last fought. A fight at 1000
    // stores 1300, and from 1300 on the next one is let through.
    require(standing["compaign_time"].asInt() <= now(), "Your team is still resting.");
    standing["compaign_time"] = now() + kCoolDownSeconds;
    standing["update_time"] = now();

    const int logId = nextId();
    // There is one open fight for each record. Starting another replaces the note, and the earlier
    // log id can then no longer be ended.
    player.notes()[record]["fight"] = object({{"id", logId}, {"opponent", opponentId}});
    return logId;
}

Player& Ladder::endFight(Request& request) const {
    // Reading the note also empties it, so a repeated call finds null and is refused before the
    // caller pays or logs anything.
    const Value fight = std::exchange(request.player().notes()[record]["fight"], Value());
    require(!fight.isNull() && fight["id"].asInt() == request.number("logId"), "This fight is already over.");
    return playerById(fight["opponent"].asInt());
}

void Ladder::logFight(Player& player, Player& opponent, bool won, int change) const {
    add(player[record]["battle_times"], 1);
    add(player[record]["win_times"], won ? 1 : 0);

    // The entry gets an id of its own, not the one `startFight` gave. Only the player's log is
    // written; the opponent's stays as it was.
    Value entry = object({{"id", nextId()}, {"result", won ? 1 : 0}, {"rank_change", change}, {"create_time", now()}});
    describeSide(entry, "attacker", player);
    describeSide(entry, "defender", opponent);
    Value& log = player.notes()[record]["log"];
    log.append(entry);
    // New entries go to the end, so index 0 is the oldest. Each call adds one and drops at most
    // one, which holds the log at 20.
    if (log.size() > kLogLength) removeFrom(log, "id", log[0]["id"].asInt());
}

void Ladder::resetCd(Request& request) const {
    request.player().charge(Currency::diamond, kCoolDownPrice);
    // Zero has always passed, so the check in `startFight` lets the next fight through. The day's
    // count stays as it is.
    request.player()[record]["compaign_time"] = 0;
}

void Ladder::resetTimes(Request& request) const {
    Value& standing = request.player()[record];
    // Purchases are counted apart from fights and cleared by `beginDay`. The third of a day
    // passes, the fourth is refused before the charge.
    require(add(standing["reset_times"], 1) <= kFightResetsPerDay, "You cannot buy more fights today.");
    request.player().charge(Currency::diamond, kFightsPrice);
    standing["compaign_times"] = 0;
    standing["compaign_time"] = 0;
}

void Ladder::getLog(Request& request) const {
    // Read as const, a missing record or log is not created by the lookup, and the reply is then
    // an empty array instead of null.
    request.reply = std::as_const(request.player().notes())[record].get("log", Value(Json::arrayValue));
}

Value Ladder::topScores() const {
    std::vector<Value> entries;
    for (Player* player : players()) {
        if (player->name().empty()) continue;
        entries.push_back(object({{"server_id", kServerId},
                                  {"player_id", player->id()},
                                  {"vip", player->info()["vip_level"]},
                                  {"player_name", player->name()},
                                  {"score", std::as_const((*player)[record])["score"].asInt()}}));
    }
    // The sort is stable, so players with equal scores keep the order in which `players` lists
    // them.
    std::ranges::stable_sort(entries, std::greater(), [](const Value& entry) { return entry["score"].asInt(); });
    // Without the minimum, a list shorter than 100 would be padded with null entries.
    entries.resize(std::min(entries.size(), kListedRanks));
    return arrayOf(entries);
}

Player& pickRival(Player& player, int candidates, const std::function<int(Player&)>& measure) {
    std::vector<Player*> rivals = residents();
    // Nearness counts both ways: for a player who measures 20, residents at 18, 21 and 30 are 2, 1
    // and 10 away, so two candidates mean the ones at 21 and 18. `candidates` must be at least 1,
    // and `at` throws if the draw falls beyond the residents there are.
    std::ranges::stable_sort(rivals, {}, [&](Player* rival) { return std::abs(measure(*rival) - measure(player)); });
    return *rivals.at(randomInt(0, candidates - 1));
}

Value grownHero(Player& player, int heroId) {
    // This is a copy, so the growth added below goes to the opponent only and never into the
    // player's own hero.
    Value hero = player.hero(heroId);
    const Value& growth = master("mst_occupation_grow")
                              .row({{"occupation_id", hero["occupation_id"].asInt()}, {"star", hero["star"].asInt()}});
    for (const std::string key : {"attack_point_min", "attack_point_max", "defence_point", "health_point"}) {
        // The "base_" column counts for each hero level, the plain one for each occupation level.
        // With growths of 2 and 3, a hero of level 10 and occupation level 4 gains 10 * 2 + 4 * 3
        // = 32.
        add(hero[key], hero["level"].asInt() * growth["base_" + key].asInt() +
                           hero["occupation_level"].asInt() * growth[key].asInt());
    }
    return hero;
}

Value fightingHeroes(Player& player) {
    Value heroes(Json::arrayValue);
    heroes.append(grownHero(player, player.info()["castellan_hero_id"].asInt()));
    for (const int heroId : player.formation()) heroes.append(grownHero(player, heroId));
    return heroes;
}

Value describeOpponent(Player& player) {
    int power = 0;
    // Two heroes of level 10 make 2 * (1000 + 10 * 45) = 2900. Stars and attributes do not count.
    for (const Value& hero : fightingHeroes(player))
        power += kPowerPerHero + hero["level"].asInt() * kPowerPerHeroLevel;
    return object({{"id", player.id()},
                   {"name", player.name()},
                   {"gender", player.info()["gender"]},
                   {"figure", player.info()["player_figure"]},
                   {"level", player.level()},
                   {"vip_level", player.info()["vip_level"]},
                   {"battle_power", power},
                   {"server", kServerId}});
}

Value summaryOf(Player& player) {
    Value summary = player.info();
    summary["hero"] = fightingHeroes(player);
    summary["battle_power"] = describeOpponent(player)["battle_power"];
    // Guild id 0 means no guild. The three guild keys are then left out, and nothing is looked up
    // in the guilds.
    if (player.guildId() == 0) return summary;
    summary["guildName"] = guilds::of(player)["guild_name"];
    summary["guildPost"] = guilds::postNameOf(player);
    summary["post"] = guilds::postOf(player);
    return summary;
}

}  // namespace server
