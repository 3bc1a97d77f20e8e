// Dungeons: runs, kills and resets, and the spoils of the tutorial's and the weekday event's bosses.

#include "sandbox/server/Handler.h"
#include "sandbox/server/handlers/events/Events.h"

namespace server {
namespace {

constexpr int kStartEnergy = 10;
constexpr int kResetEnergy = 20;
// A dungeon's open_level sets the pay: at 12 a common monster brings 120 coins, the boss 2400, and
// clearing gives 60 experience.
constexpr int kCoinsPerKillAndLevel = 10;
constexpr int kBossWorthInKills = 20;
constexpr int kExpPerLevel = 5;
constexpr int kClearDailyTask = 7;
constexpr int kResetDailyTask = 8;
constexpr int kDungeonMainTask = 2;
constexpr int kTutorialDungeon = 15;
constexpr int kSquiresRing = 264;
constexpr int kSquiresJerkin = 265;

// These numbers are stored in clear_status and compared with the "status" that a request sends, so
// their order must not change.
enum ClearStatus { notStarted, inProgress, cleared };

const Value& dungeonOf(Request& request) {
    return master("mst_dungeon_info").row(request.number("dungeonId"));
}

// monster_status holds the list of slain monsters as text, which recordKill parses and writes
// back. The period and the count of resets are left alone, because a paid reset must not renew
// them.
void reviveMonsters(Value& run) {
    run["clear_status"] = notStarted;
    run["monster_status"] = "[]";
}

/// The caller's record of the dungeon in the present period.
Value& runOf(Request& request) {
    const Value& dungeon = dungeonOf(request);
    Player& player = request.player();
    require(player.level() >= dungeon["open_level"].asInt(), "This dungeon is not open to you yet.");
    Value& run = player.ensure("playerDungeonArray", "dungeon_id", dungeon["id"].asInt());
    // The start is set to the beginning of a day, so with refresh_type 1 the run lapses once the
    // next day has begun. A record without a start_time reads as 0 and is renewed at once. Renewal
    // does not ask whether the run was finished.
    if (now() - run["start_time"].asInt() > dungeon["refresh_type"].asInt() * kSecondsPerDay) {
        reviveMonsters(run);
        run["start_time"] = startOfToday();
        run["reset_times"] = 0;
    }
    return run;
}

// Shared by start and reset. The status is checked before the energy is taken, so entering twice
// is not charged twice.
void begin(Player& player, Value& run) {
    require(run["clear_status"] == notStarted, "You have entered this dungeon already.");
    player.charge(Currency::energy, kStartEnergy);
    run["clear_status"] = inProgress;
}

void start(Request& request) {
    Value& run = runOf(request);
    begin(request.player(), run);
    request.reply["playerDungeon"] = run;
}

void reset(Request& request) {
    Player& player = request.player();
    Value& run = runOf(request);
    const Value& vip = master("mst_vip_info").row(player.info()["vip_level"].asInt());
    // Checked before the reset is counted, so that a request for an uncleared dungeon does not use
    // one up.
    require(run["clear_status"] == cleared, "Only a cleared dungeon can be reset.");
    // Compares the count with this reset included: with an allowance of 1 the first gives 1 and
    // passes, the second gives 2 and is refused.
    require(add(run["reset_times"], 1) <= vip["dungeons_reset_times"].asInt(), "You have no resets left today.");
    player.charge(Currency::energy, kResetEnergy);
    player.advanceDailyTasks(kResetDailyTask);
    reviveMonsters(run);
    // The caller may enter again in the same request, which costs 30 energy in all. The monsters
    // have to be revived first, as begin accepts only a run that is notStarted.
    if (request.number("status") == inProgress) begin(player, run);
    request.reply["playerDungeon"] = run;
}

// The list must hold at least one id, since the upper bound is its size less one.
int pickOne(const std::vector<int>& ids) {
    return ids.at(randomInt(0, static_cast<int>(ids.size()) - 1));
}

/// A boss leaves one of the dungeon's pieces and one of its items.
void payClearing(Request& request, const Value& dungeon) {
    Player& player = request.player();
    player.grantEquipment(pickOne(toInts(dungeon["drop_equipment"])));
    player.grantItem(pickOne(toInts(dungeon["drop_item"])), 1);
    player.grantExp(dungeon["open_level"].asInt() * kExpPerLevel);
    player.advanceDailyTasks(kClearDailyTask);
    player.reachMainTask(kDungeonMainTask, dungeon["id"].asInt());
    noteDungeonCleared(request, dungeon["id"].asInt());
}

// Books one kill in an ordinary dungeon. The run must be in progress and the monster not yet on
// the list, so a repeated request earns no second payment.
void recordKill(Request& request, const Value& placement) {
    Value& run = runOf(request);
    std::vector<int> slain = toInts(run["monster_status"]);
    require(run["clear_status"] == inProgress, "This dungeon is not in progress.");
    require(std::ranges::count(slain, placement["id"].asInt()) == 0, "This monster is dead already.");
    slain.push_back(placement["id"].asInt());
    run["monster_status"] = toText(slain);

    const Value& dungeon = dungeonOf(request);
    const bool isBoss = placement["is_boss"].asBool();
    const int coins = dungeon["open_level"].asInt() * kCoinsPerKillAndLevel;
    request.player().grant(Currency::coin, isBoss ? coins * kBossWorthInKills : coins);
    if (!isBoss) return;
    // The boss's death alone clears the dungeon, whatever else still lives. From then on the
    // inProgress check turns further kills away until a reset or a new period.
    run["clear_status"] = cleared;
    payClearing(request, dungeon);
}

/// Ends the guide that leads into the scripted battle, which pays only once.
void finishTutorialDungeon(Request& request) {
    Player& player = request.player();
    Value& guides = player["playerGuide"];
    // The 2 written here marks the guide as done, so a repeated call hands out no second piece but
    // still gets the guides in reply.
    if (guides["guide_12_id"].asInt() == 0) {
        guides["guide_12_id"] = 2;
        player.grantEquipment(player.info()["gender"] == kMale ? kSquiresJerkin : kSquiresRing);
    }
    request.reply["playerGuideInfo"] = guides;
}

/// A weekday dungeon is paid for when it is won.
void payWeekdayDungeon(Player& player, const Value& grade) {
    require(player.level() >= grade["level"].asInt(), "This trial is not open to you yet.");
    player.charge(Currency::energy, grade["energy"].asInt());
    const Value& combinations = grade["reward"];
    // The reward is a list of combinations: one is drawn at random, and all goods in it are
    // granted.
    for (const Value& goods : combinations[randomInt(0, static_cast<int>(combinations.size()) - 1)])
        player.grantGoods(static_cast<GoodsKind>(goods["type"].asInt()), goods["id"].asInt(), goods["count"].asInt());
}

void kill(Request& request) {
    const int dungeonId = request.number("dungeonId");
    // Looked up by monster and dungeon together, so that a monster is matched with its own dungeon
    // before any of the branches below is taken.
    const Value& placement =
        master("mst_dungeon_monster_info").row({{"id", request.number("monsterId")}, {"dungeon_id", dungeonId}});
    if (dungeonId == kTutorialDungeon) return finishTutorialDungeon(request);
    const Value grade = weekdayDungeonGrade(dungeonId);
    // No grade means an ordinary dungeon, with a run to keep. In a weekday dungeon no run is
    // touched, and kills other than the boss have no effect.
    if (grade.isNull()) return recordKill(request, placement);
    if (placement["is_boss"].asBool()) payWeekdayDungeon(request.player(), grade);
}

const Area dungeons("dungeons", [](Area& area) {
    // Even this query goes through runOf, so it can create the record or renew a lapsed one.
    area.route("game/dungeon/getPlayerDungeonById",
               [](Request& request) { request.reply["playerDungeon"] = runOf(request); });
    area.route("game/dungeon/startDungeon", start);
    area.route("game/dungeon/resetDungeon", reset);
    area.route("game/dungeon/skillMonster", kill);
});

}  // namespace
}  // namespace server
