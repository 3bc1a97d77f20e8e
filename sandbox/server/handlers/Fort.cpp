// The fort: trips, advancing heroes, the castellan's star and the munition store.

#include "sandbox/server/handlers/SlotShops.h"

namespace server {
namespace {

// Sends parties of heroes on timed trips, and spends items, currency or medals on advancing
// heroes, on the castellan's star and in the munition store. A trip starts as offered; sendHero
// puts it under way, checkTrips turns it into succeeded or failed once its time is up, and
// getReward closes a successful one. The handlers for a single trip go through tripIn, which
// enforces this order. The numbers are stored in the records, and offered must stay 0, since a
// trip without a status reads as 0.
enum TripStatus { offered, underWay, succeeded, failed, rewarded };

constexpr const char* kTrips = "playerExplorationArray";
constexpr int kPartySize = 5;
constexpr int kCostsCoins = 2;

/// The trip that the request names, which must have that status.
Value& tripIn(Request& request, TripStatus status) {
    Value& trip = request.player().get(kTrips, "id", request.number("explorationId"));
    require(trip["status"].asInt() == status, "That is not possible for this trip now.");
    return trip;
}

const Value& taskOf(const Value& trip) {
    return master("mst_exploration").row(trip["exploration_id"].asInt());
}

void offer(Value& trip) {
    trip["status"] = offered;
    trip["formation"] = "[]";
}

/// Each task is offered once a day.
void offerTrips(Player& player) {
    if (player.isResident()) return;
    for (const Value& task : master("mst_exploration").rows()) {
        Value& trip = player.ensure(kTrips, "exploration_id", task["id"].asInt());
        const int status = trip["status"].asInt();
        // Trips under way or waiting for their reward carry over to the next day; failed and
        // rewarded ones are offered again.
        if (status != underWay && status != succeeded) offer(trip);
    }
}

/// The outcome is drawn at once: the chance of success is the share of the required power that the party has.
void sendHero(Request& request) {
    Player& player = request.player();
    Value& trip = tripIn(request, offered);
    const std::vector<int> party = request.numbers("formation");
    require(!party.empty() && std::ssize(party) <= kPartySize, "A party has one to five heroes.");
    // The castellan's is_castellan flag is tested for each hero, so one wrong member refuses the
    // whole party.
    for (const int heroId : party)
        require(player.hero(heroId)["is_castellan"].asInt() == 0, "The castellan must stay.");

    const Value& task = taskOf(trip);
    // With 200 required and 150 brought, the rolls 1 to 150 succeed, which is 75 percent. A party
    // at or above the requirement cannot fail.
    const bool succeeds = randomInt(1, task["require_power"].asInt()) <= request.number("battlePower");
    // The outcome waits in the notes, outside the trip record, so the reply below does not give it
    // away. A recalled trip leaves its entry behind, and the next sendHero overwrites it.
    player.notes()["tripOutcomes"][trip["id"].asString()] = succeeds ? succeeded : failed;
    trip["status"] = underWay;
    trip["formation"] = toText(party);
    trip["start_time"] = now();
    // task_time is in minutes, the clock in seconds: a task of 90 finishes 5400 seconds from now.
    trip["finish_time"] = now() + task["task_time"].asInt() * 60;
    request.reply["playerExploration"] = trip;
}

void checkTrips(Request& request) {
    Player& player = request.player();
    for (Value& trip : player[kTrips]) {
        // The status changes when the client asks, not by a timer. Until then a trip past its
        // finish_time still counts as under way, and getReward refuses it.
        if (trip["status"].asInt() == underWay && trip["finish_time"].asInt() <= now())
            trip["status"] = player.notes()["tripOutcomes"][trip["id"].asString()];
    }
    request.reply[kTrips] = player[kTrips];
}

void recall(Request& request) {
    Value& trip = tripIn(request, underWay);
    offer(trip);
    request.reply["playerExploration"] = trip;
}

void getReward(Request& request) {
    Value& trip = tripIn(request, succeeded);
    // Leaving the succeeded status is what makes a second claim fail in tripIn.
    trip["status"] = rewarded;
    request.reply["playerExploration"] = trip;
    for (const int slot : {1, 2}) {
        const auto column = [&](const char* name) {
            return taskOf(trip)[fmt::format("item_{}_{}", name, slot)].asInt();
        };
        // An id of 0 means that the slot holds no reward. For slot 1 the columns are item_id_1,
        // item_type_1 and item_count_1.
        if (column("id") > 0) request.player().grantGoods(GoodsKind{column("type")}, column("id"), column("count"));
    }
}

void requireLevel(const Value& hero, const Value& step) {
    require(hero["level"].asInt() >= step["level"].asInt(), "The hero's level is too low.");
}

void advanceHero(Request& request) {
    Player& player = request.player();
    Value& hero = player.hero(request.number("heroId"));
    // The row describes the step to be reached: add raises the hero's advance and returns the new
    // value, so a hero at 2 pays for step 3.
    const Value& step = master("mst_hero_advance")
                            .row({{"occupation", hero["occupation_id"].asInt()},
                                  {"star", hero["star"].asInt()},
                                  {"advance", add(hero["advance"], 1)}});
    requireLevel(hero, step);
    player.chargeItem(step["item_id"].asInt(), step["item_count"].asInt());
    // Some steps also cost contracts of the hero's own kind. The item is found through
    // mst_hero_sold_info, the row that a senior sale pays contracts from.
    if (const int contracts = step["contract_count"].asInt())
        player.chargeItem(master("mst_hero_sold_info").row(hero["monster_id"].asInt())["item_id"].asInt(), contracts);
    player.charge(step["currency_type"].asInt() == kCostsCoins ? Currency::coin : Currency::diamond,
                  step["currency_count"].asInt());
    request.reply["playerHero"] = hero;
}

void raiseStar(Request& request) {
    Player& player = request.player();
    Value& castellan = player.hero(player.info()["castellan_hero_id"].asInt());
    const int star = add(castellan["star"], 1);
    const Value& step = master("mst_hero_star").row(star);
    requireLevel(castellan, step);
    player.chargeItem(step["item_id"].asInt(), step["item_count"].asInt());
    if (const int level = castellan["occupation_level"].asInt()) {
        // Enhancement costs depend on the star, so the levels already bought are topped up to the
        // new star's price. If the sums for the castellan's level are 5000 at the old star and
        // 8000 at the new one, 3000 coins are due.
        const auto costAt = [level](int stars) {
            return master("mst_occupation_cost").row({{"level", level}, {"star", stars}})["cost_sum"].asInt();
        };
        player.charge(Currency::coin, costAt(star) - costAt(star - 1));
    }
    request.reply["playerHero"] = castellan;
}

void exchangeItem(Request& request) {
    constexpr int kMostAtOnce = 99;
    Player& player = request.player();
    const Value& goods = master("mst_munition_store").row(request.number("storeId"));
    const int count = request.number("count");
    // The lower bound matters as much as the upper: a count of 0 or less would make the price zero
    // or negative.
    require(count >= 1 && count <= kMostAtOnce, "That amount cannot be bought.");
    chargeMedals(player["playerTeamCompaign"]["medal"], goods["medal"].asInt() * count);
    player.grantGoods(GoodsKind{goods["item_type"].asInt()}, goods["item_id"].asInt(), count);
}

const Area fort("fort", [](Area& area) {
    area.seedPlayer(offerTrips);
    area.onNewDay(offerTrips);
    area.route("game/exploration/sendHero", sendHero);
    area.route("game/exploration/checkExploration", checkTrips);
    area.route("game/exploration/callback", recall);
    area.route("game/exploration/getReward", getReward);
    area.route("game/hero/heroAdvance", advanceHero);
    area.route("game/hero/upStar", raiseStar);
    area.route("game/teamcompaign/exchangeItem", exchangeItem);
});

}  // namespace
}  // namespace server
