// The team campaign: three teams for each player, matches against the residents, and their grades.

#include "sandbox/server/Handler.h"
#include "sandbox/server/handlers/modes/Ladders.h"

namespace server {
namespace {

constexpr Ladder ladder{.record = "playerTeamCompaign", .fightsPerDay = 5};
constexpr int kTeams = 3;
constexpr std::size_t kTeamSize = 5;
constexpr int kWinScore = 20;
// Negative, because it is added to the score as it stands; `endBattle` limits it for low scores.
constexpr int kLossScore = -8;
constexpr int kScorePerLevel = 10;
/// Opponents are drawn from so many residents, those nearest to the player's level.
constexpr int kCandidates = 4;
constexpr int kLevelsPerOffset = 2;
/// The item that stands for this ladder's medals in its reward tables.
constexpr int kMedalItem = 604;
constexpr int kVeteranMedals = 2000;

// The record writes "formation_1" to "formation_3", while requests say "formation1" and replies
// "heroArray1". Teams count from 1 in all of them.
std::string formationKey(int team) {
    return fmt::format("formation_{}", team);
}

void grantRewards(Player& player, const Value& row) {
    for (const int slot : {1, 2}) {
        // Each reward row has two slots, told apart by a suffix: "item_id_1", "item_type_1" and
        // "item_count_1", then the same with 2.
        const auto column = [&](const char* name) { return row[fmt::format("{}_{}", name, slot)].asInt(); };
        if (column("item_id") == kMedalItem) {
            // Medals are a number in the ladder's record and not goods, so they must not reach
            // `grantGoods`. A slot with item id 0 or less is empty and gives nothing.
            add(player[ladder.record]["medal"], column("item_count"));
        } else if (column("item_id") > 0) {
            player.grantGoods(static_cast<GoodsKind>(column("item_type")), column("item_id"), column("item_count"));
        }
    }
}

void saveFormation(Request& request) {
    Player& player = request.player();
    // Shared by all three teams, so that a hero placed in team 1 is refused in team 3, and also
    // twice within one team.
    std::set<int> placed;
    for (int team = 1; team <= kTeams; ++team) {
        std::vector<int> heroIds = request.numbers(fmt::format("formation{}", team));
        require(heroIds.size() <= kTeamSize, "A team has five heroes at most.");
        // Ids of heroes the player does not own are dropped without a refusal, before `hero` is
        // asked for them. The size was checked earlier, so six ids are refused even if one of them
        // is unknown.
        std::erase_if(heroIds, [&](int id) { return !player.find("playerHeroArray", "id", id); });
        for (const int id : heroIds) {
            // The castellan may not be placed, since `teamOf` puts it at the head of every team.
            require(!player.hero(id)["is_castellan"].asBool() && placed.insert(id).second,
                    "A hero joins only one team.");
        }
        player[ladder.record][formationKey(team)] = toText(heroIds);
    }
    request.reply[ladder.record] = player[ladder.record];
}

// Gives the castellan and then the saved heroes, up to six in all, with their growth added for the
// opponent's game.
Value teamOf(Player& player, int team) {
    Value heroes = arrayOf({grownHero(player, player.info()["castellan_hero_id"].asInt())});
    for (const int id : toInts(player[ladder.record][formationKey(team)])) heroes.append(grownHero(player, id));
    return heroes;
}

void searchOpponent(Request& request) {
    const int level = request.player().level();
    Player& opponent = pickRival(request.player(), kCandidates, &Player::level);

    // Replaces the whole reply, so the fields below must be added after it.
    request.reply = describeOpponent(opponent);
    request.reply["score"] = opponent[ladder.record]["score"];
    // Whole-number division rounds towards zero. Against a player of level 20, an opponent of 23
    // gives 1, one of 17 gives -1, and one of 19 or 21 gives 0.
    request.reply["offset"] = (opponent.level() - level) / kLevelsPerOffset;
    for (int team = 1; team <= kTeams; ++team) request.reply[fmt::format("heroArray{}", team)] = teamOf(opponent, team);
}

void startBattle(Request& request) {
    request.reply["playerTeamCompaignLogId"] = ladder.startFight(request.player(), request.number("opponentId"));
}

void endBattle(Request& request) {
    Player& player = request.player();
    // Refuses a fight that is already over, so it must run before the score and the rewards
    // change.
    Player& opponent = ladder.endFight(request);
    const bool won = request.number("result") == 1;
    Value& score = player[ladder.record]["score"];
    // A loss takes no more than the player has: with 5 points the change is max(-8, -5) = -5, and
    // with none it is 0. The limited value is also what the log and the reply show.
    const int change = won ? kWinScore : std::max(kLossScore, -score.asInt());
    add(score, change);
    // Row 1 of the table is for a win and row 2 for a loss, so a lost match is rewarded as well.
    // The opponent's score does not change.
    grantRewards(player, master("mst_team_compaign_gain").row(won ? 1 : 2));
    ladder.logFight(player, opponent, won, change);
    request.reply["addScore"] = change;
}

/// A day with a match earns the rewards of the player's grade.
void beginDay(Player& player) {
    // The rewards must be worked out before `ladder.beginDay`, which sets "compaign_times" to 0
    // and would make every day look like one without a match. A player with no record yet reads as
    // 0 matches and gets nothing.
    const Value standing = player[ladder.record];
    for (const Value& grade : master("mst_team_compaign_judge").rows()) {
        const std::vector<int> range = toInts(grade["score"]);
        const int score = standing["score"].asInt();
        // Both ends of the range belong to the grade: with a range of 100 to 199, scores of 100
        // and 199 both earn it.
        if (standing["compaign_times"].asInt() > 0 && range.at(0) <= score && score <= range.at(1))
            grantRewards(player, grade);
    }
    ladder.beginDay(player);
}

/// A resident fields every hero. An account begins with only its formation, since a hero in a team cannot be sold.
std::vector<int> firstMembers(Player& player) {
    if (!player.isResident()) return player.formation();
    std::vector<int> heroIds;
    for (const Value& hero : player["playerHeroArray"]) {
        if (!hero["is_castellan"].asBool()) heroIds.push_back(hero["id"].asInt());
    }
    // Three teams of five hold 15 heroes. The minimum keeps a shorter list from being filled up
    // with hero id 0.
    heroIds.resize(std::min(heroIds.size(), kTeams * kTeamSize));
    return heroIds;
}

void seed(Player& player) {
    // Makes the record that the lines below fill in.
    ladder.beginDay(player);
    std::array<std::vector<int>, kTeams> teams;
    // Deals the heroes out in turn, so that team sizes differ by one at most: of four heroes, the
    // first and fourth go to team 1, the second to team 2 and the third to team 3.
    for (std::size_t dealt = 0; const int heroId : firstMembers(player)) teams[dealt++ % kTeams].push_back(heroId);
    Value& standing = player[ladder.record];
    for (int team = 1; team <= kTeams; ++team) standing[formationKey(team)] = toText(teams[team - 1]);
    // A player of level 20 starts with 200 points, while a newcomer starts with none.
    standing["score"] = player.isNewcomer() ? 0 : player.level() * kScorePerLevel;
    standing["medal"] = player.isVeteran() ? kVeteranMedals : 0;
}

const Area teamCampaign("team campaign", [](Area& area) {
    area.route("game/teamcompaign/getCompaignInfo",
               [](Request& request) { request.reply[ladder.record] = request.player()[ladder.record]; });
    area.route("game/teamcompaign/saveFormation", saveFormation);
    area.routeInClear("game/teamcompaign/searchOpponent", searchOpponent);
    area.route("game/teamcompaign/startBattle", startBattle);
    area.route("game/teamcompaign/endBattle", endBattle);
    area.route("game/teamcompaign/resetCd", [](Request& request) { ladder.resetCd(request); });
    area.route("game/teamcompaign/getLog", [](Request& request) { ladder.getLog(request); });
    area.route("game/teamcompaign/getTop100",
               [](Request& request) { request.reply["playerTeamCompaignRankArray"] = ladder.topScores(); });
    area.seedPlayer(seed);
    // The function above and not the ladder's own, so that grades are paid before the counters are
    // cleared.
    area.onNewDay(beginDay);
});

}  // namespace
}  // namespace server
