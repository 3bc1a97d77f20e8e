// The events that follow the player's purse: the gift, the ladder, the rebate, the cumulative steps, the turntable
// and the exchange.

#include "sandbox/server/handlers/events/EventCalendar.h"
#include "sandbox/server/handlers/events/Events.h"

namespace server {
namespace {

using namespace events;

// Paid diamonds enter through countRecharge, which raises a running total and, for the events that
// run, a tier count, a spin count and a rebate. The claim handlers draw on those counts: they
// check them with require, record the claim, then grant the reward. The cumulative steps work the
// other way, for updateSteps recomputes them from the player's totals whenever sendProgress
// answers. The exchange stands apart, trading items for goods under recipes that rotate with each
// refresh. Counts and claims share the player's records, so a new record field must agree between
// seed, countRecharge and the claims.
constexpr int kDiamondItem = 18;
constexpr int kDiamondsPerRebate = 10;
constexpr int kExchangeRows = 3;
constexpr int kFreeRefreshes = 5;
// The values are stored in the step records, so their order must not change. kOpen is 0, which is
// also how a status that was not yet set reads.
enum StepStatus { kOpen, kReached, kClaimed };

void claimGift(Request& request) {
    Player& player = request.player();
    const Value gift = running(request, "activityRecharge");
    // The running total decides, so one payment of any size above zero opens the gift.
    require(player.notes()["recharged"].asInt() > 0, "This gift comes with your first recharge.");
    markClaimed(player["playerActivityRecharge"]["status"]);
    grantLines(player, gift["reward"]);
}

/// What is left over counts towards the next tier.
void claimTier(Request& request) {
    Player& player = request.player();
    const Value tiers = running(request, "activityRechargeReward")["rechargeSet"];
    Value& place = player["playerRechargeReward"];
    const Value tier = entryOf(tiers, "id", place["reward_id"].asInt());
    require(place["count"].asInt() >= tier["count"].asInt(), "Recharge a little more first.");
    markClaimed(place["status"]);
    grantLines(player, tier["reward"]);
    // Tier ids must be consecutive, since the next tier is looked up as id + 1. After the last
    // tier the record stays as it is, with its status still marked as claimed.
    if (!findIn(tiers, "id", tier["id"].asInt() + 1)) return;
    add(place["reward_id"], 1);
    // With 130 counted and a tier of 100, the next tier starts at 30. The status returns to 0 so
    // that the next tier can be claimed in its turn.
    add(place["count"], -tier["count"].asInt());
    place["status"] = 0;
}

// Returns a copy, or a null value when there is no rebate. The copy lets claimRebate clear the
// array after reading it, and the null reads as a count of 0 in sendProgress.
Value pendingRebate(Player& player) {
    const Value* rebate = player.find("playerActivityRebateArray", "item_id", kDiamondItem);
    return rebate ? *rebate : Value();
}

void claimRebate(Request& request) {
    Player& player = request.player();
    const Value rebate = pendingRebate(player);
    require(!rebate.isNull(), "No rebate is waiting.");
    player.grant(Currency::diamond, rebate["item_count"].asInt());
    player["playerActivityRebateArray"].clear();
}

// Progress is set from the totals and not added to, so repeated calls do no harm.
void updateSteps(Player& player) {
    if (!isRunning(player, "activityCumulate")) return;
    const Value params = paramsOf("activityCumulate");
    for (const Value& step : params["cumulateSet"]) {
        // A step of type 1 follows the recharged total; any other type follows spending, in
        // diamonds when the target is 1 and in coins otherwise.
        const int spent = player.spent(step["target"] == 1 ? Currency::diamond : Currency::coin);
        const int progress = step["type"] == 1 ? player.notes()["recharged"].asInt() : spent;
        Value& record = player.ensure("playerActivityCumulateArray", "cumulate_id", step["id"].asInt());
        record["progress"] = progress;
        // Only an open step may become reached. A claimed step still has progress above its count,
        // and without this test it would become claimable again.
        if (record["status"].asInt() == kOpen && progress >= step["count"].asInt()) record["status"] = kReached;
    }
}

void claimStep(Request& request) {
    Player& player = request.player();
    const Value step = entryOf(running(request, "activityCumulate")["cumulateSet"], "id", request.number("cumulateId"));
    Value& record = player.get("playerActivityCumulateArray", "cumulate_id", step["id"].asInt());
    // The status is the one updateSteps last wrote; the progress is not recomputed here.
    require(record["status"].asInt() == kReached, "This reward cannot be claimed now.");
    record["status"] = kClaimed;
    request.reply["playerActivityCumulate"] = record;
    grantLines(player, step["reward"]);
}

void sendProgress(Request& request) {
    Player& player = request.player();
    // The steps must be updated before the loop below copies their records to the reply.
    updateSteps(player);
    const Value rebate = pendingRebate(player);
    request.reply["activityRebateCount"] = rebate["item_count"].asInt();
    request.reply["playerActivityRebate"] = rebate;
    request.reply["activityCumulate"] = definitionOf(player, "activityCumulate");
    for (const char* key : {"playerActivityCumulateArray", "playerRechargeReward", "playerLuckyTable"}) {
        request.reply[key] = player[key];
    }
}

void spin(Request& request) {
    Player& player = request.player();
    const Value table = running(request, "activityLuckyTable");
    Value& record = player["playerLuckyTable"];
    // Spins earned follow from all the diamonds counted, not from what is left: 350 diamonds at
    // 100 a spin earn 3, unless "times" sets a lower cap.
    const int earned = std::min(record["item_count"].asInt() / table["count"].asInt(), table["times"].asInt());
    // add returns the new value, so with 3 spins earned the third passes and the fourth is
    // refused.
    require(add(record["times"], 1) <= earned, "You have no spin left.");
    const int slot = randomInt(0, table["reward"].size() - 1);
    grantLine(player, table["reward"][slot]);
    // The slot counts from 0, the idx in the reply from 1.
    request.reply["idx"] = slot + 1;
}

Value& exchangeRow(Request& request) {
    return request.player().get("playerActivityExchangeArray", "exchange_type", request.number("exchangeType"));
}

/// The recipes of a row take turns.
void offerNextRecipe(Value& row) {
    const Value params = paramsOf("activityExchange");
    std::vector<int> ids;
    for (const Value& recipe : params["dataset"]) {
        if (recipe["atype"] == row["exchange_type"]) ids.push_back(recipe["id"].asInt());
    }
    // Each row type needs at least one recipe, as the modulo divides by their number. With ids 4,
    // 5 and 6, a fourth refresh gives 4 % 3 = 1 and offers recipe 5.
    row["exchange_id"] = ids.at(row["refresh_times"].asInt() % ids.size());
}

void exchange(Request& request) {
    Player& player = request.player();
    Value& row = exchangeRow(request);
    const Value recipe = entryOf(running(request, "activityExchange")["dataset"], "id", row["exchange_id"].asInt());
    require(add(row["exchange_times"], 1) <= recipe["exchange_count"].asInt(), "This offer is used up.");
    request.reply["playerActivityExchange"] = row;
    for (const Value& cost : recipe["item_set"]) player.chargeItem(cost["id"].asInt(), cost["count"].asInt());
    player.grantGoods(static_cast<GoodsKind>(recipe["item_type"].asInt()), recipe["item_id"].asInt(),
                      recipe["item_count"].asInt());
}

void refreshExchange(Request& request) {
    running(request, "activityExchange");
    Value& row = exchangeRow(request);
    // The first five refreshes give zero or less, which the clamp turns into a price of 0. The
    // sixth costs 5 diamonds, the seventh 10, and from the fifteenth on the price stays at 50.
    const int paidRefreshes = add(row["refresh_times"], 1) - kFreeRefreshes;
    request.player().charge(Currency::diamond, std::clamp(5 * paidRefreshes, 0, 50));
    offerNextRecipe(row);
    request.reply["playerActivityExchange"] = row;
}

void seed(Player& player) {
    if (player.isResident()) return;
    // Tiers are looked up by reward_id, so the record has to start at the first tier and not at 0.
    player["playerRechargeReward"] = player.newRecord(object({{"reward_id", 1}}));
    player["playerLuckyTable"] = player.newRecord();
    for (int type = 1; type <= kExchangeRows; ++type) {
        offerNextRecipe(player.ensure("playerActivityExchangeArray", "exchange_type", type));
    }
}

// The total grows whatever is running, but the other counts grow only while their event runs; a
// payment made outside an event is not credited to it later.
void countRecharge(Player& player, int diamonds) {
    add(player.notes()["recharged"], diamonds);
    if (isRunning(player, "activityRechargeReward")) add(player["playerRechargeReward"]["count"], diamonds);
    if (isRunning(player, "activityLuckyTable")) add(player["playerLuckyTable"]["item_count"], diamonds);
    // A payment too small for a whole rebate must not create a record, because pendingRebate takes
    // the mere presence of one as a rebate waiting.
    if (isRunning(player, "activityRebate") && diamonds >= kDiamondsPerRebate) {
        Value& rebate = player.ensure("playerActivityRebateArray", "item_id", kDiamondItem);
        // Each payment is rounded down by itself: two payments of 15 add 1 each, so 2 in all and
        // not 3.
        add(rebate["item_count"], diamonds / kDiamondsPerRebate);
    }
}

const Area rechargeEvents("recharge events", [](Area& area) {
    area.seedPlayer(seed);
    area.onStart(sendProgress);
    area.route("game/activity/getActivityRechargeReward", claimGift);
    area.route("game/activity/getActivityCumulateInfo", sendProgress);
    area.route("game/activity/getActivityChargeReward", claimTier);
    area.route("game/activity/getActivityRebateReward", claimRebate);
    area.route("game/activity/getActivityCumulateReward", claimStep);
    area.route("game/activity/getLuckyTableReward", spin);
    area.route("game/activity/exchange", exchange);
    area.route("game/activity/refreshExchangeTimes", refreshExchange);
    area.setting("recharged", [](Player& player, const std::string& count) { countRecharge(player, toInt(count)); });
});

}  // namespace

void advanceRechargeEvents(Request& request, int diamonds) {
    // Counting comes first, because the steps sent next are computed from the total it raises.
    countRecharge(request.player(), diamonds);
    sendProgress(request);
}

}  // namespace server
