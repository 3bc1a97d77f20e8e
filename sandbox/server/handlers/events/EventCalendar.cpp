// Which timed events run, and what they offer. None of them ever ends: their periods move along with the days.

#include "sandbox/server/handlers/events/EventCalendar.h"

namespace server::events {
namespace {

// Builds the parameters of the timed events and decides for whom each event runs. One map ties an
// event's key to the function that builds its parameters and to the level from which it shows. The
// start reply sends the definition of each event, and the areas that pay rewards fetch the same
// parameters again by key, so offer and payment cannot differ. Parameters are built anew at each
// call and not stored, which lets them change with the day. The small helpers at the end find an
// entry, grant its lines and guard against a second claim.
constexpr int kDaysRun = 2;
constexpr int kDaysLeft = 12;
/// Younger players see only the events that are meant for them.
constexpr int kSeasonedLevel = 10;
constexpr int kDaysPerWeek = 7;

using Lines = std::vector<Value>;

// Makes the line that grantLine() takes apart again; type, id and count must keep these names.
Value goods(GoodsKind kind, int id, int count) {
    return object({{"type", static_cast<int>(kind)}, {"id", id}, {"realId", id}, {"count", count}});
}

Value item(int id, int count) {
    return goods(GoodsKind::item, id, count);
}

Value gear(int id) {
    return goods(GoodsKind::equipment, id, 1);
}

Value rechargeGift() {
    return object({{"reward", arrayOf({gear(411), item(17, 50000), item(70, 2), item(51, 3)})}});
}

Value rechargeLadder() {
    Value tiers;
    for (const int diamonds : {60, 300, 680, 1280, 1980, 3280, 6480}) {
        // Ids count from 1 by position. Tier 3, for example, gives 30000 of item 17, 3 of item 2
        // and 3 of item 41, and, being odd, gear 304 in place of item 52.
        const int id = tiers.size() + 1;
        const Lines reward{item(17, 10000 * id), item(2, id), item(41, id), id % 2 ? gear(301 + id) : item(52, 1)};
        tiers.append(object({{"id", id}, {"count", diamonds}, {"reward", arrayOf(reward)}}));
    }
    return object({{"rechargeSet", tiers}});
}

/// Type 1 counts the diamonds recharged, and type 2 what is spent of diamonds (target 1) or coins (2).
Value cumulativeSteps() {
    Value steps;
    const auto step = [&](int type, int target, int count, const Lines& reward) {
        // The id comes from the position, so a step put in the middle renumbers all that follow.
        const int id = steps.size() + 1;
        steps.append(object({{"id", id},
                             {"sort", id},
                             {"type", type},
                             {"target", target},
                             {"count", count},
                             {"reward", arrayOf(reward)}}));
    };
    step(1, 1, 60, {item(5, 2), item(45, 10), item(44, 5)});
    step(1, 1, 1000, {item(70, 2), item(40, 10), item(60, 2), gear(308)});
    step(1, 1, 5000, {item(86, 1), item(52, 2), item(43, 5), gear(408)});
    step(2, 2, 100000, {item(18, 30), item(42, 10)});
    step(2, 1, 500, {item(81, 1), item(60, 2), item(3, 1)});
    step(2, 1, 3000, {item(110, 1), item(41, 5), item(101, 1)});
    return object({{"cumulateSet", steps}});
}

Value turntable() {
    const Lines prizes{item(18, 100), item(17, 20000), item(70, 1),  item(41, 2), gear(404),
                       item(2, 3),    item(51, 2),     item(44, 10), item(86, 1), item(43, 2)};
    return object({{"id", 1}, {"count", 60}, {"times", 10}, {"reward", arrayOf(prizes)}});
}

/// A recipe's "atype" is the row that offers it.
Value exchangeRecipes() {
    Value recipes;
    // Spreads the result over three fields and derives need_count from the costs, so the two
    // always agree.
    const auto recipe = [&](int row, const Value& result, int times, const Lines& costs) {
        recipes.append(object({{"id", recipes.size() + 1},
                               {"atype", row},
                               {"item_type", result["type"]},
                               {"item_id", result["id"]},
                               {"item_count", result["count"]},
                               {"need_count", static_cast<int>(costs.size())},
                               {"item_set", arrayOf(costs)},
                               {"exchange_count", times}}));
    };
    recipe(1, item(48, 2), 3, {item(45, 5), item(17, 2000)});
    recipe(1, item(2, 2), 3, {item(46, 5), item(17, 2000)});
    recipe(2, item(41, 3), 2, {item(40, 4), item(47, 3), item(18, 20)});
    recipe(2, item(43, 2), 2, {item(42, 8), item(48, 1), item(18, 20)});
    recipe(3, gear(408), 1, {item(45, 9), item(47, 6), item(48, 4), item(18, 90)});
    recipe(3, gear(404), 1, {item(45, 9), item(46, 6), item(43, 2), item(18, 90)});
    return object({{"dataset", recipes}});
}

Value investmentPlan() {
    Value levels;
    // Level 10 returns 300 and level 60 returns 1300; the six returns make 4800 for a cost of
    // 1000.
    for (int level = 10; level <= 60; level += 10)
        levels.append(object({{"level", level}, {"reward", 100 + 20 * level}}));
    return object({{"vipRequire", 2}, {"cost", 1000}, {"plan", levels}});
}

Value limitedSale() {
    const Lines bundle{item(52, 1), item(3, 2), item(41, 5), item(70, 3), item(60, 2), gear(405)};
    return object({{"idx", 1}, {"max_times", 2}, {"price", 680}, {"reward", arrayOf(bundle)}});
}

Value rankBands() {
    Value bands;
    for (const auto& [top, bottom] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 50}}) {
        // The share falls from 5 to 1 as bands are added, so rank 1 gets 1000 of item 18 and ranks
        // 11 to 50 get 200. size() must be read before the append.
        const int share = 5 - static_cast<int>(bands.size());
        const Lines reward{item(18, 200 * share), item(41, 2 * share),
                           top <= 3 ? gear(412 + top % 3) : item(51, share)};
        // The first three ranks get gear 413, 414 and 412, by the remainder of the rank.
        bands.append(object({{"topRank", top}, {"bottomRank", bottom}, {"reward", arrayOf(reward)}}));
    }
    return object({{"rankSet", bands}});
}

Value dungeonTasks() {
    Value tasks;
    // The VIP fields are the plain names with "v_" in front, except for the required level;
    // claimDungeonTask() builds their names that way.
    const auto task = [&](int dungeonId, const Value& reward, int vip, const Value& vipReward) {
        tasks.append(object({{"dungeonId", dungeonId},
                             {"item_type", reward["type"]},
                             {"real_id", reward["id"]},
                             {"count", reward["count"]},
                             {"v_require", vip},
                             {"v_item_type", vipReward["type"]},
                             {"v_real_id", vipReward["id"]},
                             {"v_count", vipReward["count"]}}));
    };
    task(13, item(70, 1), 2, gear(311));
    task(14, item(18, 50), 4, item(41, 3));
    task(1, item(40, 10), 6, item(52, 1));
    task(2, gear(305), 12, item(86, 1));
    return object({{"dungeonList", tasks}});
}

Value weekdayDungeons() {
    Value params;
    // So that there is always something to try, the event's days are today and two more.
    constexpr int kFirstDayOfEpoch = 4;
    // Half a day is added so that a local midnight which is not a UTC midnight still falls on the
    // right date, for zones up to eleven hours either way. The epoch began on a Thursday, hence 4
    // with Sunday as 0.
    const int today = (startOfToday() + kSecondsPerDay / 2) / kSecondsPerDay + kFirstDayOfEpoch;
    // On a Friday, 5, this gives 5, 0 and 2.
    for (const int ahead : {0, 2, 4}) params["effectWeek"].append((today + ahead) % kDaysPerWeek);
    for (int grade = 1; grade <= 4; ++grade) {
        // Here the reward is a list of lists, unlike in the other events, so it cannot be passed
        // to grantLines() as it is.
        const Value pool = arrayOf({arrayOf({item(2, grade), item(40, grade), item(44, 3 * grade)}),
                                    arrayOf({item(2, grade), item(42, grade), item(48, grade)}),
                                    arrayOf({item(2, grade), gear(100 * grade + 6)})});
        // The key is the grade as text, and weekdayDungeonGrade() looks it up in that form. Grade
        // 3 costs 20 energy and needs level 45.
        params["dungeonSet"][std::to_string(grade)] =
            object({{"grade", grade}, {"energy", 5 + 5 * grade}, {"level", 15 * grade}, {"reward", pool}});
    }
    return params;
}

// The result is the list itself and not an object around it, which claimDay() relies on. The VIP
// level rounds up half the day: 1, 1, 2, 2, 3, 3, 4.
Value sevenDays() {
    Value days;
    for (const int special : {50, 44, 85, 51, 41, 86, 52}) {
        const int day = days.size() + 1;
        days.append(object({{"id", day},
                            {"vip", (day + 1) / 2},
                            {"reward", arrayOf({item(17, 5000 * day), item(5, 2), item(1, 2 * day), item(special, 1)})},
                            {"vipReward", arrayOf({item(18, 20 * day), item(2, day)})}}));
    }
    return days;
}

// Holds a function and not a finished value, since the weekday dungeons depend on the date. Events
// with a level of 0 are open from the start.
struct Event {
    Value (*params)();
    int fromLevel = kSeasonedLevel;
};

// The map is sorted by key, and definitionOf() takes the event's id from its place in that order.
// A new key therefore shifts the ids of all keys that sort after it.
const std::map<std::string, Event> kEvents{
    {"activityInitial", {[] { return object({}); }, 0}},
    {"activityRecharge", {rechargeGift, 0}},
    {"sevenDayParams", {sevenDays, 0}},
    {"activityRechargeReward", {rechargeLadder}},
    {"activityRebate", {[] {
         return object({{"delayTime", 0}});
     }}},
    {"activityCumulate", {cumulativeSteps}},
    {"activityLuckyTable", {turntable}},
    {"activityExchange", {exchangeRecipes}},
    {"activityPlan", {investmentPlan}},
    {"activitySale", {limitedSale}},
    {"activityRankBattlePower", {rankBands}},
    {"activityRankCompaign", {rankBands}},
    {"activityDungeon", {dungeonTasks}},
    {"activityDungeon2", {weekdayDungeons}},
};

void sendDefinitions(Request& request) {
    // Each key is sent, with null for an event that does not run for the player.
    for (const auto& [key, event] : kEvents) request.reply[key] = definitionOf(request.player(), key);
}

const Area calendar("event calendar", [](Area& area) {
    area.onStart(sendDefinitions);
    // Once set, this list alone decides what runs, whatever the player's level or day.
    area.setting("events", [](Player& player, const std::string& keys) { player.notes()["onlyEvents"] = keys; });
});

}  // namespace

Value paramsOf(const std::string& key) {
    // An unknown key throws here, so keys must match the map exactly.
    return kEvents.at(key).params();
}

bool isRunning(Player& player, const std::string& key) {
    if (player.notes().isMember("onlyEvents")) {
        // The commas on both sides make whole keys match: "activityDungeon" is not found in
        // ",activityDungeon2,". A space after a comma in the setting would prevent the match.
        return fmt::format(",{},", player.notes()["onlyEvents"].asString()).find("," + key + ",") != std::string::npos;
    }
    // Depends on the player's count of days and not on level: it runs from day 1 to day 7.
    if (key == "sevenDayParams") return player.info()["sign_up"].asInt() <= kDaysPerWeek;
    return player.level() >= kEvents.at(key).fromLevel;
}

Value running(Request& request, const std::string& key) {
    require(isRunning(request.player(), key), "This event is over.");
    return paramsOf(key);
}

Value definitionOf(Player& player, const std::string& key) {
    if (!isRunning(player, key)) return {};
    // The period is 14 whole days: two before today, today, and eleven after it, up to the last
    // second.
    return object({{"id", static_cast<int>(std::distance(kEvents.begin(), kEvents.find(key))) + 1},
                   {"params", toText(paramsOf(key))},
                   {"start_time", startOfToday() - kDaysRun * kSecondsPerDay},
                   {"end_time", startOfToday() + kDaysLeft * kSecondsPerDay - 1}});
}

Value entryOf(const Value& list, const std::string& key, int value) {
    const Value* entry = findIn(list, key, value);
    require(entry != nullptr, "There is no such reward.");
    // Gives a copy, because callers pass lists out of temporary parameters that are gone after the
    // call.
    return *entry;
}

void grantLine(Player& player, const Value& line) {
    player.grantGoods(static_cast<GoodsKind>(line["type"].asInt()), line["id"].asInt(), line["count"].asInt());
}

void grantLines(Player& player, const Value& lines) {
    for (const Value& line : lines) grantLine(player, line);
}

void markClaimed(Value& status) {
    // A status that was never set counts as 0, so the first claim makes it 1.
    require(add(status, 1) == 1, "You have claimed this already.");
}

}  // namespace server::events
