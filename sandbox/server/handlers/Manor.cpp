// The castle and the gold mine. The game checks what an upgrade of the castle asks for.

#include "sandbox/server/Handler.h"

namespace server {
namespace {

// Tax and mining both keep their state in the player's "playerManorBuild" record, which manorOf
// returns. Tax costs tokens and pays coins by castle level times a lucky rate. A mining run goes
// through recruitMiner, optional rolls of refreshMiner, employMiner, and then gain or
// immediateGain, which both end in endRun. setCrew writes the crew together with its output and
// duration, so that the three agree. beginDay clears the daily counters.
constexpr std::array kTaxByLevel{3000, 5000, 7500, 12500};
constexpr int kTaxTokenItem = 69;
constexpr int kTaxDailyTask = 3;
constexpr int kMineDailyTask = 4;

// A crew is five miner ids from 1 to kBestMiner, and the same id may occur more than once.
constexpr int kCrewSize = 5;
constexpr int kBestMiner = 4;
constexpr int kRunsPerDay = 3;
constexpr int kRunSeconds = 2 * kSecondsPerHour;
constexpr std::array kRerollPrices{100, 250, 500};
constexpr int kFinishPrice = 50;

Value& manorOf(Player& player) {
    return player["playerManorBuild"];
}

// The chances are 1% for ten, 4% for five, 15% for two and 80% for one, which makes 1.4 on
// average.
int luckyRate() {
    const int roll = randomInt(1, 100);
    if (roll <= 1) return 10;
    if (roll <= 5) return 5;
    return roll <= 20 ? 2 : 1;
}

void getTax(Request& request) {
    Player& player = request.player();
    Value& castle = manorOf(player);
    const int made = castle["tax_times"].asInt();
    const int limit = master("mst_vip_info").row(player.info()["vip_level"].asInt())["tax_token_limit"].asInt();
    // A limit of 0 in the VIP table means that there is no limit.
    require(limit == 0 || made < limit, "No more tax can be collected today.");

    // The price rises by one token every five collections: with 0 to 5 made it is 1, with 6 to 10
    // it is 2, and from 21 on it stays at 5.
    request.reply["playerItem"] = player.chargeItem(kTaxTokenItem, std::clamp((made + 4) / 5, 1, 5));
    const int rate = luckyRate();
    request.reply["rate"] = rate;
    // Castle levels count from 1 and the array from 0, so level 1 pays 3000 times the rate.
    player.grant(Currency::coin, rate * kTaxByLevel.at(castle["castle_level"].asInt() - 1));
    castle["tax_times"] = made + 1;
    castle["tax_update_time"] = now();
    player.advanceDailyTasks(kTaxDailyTask);
}

void buildCastle(Request& request) {
    // add gives back the raised level, so a castle at level 3 may still reach 4, the last one that
    // has a tax amount.
    require(add(manorOf(request.player())["castle_level"], 1) <= std::ssize(kTaxByLevel), "The castle is complete.");
}

// A team matches if the crew holds at least the asked count of each of its miners, so crew
// 2,2,2,4,4 satisfies "three of 2 and two of 4". The first match in table order wins, and null
// means that the crew forms no team.
const Value* teamOf(const std::vector<int>& crew) {
    const auto isInCrew = [&crew](const Value& miners) {
        return std::ranges::count(crew, miners["id"].asInt()) >= miners["count"].asInt();
    };
    for (const Value& team : master("mst_miner_team_info").rows()) {
        const Value component = parse(team["component"].asString());
        if (std::all_of(component.begin(), component.end(), isInCrew)) return &team;
    }
    return nullptr;
}

// Sums the miners' effects into coins per hour and then applies the team's bonuses. An empty crew
// clears the mine: "gold_miner" becomes an empty list and the output 0.
void setCrew(Value& mine, const std::vector<int>& crew) {
    constexpr int kOutputBonus = 1;
    int output = 0;
    int seconds = kRunSeconds;
    for (const int miner : crew) output += master("mst_miner_info").row(miner)["effect"].asInt();
    if (const Value* team = teamOf(crew)) {
        for (const Value& bonus : parse((*team)["effect"].asString())) {
            const int hundredths = bonus["count"].asInt();
            if (bonus["type"].asInt() == kOutputBonus) {
                // The count is a percentage here: an output of 500 with a count of 10 becomes 550.
                // Multiplying before dividing keeps the integer division from losing the bonus.
                output += output * hundredths / 100;
            } else {
                // For the other types the count is in hundredths of an hour, so -50 shortens the
                // run by 1800 seconds.
                seconds += kSecondsPerHour * hundredths / 100;
            }
        }
    }
    mine["gold_miner"] = toText(crew);
    mine["sum_effect"] = output;
    mine["need_time"] = seconds;
}

// Refuses unless a crew has been recruited and has not yet been sent to work.
std::vector<int> waitingCrew(Value& mine) {
    std::vector<int> crew = toInts(mine["gold_miner"]);
    require(!crew.empty() && mine["is_mining"].asInt() == 0, "No miners are waiting.");
    return crew;
}

/// The tutorial's roll and finish are free, each once.
void chargeUnlessGuided(Request& request, int diamonds) {
    Player& player = request.player();
    // The count is kept for each route, so the roll and the finish have one free use each. A
    // request without "guide" stops at the first condition and does not use it up.
    const bool free = request.has("guide") && add(player.notes()["freeInMine"][request.path()], 1) == 1;
    if (!free) player.charge(Currency::diamond, diamonds);
}

void recruitMiner(Request& request) {
    Value& mine = manorOf(request.player());
    require(toInts(mine["gold_miner"]).empty(), "You have a crew already.");
    require(mine["gold_times"].asInt() < kRunsPerDay, "The mine is closed for today.");
    std::vector<int> crew(kCrewSize);
    // A fresh crew has miners of 1 to 3 only. The best kind comes from refreshMiner, whose rolls
    // go up to kBestMiner.
    std::ranges::generate(crew, [] { return randomInt(1, kBestMiner - 1); });
    setCrew(mine, crew);
}

/// No miner gets worse.
void refreshMiner(Request& request) {
    Value& mine = manorOf(request.player());
    std::vector<int> crew = waitingCrew(mine);
    // The number of this roll picks its price: 100, 250 and then 500 diamonds, and a fourth is
    // refused. endRun sets the count back to 0, so it belongs to a crew and not to a day.
    const int roll = add(mine["refresh_times"], 1);
    require(roll <= std::ssize(kRerollPrices), "No other miners are to be had.");
    chargeUnlessGuided(request, kRerollPrices.at(roll - 1));
    for (int& miner : crew) miner = std::max(miner, randomInt(1, kBestMiner));
    setCrew(mine, crew);
}

void employMiner(Request& request) {
    Value& mine = manorOf(request.player());
    // Called only for its refusals; the crew itself is not needed here.
    waitingCrew(mine);
    mine["is_mining"] = 1;
    mine["gold_start_time"] = now();
    request.player().advanceDailyTasks(kMineDailyTask);
}

// Pays for the whole run and empties the mine. The payment has to come before setCrew, which
// overwrites the output and the time that it is reckoned from.
void endRun(Player& player) {
    Value& mine = manorOf(player);
    require(mine["is_mining"].asInt() == 1, "Nobody is mining.");
    // The output is per hour and the time in seconds: 500 for 7200 seconds pays 1000 coins.
    player.grant(Currency::coin, mine["sum_effect"].asInt() * mine["need_time"].asInt() / kSecondsPerHour);
    add(mine["gold_times"], 1);
    mine["gold_update_time"] = now();
    mine["is_mining"] = 0;
    mine["refresh_times"] = 0;
    setCrew(mine, {});
}

void gain(Request& request) {
    Value& mine = manorOf(request.player());
    // This checks the time alone. Whether anybody is mining at all is checked in endRun.
    require(now() >= mine["gold_start_time"].asInt() + mine["need_time"].asInt(), "The miners are still at work.");
    endRun(request.player());
}

void immediateGain(Request& request) {
    chargeUnlessGuided(request, kFinishPrice);
    endRun(request.player());
}

// The crew, its rolls and a run in progress are left as they are. A run that goes on past midnight
// therefore counts among the new day's three when it ends.
void beginDay(Player& player) {
    Value& manor = manorOf(player);
    manor["tax_times"] = manor["gold_times"] = 0;
    manor["tax_update_time"] = manor["gold_update_time"] = now();
}

const Area manorArea("manor", [](Area& area) {
    area.seedPlayer([](Player& player) {
        beginDay(player);
        setCrew(manorOf(player), {});
    });
    area.onNewDay(beginDay);
    // Going through setCrew gives a scripted crew its output, team bonus and time as well.
    area.setting("miners", [](Player& player, const std::string& ids) { setCrew(manorOf(player), toInts(ids)); });
    area.route("game/manor/getTax", getTax);
    area.route("game/manor/buildCastle", buildCastle);
    area.route("game/manor/recruitMiner", recruitMiner);
    area.route("game/manor/refreshMiner", refreshMiner);
    area.route("game/manor/employMiner", employMiner);
    area.route("game/manor/gain", gain);
    area.route("game/manor/immediateGain", immediateGain);
});

}  // namespace
}  // namespace server
