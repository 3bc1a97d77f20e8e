// Missions: their results, sweeps and star chests.

#include "sandbox/server/Handler.h"

namespace server {
namespace {

constexpr int kEnergyCost = 5;
constexpr int kSweepRuns = 5;
constexpr int kMaxStars = 3;
// Only missions of this type count towards a star chest.
constexpr int kRated = 0;
constexpr int kMissionDailyTask = 6;
constexpr std::array kMissionMainTasks = {1, 4, 5, 6};
/// The veteran has three stars in the missions up to this one, and two in the next.
constexpr int kVeteranMissions = 7;

// A mission without a result gives 0, which `complete` never records, so 0 can only mean that no
// stars were earned.
int starsOf(Player& player, int missionId) {
    const Value* result = player.find("playerMissionArray", "mission_id", missionId);
    return result ? (*result)["star"].asInt() : 0;
}

/// Keeps the best result.
Value& recordStars(Player& player, int missionId, int stars) {
    Value& result = player.ensure("playerMissionArray", "mission_id", missionId);
    // A missing star reads as 0, so a first result is always kept, and a 1 after a 3 leaves the 3.
    // The main tasks below are told of the mission even when the stars do not improve.
    result["star"] = std::max(result["star"].asInt(), stars);
    for (const int taskType : kMissionMainTasks) player.reachMainTask(taskType, missionId);
    return result;
}

/// Charges and pays so many runs. Each gives all the items of the pool, and all of them together one of its pieces.
void payRuns(Request& request, const Value& mission, int runs) {
    Player& player = request.player();
    // Cost and pay grow with the runs: a sweep of five costs 25 energy and brings five times the
    // coins and experience of one mission.
    player.charge(Currency::energy, kEnergyCost * runs);
    player.grant(Currency::coin, mission["reward_coin"].asInt() * runs);
    player.grantExp(mission["reward_castellan_exp"].asInt() * runs);
    player.advanceDailyTasks(kMissionDailyTask, runs);

    Value& heroes = request.reply["playerHeroArray"];
    // The castellan is listed in the reply but gets none of "reward_exp", which goes to the heroes
    // of the formation.
    heroes.append(player.hero(player.info()["castellan_hero_id"].asInt()));
    for (const int heroId : player.formation()) {
        player.grantHeroExp(player.hero(heroId), mission["reward_exp"].asInt() * runs);
        // Appended after the grant, so that the reply shows the hero with its new experience.
        heroes.append(player.hero(heroId));
    }

    for (Value drop : parse(mission["reward_pool"].asString())) {
        const auto kind = static_cast<GoodsKind>(drop["type"].asInt());
        // Changing the parsed drop also changes what the reply lists. An item with a count of 2 is
        // granted and logged as 10 after five runs, while any other kind keeps its count however
        // many runs there were.
        if (kind == GoodsKind::item) drop["count"] = drop["count"].asInt() * runs;
        player.grantGoods(kind, drop["id"].asInt(), drop["count"].asInt());
        request.reply["rewardLogArray"].append(drop);
    }
}

void complete(Request& request) {
    const Value& mission = master("mst_mission_info").row(request.number("missionId"));
    const int stars = request.number("star");
    // Checked before `payRuns`, so a refused result costs no energy and pays nothing. Zero stars
    // are refused too.
    require(stars >= 1 && stars <= kMaxStars, "That is no result of a mission.");
    payRuns(request, mission, 1);
    request.reply["playerMission"] = recordStars(request.player(), mission["id"].asInt(), stars);
}

// A sweep pays for five runs but records no stars, since the mission must already have all three.
void sweep(Request& request) {
    Player& player = request.player();
    const Value& mission = master("mst_mission_info").row(request.number("missionId"));
    require(starsOf(player, mission["id"].asInt()) == kMaxStars, "Only a mission with three stars can be swept.");

    // The rest is read from the player's present VIP level, so a change of level also changes a
    // wait that is already running.
    const int restMinutes = master("mst_vip_info").row(player.info()["vip_level"].asInt())["sweep_time"].asInt();
    Value& lastSweep = player["playerRecord"]["sweep_cd_time"];
    // The table gives minutes and the clock seconds: with a "sweep_time" of 10, a sweep at 1000
    // allows the next from 1600. A player who never swept has 0 here and passes.
    require(now() >= lastSweep.asInt64() + restMinutes * 60, "Your troops are still resting.");
    lastSweep = now();
    payRuns(request, mission, kSweepRuns);
    request.reply["result"] = 1;
}

// This entry is what marks a chest as opened: `getChest` looks for its "chest_id" and refuses a
// second opening.
Value& noteOpened(Player& player, const Value& chest) {
    return player["playerMissionChestArray"].append(player.newRecord(
        object({{"chest_id", chest["id"]}, {"top_mission_id", chest["top_mission_id"]}, {"grade", chest["grade"]}})));
}

void getChest(Request& request) {
    Player& player = request.player();
    const int chapter = request.number("topMissionId");
    const int grade = request.number("grade");
    const Value& chest = master("mst_mission_chest_info").row({{"top_mission_id", chapter}, {"grade", grade}});
    // Every rated mission of this chapter and grade needs its three stars; a single one with two,
    // or with no result at all, keeps the chest shut.
    for (const Value& mission :
         master("mst_mission_info").where({{"top_mission_id", chapter}, {"grade", grade}, {"type", kRated}})) {
        require(starsOf(player, mission["id"].asInt()) == kMaxStars, "The chest opens once you have every star.");
    }
    require(!player.find("playerMissionChestArray", "chest_id", chest["id"].asInt()), "This chest is empty.");

    // Noted only after both checks have passed. The rewards are all granted as items, whatever
    // else their entries may say.
    request.reply["playerMissionChest"] = noteOpened(player, chest);
    for (const Value& reward : parse(chest["reward"].asString())) {
        player.grantGoods(GoodsKind::item, reward["id"].asInt(), reward["count"].asInt());
    }
}

/// `server set missions=N`: three stars in every mission up to that id, and no other results.
void setMissions(Player& player, int lastId) {
    // `recordStars` never lowers a result, so going from 7 missions back to 3 works only from an
    // empty list.
    player["playerMissionArray"] = Value(Json::arrayValue);
    for (const Value& mission : master("mst_mission_info").rows()) {
        if (mission["id"].asInt() <= lastId) recordStars(player, mission["id"].asInt(), kMaxStars);
    }
}

void seed(Player& player) {
    if (!player.isVeteran()) return;
    // This must come first, because it empties the list that the later calls add to.
    setMissions(player, kVeteranMissions);
    recordStars(player, kVeteranMissions + 1, 2);
    // A chest left shut would put its hint over the town and its panels.
    noteOpened(player, master("mst_mission_chest_info").row({{"top_mission_id", 1}, {"grade", 1}}));
    // These open the first chapter's hardest grade, which is a fair fight for the veteran's heroes.
    for (const int grade : {2, 3}) {
        // Unlike the check in `getChest`, this takes missions of every type, not just the rated
        // ones.
        for (const Value& mission : master("mst_mission_info").where({{"top_mission_id", 1}, {"grade", grade}})) {
            recordStars(player, mission["id"].asInt(), 2);
        }
    }
}

const Area missions("missions", [](Area& area) {
    area.route("game/mission/complete", complete);
    area.route("game/mission/sweep", sweep);
    area.route("game/mission/getChest", getChest);
    area.seedPlayer(seed);
    area.setting("chests", [](Player& player, const std::string& count) {
        // Keeps the first so many entries, so 0 lets every chest be opened again. A number above
        // the present size pads the list with null entries, which name no chest.
        player["playerMissionChestArray"].resize(toInt(count));
    });
    area.setting("missions", [](Player& player, const std::string& value) { setMissions(player, toInt(value)); });
});

}  // namespace
}  // namespace server
