// The arena: one ladder of all players, on which a winner takes the loser's place, and its medal shop.

#include "sandbox/server/handlers/SlotShops.h"
#include "sandbox/server/handlers/modes/Ladders.h"

namespace server {
namespace {

// opponentsFor thins the places within reach down to this many at random, so two refreshes at the
// same rank can differ.
constexpr int kOpponents = 3;
/// How many places up an opponent may be.
constexpr int kReach = 12;
constexpr int kListedRanks = 50;
// payForRank looks rewards up by position in this list, from 1 to 10, so the length and the rows
// of mst_compaign_lucky_reward belong together.
constexpr int kLuckyRanks = 10;
constexpr int kMedalsForWin = 20;
constexpr int kMedalsForLoss = 5;
// Paid for each place by which a player betters the best rank noted so far, so climbing back after
// a fall earns nothing.
constexpr int kDiamondsPerPlace = 5;

// The arena's medals are held as Currency::reputation: goods name their price as "medal", and
// fights, daily pay and restocking all move that same currency.
void chargeReputation(Player& player, const Value& goods) {
    player.charge(Currency::reputation, goods["medal"].asInt());
}

const Ladder ladder{"playerCompaign"};
const SlotShop shop{"playerCompaignShop", "mst_compaign_shop_list", chargeReputation};

// ---- Ranks

/// The players' ids, the best first.
Value& places() {
    // Callers get a reference to the one shared list and change it in place. Index 0 holds rank 1.
    return shared("arena");
}

/// 0 for a player who has never come to the arena.
int rankOf(const Player& player) {
    const std::vector<int> ids = toInts(places());
    const auto found = std::ranges::find(ids, player.id());
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + 1;
}

// Takes a rank from 1 to the length of the list. A 0 from rankOf must be ruled out first, since it
// would give index -1.
Player& playerAt(int rank) {
    return playerById(places()[rank - 1].asInt());
}

/// Every third rank, beginning one further on each day.
std::vector<int> luckyRanks(int dayStart) {
    std::vector<int> ranks;
    // The division gives a day number, whose remainder by 3 shifts the list: with remainder 0 it
    // is 1, 4, 7 up to 28, with remainder 2 it is 3, 6, 9 up to 30.
    for (int i = 0; i < kLuckyRanks; ++i) ranks.push_back(1 + dayStart / kSecondsPerDay % 3 + 3 * i);
    return ranks;
}

Value describe(Player& player) {
    Value entry = describeOpponent(player);
    const Value& standing = player[ladder.record];
    const int battles = standing["battle_times"].asInt();
    entry["rank"] = rankOf(player);
    // Multiplying before dividing keeps the integer percentage: 2 wins in 3 battles give 66.
    // Without battles -1 stands for "no rate" and avoids a division by zero.
    entry["win_rate"] = battles == 0 ? -1 : 100 * standing["win_times"].asInt() / battles;
    return entry;
}

Value describeWithHeroes(Player& player) {
    Value entry = describe(player);
    entry["hero"] = fightingHeroes(player);
    return entry;
}

/// Players of the places just above; for the very best, also those just below.
Value opponentsFor(int ownRank) {
    std::vector<int> ranks;
    // From rank 20 this collects 8 to 19, and the random erasing below leaves three, still in rank
    // order. From rank 1 it runs on past the player to 2, 3 and 4, and from rank 2 it gives 1, 3
    // and 4, so the list must reach at least four places.
    for (int rank = std::max(1, ownRank - kReach); rank < ownRank || std::ssize(ranks) < kOpponents; ++rank) {
        if (rank != ownRank) ranks.push_back(rank);
    }
    while (std::ssize(ranks) > kOpponents) ranks.erase(ranks.begin() + randomInt(0, std::ssize(ranks) - 1));

    Value opponents(Json::arrayValue);
    for (const int rank : ranks) opponents.append(describeWithHeroes(playerAt(rank)));
    return opponents;
}

// ---- Calls

void refreshOpponent(Request& request) {
    Player& player = request.player();
    // A newcomer joins at the bottom. This has to come before opponentsFor, which needs a real
    // rank to count from.
    if (rankOf(player) == 0) places().append(player.id());
    request.reply["opponent"] = opponentsFor(rankOf(player));
}

void getCompaignInfo(Request& request) {
    Player& player = request.player();
    // Called first because it gives a newcomer a place; the rank read afterwards is therefore at
    // least 1.
    refreshOpponent(request);
    request.reply["rank"] = rankOf(player);
    for (const char* record : {ladder.record, shop.record}) request.reply[record] = player[record];
    for (const int rank : luckyRanks(startOfToday())) request.reply["luckyRankArray"].append(rank);
}

// Lists up to kListedRanks players, fewer when the ladder is shorter, and leaves out their heroes.
void getTop10(Request& request) {
    request.reply = Value(Json::arrayValue);
    const int count = std::min<int>(places().size(), kListedRanks);
    for (int rank = 1; rank <= count; ++rank) request.reply.append(describe(playerAt(rank)));
}

void getOpponentInfo(Request& request) {
    request.reply = describeWithHeroes(playerById(request.number("opponentId")));
}

void startBattle(Request& request) {
    Player& opponent = playerById(request.number("opponentId"));
    // endBattle uses ranks as list positions, so both sides must have a place before a fight may
    // begin.
    require(rankOf(request.player()) > 0 && rankOf(opponent) > 0, "That player is not in the arena.");
    request.reply["playerCompaignLogId"] = ladder.startFight(request.player(), opponent.id());
}

void rewardBestRank(Request& request, int before, int after) {
    Value& noted = request.player().notes()["best_arena_rank"];
    // Until a first improvement is noted, the rank before the present fight is the baseline.
    // Climbing from 30 to 25 then pays 25 diamonds; after a fall to 28, a win that leads to 24
    // pays 5, for the one place beyond 25.
    const int best = noted.isNull() ? before : noted.asInt();
    if (after >= best) return;
    noted = after;
    const int reward = (best - after) * kDiamondsPerPlace;
    request.player().grant(Currency::diamond, reward);
    request.reply["breakInfo"] = object({{"beforeRank", best}, {"afterRank", after}, {"reward", reward}});
}

// Settles the fight in order: both ranks are read while the list is unchanged, then come the
// medals, the log and the bonus for a new best, and the exchange of places is last.
void endBattle(Request& request) {
    Player& player = request.player();
    const bool won = request.number("result") == 1;
    Player& opponent = ladder.endFight(request);
    const int before = rankOf(player);
    // The smaller rank wins out, so beating someone lower down costs nothing. From 9, a win over
    // rank 4 gives 4, while a win over rank 12 leaves 9.
    const int after = won ? std::min(before, rankOf(opponent)) : before;

    player.grant(Currency::reputation, won ? kMedalsForWin : kMedalsForLoss);
    ladder.logFight(player, opponent, won, before - after);
    rewardBestRank(request, before, after);
    // The loser drops to the winner's old place and everyone between stays put. With no change of
    // rank, the entry is swapped with itself.
    std::swap(places()[before - 1], places()[after - 1]);
    request.reply["rank"] = after;
}

void resetItem(Request& request) {
    request.player().charge(Currency::reputation, shop.restock(request.player(), {10, 20, 30, 40, 50}));
}

// ---- Days and seeds

void payForRank(Player& player, int rank) {
    // Both ends of a bracket are inclusive, and the loop does not stop at a match, so overlapping
    // brackets would each pay.
    for (const Value& reward : master("mst_compaign_rank_reward").rows()) {
        if (rank < reward["rank_top"].asInt() || rank > reward["rank_bottom"].asInt()) continue;
        player.grant(Currency::reputation, reward["medal"].asInt());
        player.grant(Currency::coin, reward["coin"].asInt());
        player.grant(Currency::summon, reward["summon"].asInt());
        player.grant(Currency::diamond, reward["diamond"].asInt());
    }
    // Pay is for the day that has ended, and the lucky ranks have since moved on, so yesterday's
    // list is the one to search.
    const std::vector<int> lucky = luckyRanks(startOfToday() - kSecondsPerDay);
    // With 2, 5, 8 and so on, rank 8 is at position 3. A rank that is not listed gets position 11,
    // for which the reward table must have no row.
    const int position = static_cast<int>(std::ranges::find(lucky, rank) - lucky.begin()) + 1;
    if (const Value* reward = master("mst_compaign_lucky_reward").find({{"rank", position}}))
        player.grant(Currency::diamond, (*reward)["diamond"].asInt());
}

void beginDay(Player& player) {
    ladder.beginDay(player);
    shop.open(player);
    // Rank 0 ends here, so a player who has not visited the arena gets the ladder and shop
    // prepared but no pay.
    if (const int rank = rankOf(player)) payForRank(player, rank);
}

void rankResidents() {
    std::vector<Player*> ranked = residents();
    // Highest level first; the stable sort keeps residents of equal level in the order in which
    // residents() gives them.
    std::ranges::stable_sort(ranked, std::greater(), &Player::level);
    for (const Player* resident : ranked) places().append(resident->id());
}

/// Gives the residents' heroes so much health and so little strength that no fight with them is decided in time.
void stallRivals(Player&, const std::string&) {
    for (Player* resident : residents()) {
        for (Value& hero : (*resident)["playerHeroArray"]) {
            hero["health_point"] = 10'000'000;
            hero["level"] = 1;
        }
    }
}

const Area arena("arena", [](Area& area) {
    area.route("game/compaign/getCompaignInfo", getCompaignInfo);
    area.route("game/compaign/refreshOpponent", refreshOpponent);
    area.route("game/compaign/getTop10", getTop10);
    area.route("game/compaign/getOpponentInfo", getOpponentInfo);
    area.route("game/compaign/startBattle", startBattle);
    area.route("game/compaign/endBattle", endBattle);
    area.route("game/compaign/getLog", [](Request& request) { ladder.getLog(request); });
    area.route("game/compaign/resetCd", [](Request& request) { ladder.resetCd(request); });
    area.route("game/compaign/resetTimes", [](Request& request) { ladder.resetTimes(request); });
    area.route("game/compaign/buyItem", [](Request& request) { shop.buy(request); });
    area.route("game/compaign/resetItem", resetItem);
    // The same function prepares a new player and opens each new day.
    area.seedPlayer(beginDay);
    area.onNewDay(beginDay);
    area.seedWorld(rankResidents);
    area.setting("stalemate", stallRivals);
});

}  // namespace

// Makes the rank available outside this file, with 0 still meaning that the player has no place.
int arenaRankOf(const Player& player) {
    return rankOf(player);
}

}  // namespace server
