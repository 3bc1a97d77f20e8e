// The events with a panel of their own: the plan, the sale, the mount gift, the rankings, the two dungeon events and
// the seven days.

#include "sandbox/server/handlers/events/Events.h"

#include "sandbox/server/handlers/events/EventCalendar.h"
#include "sandbox/server/handlers/modes/Ladders.h"
#include "sandbox/server/handlers/social/Mail.h"

namespace server {
namespace {

using namespace events;

// Serves the panels of the single events: each handler takes the offer from the event calendar,
// checks the player against it and pays. What the player has bought, cleared or claimed is kept in
// one record or array per event. For the dungeon tasks the mere presence of a record means that
// the dungeon was cleared; it is made when a dungeon is won, by seeding or by a setting, and a
// claim then marks it. The count of days that drives the seven days is started at 1 by seeding and
// raised with each new day.
constexpr int kGiftMount = 128;
constexpr int kFirstWeekdayDungeon = 16;
constexpr int kVeteranAgeInDays = 90;
constexpr int kPodiumPlaces = 3;

void requireVip(Player& player, const Value& level) {
    require(player.info()["vip_level"].asInt() >= level.asInt(), "Your VIP level is too low.");
}

void buyPlan(Request& request) {
    Player& player = request.player();
    const Value offer = running(request, "activityPlan");
    require(player["playerActivityPlan"].isNull(), "You have invested already.");
    requireVip(player, offer["vipRequire"]);
    player.charge(Currency::diamond, offer["cost"].asInt());
    // The plan is stored with the player as text, and claims read this copy. They do not ask
    // whether the event still runs, so a plan once bought goes on paying.
    player["playerActivityPlan"] = player.newRecord(object({{"status", 0}, {"plan", toText(offer["plan"])}}));
}

void claimPlanLevel(Request& request) {
    Player& player = request.player();
    Value& plan = player["playerActivityPlan"];
    Value levels = parse(plan["plan"].asString());
    Value* level = findIn(levels, "level", request.number("level"));
    // The level must be in the plan and reached by the player. The pointer is tested first, as it
    // is null for a level that the plan lacks.
    require(level && player.level() >= request.number("level"), "That return is not due.");
    markClaimed((*level)["status"]);
    player.grant(Currency::diamond, (*level)["reward"].asInt());
    // The mark was set in the parsed copy; without writing it back the same level could be claimed
    // again.
    plan["plan"] = toText(levels);
    plan["status"] = findIn(levels, "status", 0) ? 0 : 1;
}

void buySale(Request& request) {
    Player& player = request.player();
    const Value sale = running(request, "activitySale");
    // The number of the purchase now asked for, 1 if there was none before.
    const int times = player["playerActivitySale"].get("times", 0).asInt() + 1;
    // The client has to name the same number. After one purchase only 2 is accepted, so a repeated
    // request for the first is answered with overTimes and not sold again.
    if (times > sale["max_times"].asInt() || times != request.number("times")) {
        request.reply["overTimes"] = 1;
    } else if (player.balance(Currency::diamond) < sale["price"].asInt()) {
        request.reply["overMoney"] = 1;
    } else {
        player.charge(Currency::diamond, sale["price"].asInt());
        player["playerActivitySale"] = player.newRecord(object({{"sale_id", sale["idx"]}, {"times", times}}));
        sendMail(player, "Your bundle", "Thank you for shopping at the limited sale.",
                 {sale["reward"].begin(), sale["reward"].end()});
    }
}

void claimMount(Request& request) {
    Player& player = request.player();
    // Called only to refuse when the event does not run; the parameters are not needed.
    running(request, "activityInitial");
    // The account must have been made before today began, so a newcomer waits until the next day.
    require(player.info()["create_time"].asInt() < startOfToday(), "Your mount arrives tomorrow.");
    markClaimed(player["playerActivityInitial"]["status"]);
    player.grantItem(kGiftMount, 1);
}

int battlePowerOf(Player& player) {
    return describeOpponent(player)["battle_power"].asInt();
}

void getRankInfo(Request& request) {
    // A copy of the list, so that sorting does not disturb the order elsewhere. Equal powers keep
    // the order of players(). The sort works out battle power anew for each comparison.
    std::vector<Player*> ranking = players();
    std::ranges::stable_sort(ranking, std::greater(), [](Player* player) { return battlePowerOf(*player); });
    request.reply["battlePowerRank"] =
        static_cast<int>(std::ranges::find(ranking, &request.player()) - ranking.begin()) + 1;
    request.reply["compaignRank"] = arenaRankOf(request.player());
    for (int rank = 1; rank <= kPodiumPlaces; ++rank) {
        // at() throws if there are fewer than three players.
        Player& player = *ranking.at(rank - 1);
        request.reply["topRankPlayerInfoArray"][std::to_string(rank)] = player.info();
        request.reply["topRankPlayerBattlePowerArray"][std::to_string(rank)] = battlePowerOf(player);
    }
}

Value& clearedRecord(Player& player, int dungeonId) {
    return player.ensure("playerActivityDungeonArray", "dungeon_id", dungeonId);
}

void getDungeonTasks(Request& request) {
    const Value params = running(request, "activityDungeon");
    for (const Value& task : params["dungeonList"]) {
        // Counts every player who has the record, the caller included.
        const auto cleared = std::ranges::count_if(players(), [&](Player* player) {
            return player->find("playerActivityDungeonArray", "dungeon_id", task["dungeonId"].asInt()) != nullptr;
        });
        request.reply["activityDungeonDetailInfo"].append(
            object({{"dungeonId", task["dungeonId"]}, {"playerSum", static_cast<int>(cleared)}}));
    }
    request.reply["playerActivityDungeonArray"] = request.player()["playerActivityDungeonArray"];
}

void claimDungeonTask(Request& request) {
    Player& player = request.player();
    const int dungeonId = request.number("dungeonId");
    const Value task = entryOf(running(request, "activityDungeon")["dungeonList"], "dungeonId", dungeonId);
    // Here type 2 asks for the VIP part, whereas in claimDay() it is type 1.
    const bool forVip = request.number("type") == 2;
    if (forVip) requireVip(player, task["v_require"]);
    Value& record = player.get("playerActivityDungeonArray", "dungeon_id", dungeonId);
    // Each part has its own status, so both can be claimed, once each and in any order.
    markClaimed(record[forVip ? "item_2_status" : "item_1_status"]);
    request.reply["playerActivityDungeon"] = record;

    const auto field = [&](const std::string& name) { return task[forVip ? "v_" + name : name].asInt(); };
    if (static_cast<GoodsKind>(field("item_type")) == GoodsKind::item) {
        request.reply["playerItem"] = player.grantItem(field("real_id"), field("count"));
    } else {
        // The count is not used for equipment; the gear among these tasks has a count of 1.
        player.grantEquipment(field("real_id"));
    }
}

void claimDay(Request& request) {
    Player& player = request.player();
    const int today = player.info()["sign_up"].asInt();
    // A missed day cannot be claimed later. From day 8 on the event no longer runs by its count of
    // days, and if a setting keeps it open, there is no entry for that day.
    require(request.number("signDay") == today, "Only today's reward can be claimed.");
    const Value day = entryOf(running(request, "sevenDayParams"), "id", today);
    const bool forVip = request.number("type") == 1;
    if (forVip) requireVip(player, day["vip"]);
    markClaimed(player.ensure("sevenDayRecordArray", "sign_day", today)[forVip ? "vip_status" : "status"]);
    grantLines(player, day[forVip ? "vipReward" : "reward"]);
}

void seed(Player& player) {
    player.info()["sign_up"] = 1;
    // A newcomer's account is made now, which holds back the gift mount until tomorrow; others
    // appear to be 90 days old.
    player.info()["create_time"] = now() - (player.isNewcomer() ? 0 : kVeteranAgeInDays * kSecondsPerDay);
    if (!player.isResident()) return;
    const Value params = paramsOf("activityDungeon");
    for (const Value& task : params["dungeonList"]) {
        const int dungeonId = task["dungeonId"].asInt();
        // Leaves out some residents by their id, so that the totals differ between dungeons yet
        // come out the same each time. The divisor is 3 for dungeons 13 and 1, and 4 for 14 and 2.
        // Resident 5 lacks 13, as 18 divides by 3, but has 14, as 19 does not divide by 4.
        if ((player.id() + dungeonId) % (dungeonId % 4 + 2) != 0) clearedRecord(player, dungeonId);
    }
}

const Area timedEvents("events", [](Area& area) {
    area.seedPlayer(seed);
    area.onNewDay([](Player& player) { add(player.info()["sign_up"], 1); });
    area.route("game/activity/startActivityPlan", buyPlan);
    area.route("game/activity/receiveActivityPlan", claimPlanLevel);
    area.route("game/activity/getSaleReward", buySale);
    area.route("game/activity/getInitialMounts", claimMount);
    area.route("game/activity/getRankInfo", getRankInfo);
    area.route("game/activity/getActivityDungeonDetailInfo", getDungeonTasks);
    area.route("game/activity/getActivityDungeonReward", claimDungeonTask);
    area.route("game/activity/signRecord", claimDay);
    // Marks one dungeon as cleared without a fight, so that its reward can be claimed.
    area.setting("bounty", [](Player& player, const std::string& id) { clearedRecord(player, toInt(id)); });
});

}  // namespace

void noteDungeonCleared(Request& request, int dungeonId) {
    const Value params = paramsOf("activityDungeon");
    // Most dungeons are not part of the event, so this returns quietly and does not refuse.
    if (!isRunning(request.player(), "activityDungeon") || !findIn(params["dungeonList"], "dungeonId", dungeonId))
        return;
    request.reply["playerActivityDungeon"] = clearedRecord(request.player(), dungeonId);
}

Value weekdayDungeonGrade(int dungeonId) {
    // Dungeon 16 is grade 1 and 19 is grade 4; any other number gives null. Whether the event runs
    // is not asked here.
    return paramsOf("activityDungeon2")["dungeonSet"][std::to_string(dungeonId - kFirstWeekdayDungeon + 1)];
}

}  // namespace server
