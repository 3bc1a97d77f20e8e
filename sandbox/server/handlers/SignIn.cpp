// A reward for each day on which the player comes, and for some levels.

#include "sandbox/server/Handler.h"

namespace server {
namespace {

// Keeps one record per earned day and per earned level, and pays each of them once. Earning and
// claiming are separate steps: earning asks for the record, and claiming raises its "signed" from
// 0 and grants the items. Days are earned when a new day begins, levels when the client lists
// them. Seeding does both for players who are not residents.
constexpr const char* kDays = "playerSignRewardArray";
constexpr const char* kLevels = "playerLevelRewardArray";

void earnNextDay(Player& player) {
    // The next day is derived from the number of records: 3 records make it day 4. No record may
    // be removed, or a day would come twice.
    const int day = static_cast<int>(player[kDays].size()) + 1;
    // Past the last row of the table nothing more is earned.
    if (master("mst_sign_up_info").find({{"id", day}})) player.ensure(kDays, "reward_id", day)["signed"] = 0;
}

void earnLevels(Player& player) {
    for (const Value& reward : master("mst_level_reward_info").rows()) {
        // "signed" is left alone here, so listing again does not reopen a claimed level.
        if (reward["id"].asInt() <= player.level()) player.ensure(kLevels, "level_id", reward["id"].asInt());
    }
}

void claim(Player& player, Value& record, const Value& reward) {
    // A first claim raises 0 to 1; a repeated one gives 2 and is refused before anything is
    // granted.
    require(add(record["signed"], 1) == 1, "You have had this reward.");
    record["last_sign_date"] = now();
    player.grantItemsOf(reward);
}

void claimDay(Request& request) {
    const int day = request.number("signUpId");
    claim(request.player(), request.player().get(kDays, "reward_id", day), master("mst_sign_up_info").row(day));
}

void claimLevel(Request& request) {
    const int level = request.number("levelId");
    claim(request.player(), request.player().get(kLevels, "level_id", level),
          master("mst_level_reward_info").row(level));
}

void listLevels(Request& request) {
    // claimLevel() does not do this itself, so a level gained since the last listing has to be
    // listed first.
    earnLevels(request.player());
    request.reply["levelRewards"] = request.player()[kLevels];
}

/// The veteran has only the reward of their present level left to claim.
void seed(Player& player) {
    if (player.isResident()) return;
    earnNextDay(player);
    earnLevels(player);
    // At level 30 the records below 30 count as had, and that of 30 stays open.
    for (Value& record : player[kLevels]) record["signed"] = record["level_id"].asInt() < player.level() ? 1 : 0;
}

const Area signIn("sign-in", [](Area& area) {
    area.route("game/sign/sign", claimDay);
    area.route("game/sign/levelSign", claimLevel);
    area.route("game/sign/levelUp", listLevels);
    area.seedPlayer(seed);
    area.onNewDay(earnNextDay);
});

}  // namespace
}  // namespace server
