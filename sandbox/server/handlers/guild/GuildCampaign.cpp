// The guild campaign: a ladder by score, whose medals are paid out overnight.

#include "sandbox/server/handlers/SlotShops.h"
#include "sandbox/server/handlers/modes/Ladders.h"

namespace server {
namespace {

// A player is matched with an opponent of similar score, and the result moves the player's score
// by a stake that depends on the gap between the two. kLadder handles the start, end and log of a
// fight, while the code here sets the stakes and the medals. When a day begins, the score and the
// wins of the day before turn into medals, which pay for goods and restocking in the shop. Score,
// medals and daily counters share the one record that standingOf returns.
constexpr Ladder kLadder{"playerGuildCompaign"};
constexpr int kClosingHour = 23;
constexpr int kScorePerLevel = 20;
// Levels up to 30 all start here, as 30 * 20 is 600.
constexpr int kLeastFirstScore = 600;
constexpr int kVeteranMedals = 1500;
/// The search picks among so many of the residents whose scores are nearest.
constexpr int kCandidates = 5;
constexpr int kScorePerOffset = 40;
constexpr int kEvenStake = 30;
constexpr int kStakePerOffset = 5;

Value& standingOf(Player& player) {
    return player[kLadder.record];
}

int scoreOf(Player& player) {
    return standingOf(player)["score"].asInt();
}

const SlotShop kShop{"playerGuildCompaignShop", "mst_guild_compaign_shop_list", [](Player& player, const Value& goods) {
                         chargeMedals(standingOf(player)["medal"], goods["medal"].asInt());
                     }};

// Closed from 23:00 until midnight, when startOfToday moves on and the campaign opens again.
bool isOpen() {
    return now() < startOfToday() + kClosingHour * kSecondsPerHour;
}

/// From -2 for a much lower score to 2 for a much higher one.
int offsetOf(Player& opponent, Player& player) {
    // The division drops the remainder towards zero, so a gap below 40 either way counts as even:
    // 79 gives 1, -39 gives 0, and 200 is held at 2.
    return std::clamp((scoreOf(opponent) - scoreOf(player)) / kScorePerOffset, -2, 2);
}

void getCompaignInfo(Request& request) {
    for (const char* record : {kLadder.record, kShop.record}) request.reply[record] = request.player()[record];
    request.reply["canBattle"] = isOpen();
}

void searchOpponent(Request& request) {
    Player& player = request.player();
    Player& opponent = pickRival(player, kCandidates, scoreOf);
    // This replaces the whole reply, so the other fields have to be added after it.
    request.reply = describeOpponent(opponent);
    request.reply["hero"] = fightingHeroes(opponent);
    request.reply["score"] = scoreOf(opponent);
    request.reply["offset"] = offsetOf(opponent, player);
}

void startBattle(Request& request) {
    // The hour is checked only at the start; endBattle does not ask, so a fight begun before
    // closing can still be finished.
    require(isOpen(), "The guild war is closed for the night.");
    request.reply["playerGuildCompaignLogId"] = kLadder.startFight(request.player(), request.number("opponentId"));
}

void endBattle(Request& request) {
    Player& player = request.player();
    Player& opponent = kLadder.endFight(request);
    const bool won = request.number("result") == 1;
    // Must be read before the score changes below, since the offset depends on it.
    const int bonus = offsetOf(opponent, player) * kStakePerOffset;
    // The bonus runs from -10 to 10, so a win brings 20 to 40 and a defeat costs 5 to 25. The
    // lower bound keeps the score from going below zero: with a score of 10, a defeat worth 25
    // costs 10.
    const int change = std::max(won ? kEvenStake + bonus : bonus - kEvenStake / 2, -scoreOf(player));
    add(standingOf(player)["score"], change);
    kLadder.logFight(player, opponent, won, change);
    request.reply["addScore"] = change;
}

void resetItem(Request& request) {
    Player& player = request.player();
    chargeMedals(standingOf(player)["medal"], kShop.restock(player, {10, 20, 30, 40, 50}));
}

// The first grade reached wins, so the rows must run from the highest score down. A score below
// them all earns 0.
int medalsForGrade(int score) {
    for (const Value& grade : master("mst_guild_compaign_judge_reward").rows()) {
        if (score >= toInts(grade["score"]).front()) return grade["medal"].asInt();
    }
    return 0;
}

int medalsForWins(int wins) {
    int medals = 0;
    for (const Value& gain : master("mst_guild_compaign_gain_reward").rows()) {
        // Here the last row reached wins, so the rows must rise by wins. The first row is taken
        // without a check, which gives a player with no wins its medals too.
        if (medals == 0 || wins >= gain["win"].asInt()) medals = gain["medal"].asInt();
    }
    return medals;
}

void beginDay(Player& player) {
    kLadder.beginDay(player);
    kShop.open(player);
    Value& standing = standingOf(player);
    // The counters are read and cleared in one step, so a day's wins are paid once.
    const int wins = std::exchange(standing["win_times"], 0).asInt();
    const bool fought = std::exchange(standing["battle_times"], 0).asInt() > 0;
    // Without this test, a player who stayed away would still be paid for the score and for the
    // first row of wins.
    if (fought) add(standing["medal"], medalsForGrade(scoreOf(player)) + medalsForWins(wins));
}

void seed(Player& player) {
    // Comes first, because the score and medals below are then set outright over whatever it left.
    beginDay(player);
    // Scores begin in the order of the levels, so that a search finds a fair fight.
    standingOf(player)["score"] = std::max(player.level() * kScorePerLevel, kLeastFirstScore);
    standingOf(player)["medal"] = player.isVeteran() ? kVeteranMedals : 0;
}

const Area guildCampaign("guild-campaign", [](Area& area) {
    const std::string path = "game/guildcompaign/";
    area.route(path + "getCompaignInfo", getCompaignInfo);
    area.routeInClear(path + "searchOpponent", searchOpponent);
    area.route(path + "startBattle", startBattle);
    area.route(path + "endBattle", endBattle);
    area.route(path + "getLog", [](Request& request) { kLadder.getLog(request); });
    area.route(path + "getTop100",
               [](Request& request) { request.reply["playerGuildCompaignRankArray"] = kLadder.topScores(); });
    area.route(path + "resetTimes", [](Request& request) { kLadder.resetTimes(request); });
    area.route(path + "resetCd", [](Request& request) { kLadder.resetCd(request); });
    area.route(path + "buyItem", [](Request& request) { kShop.buy(request); });
    area.route(path + "resetItem", resetItem);
    area.seedPlayer(seed);
    area.onNewDay(beginDay);
});

}  // namespace
}  // namespace server
