// Recruiting, and what becomes of a recruited hero: it is employed, made a contract of, or let go.

#include "sandbox/server/Handler.h"
#include "sandbox/server/handlers/Heroes.h"

namespace server {
namespace {

// A recruit is paid for with a free use or summon points, and the hero drawn becomes an entry in
// the player's list. The entry leaves the list when it is employed, made a contract of, let go or
// three days old. Expiry has no timer: recruit, buyEntry and disbandAll call dropExpired before
// they look at the list. The free uses and their times are in "playerRecord", while the script's
// next hero and the count of cheap recruits are in the player's notes.
constexpr const char* kList = "PlayerRecruitArray";
constexpr unsigned kListLimit = 10;
constexpr int kOfferSeconds = 3 * kSecondsPerDay;
constexpr int kCoolDownSeconds = 600;
/// Every so many of a player's cheapest recruits, one fails.
constexpr int kFailureInterval = 4;
constexpr int kRecruitDailyTask = 5;
/// Where the guide to recruiting resumes once its hero is on the list.
constexpr int kRecruitedSubStep = 4;

// The terms of one kind of recruiting: its cost in summon points, how many free uses a full set
// has, and how long a set takes to come back. Requests number the kinds from 1, so kind 1 is at
// index 0.
struct Kind {
    int cost;
    int freeUses;
    int refillSeconds;
};
constexpr std::array<Kind, 3> kKinds = {{{2, 5, kSecondsPerDay}, {10, 1, kSecondsPerDay}, {50, 1, 2 * kSecondsPerDay}}};

Value& usesLeft(Player& player, int kind) {
    return player["playerRecord"][fmt::format("recruit_times_{}", kind)];
}

Value& refillTime(Player& player, int kind) {
    return player["playerRecord"][fmt::format("recruit_update_time_{}", kind)];
}

void refill(Player& player, int kind) {
    usesLeft(player, kind) = kKinds.at(kind - 1).freeUses;
    refillTime(player, kind) = now();
}

/// Spends a free use if one is ready, and else summon points.
void pay(Player& player, int kind) {
    const Kind& terms = kKinds.at(kind - 1);
    // Free uses come back as a whole set and not one by one.
    if (now() - refillTime(player, kind).asInt() > terms.refillSeconds) refill(player, kind);
    Value& lastUse = player["playerRecord"]["recruit_use_time_1"];
    const int left = usesLeft(player, kind).asInt();
    // The first use of a full set is ready at once, and later ones wait for the cool-down. That
    // matters to kind 1 alone, with its five uses; the others have one, so they are either full or
    // empty.
    const bool ready = left == terms.freeUses || (left > 0 && now() - lastUse.asInt() > kCoolDownSeconds);
    if (!ready) return player.charge(Currency::summon, terms.cost);

    // The wait for the next set runs from the first use of this one, so a set that was left
    // untouched for long does not refill right after that use.
    if (left == terms.freeUses) refillTime(player, kind) = now();
    if (kind == 1) lastUse = now();
    usesLeft(player, kind) = left - 1;
}

// The last row whose experience has been reached sets the level, so the table must be in rising
// order.
void gainExperience(Player& player, int amount) {
    const int experience = add(player.info()["recruit_exp"], amount);
    for (const Value& row : master("mst_recruit_info").rows()) {
        if (experience >= row["exp"].asInt()) player.info()["recruit_level"] = row["level"];
    }
}

int drawHero(Player& player, int kind) {
    // A hero chosen by the script is taken out of the notes as it is read, and so serves for one
    // draw.
    if (Value chosen; player.notes().removeMember("nextRecruit", &chosen)) return chosen.asInt();
    const Value& level = master("mst_recruit_info").row({{"level", player.info()["recruit_level"].asInt()}});
    const std::vector<int> stars = toInts(level["star_info"]);
    // The kinds' lowest and highest stars stand in pairs from index 1 on: kind 1 reads 1 and 2,
    // kind 3 reads 5 and 6. Both ends are possible, and each hero of the star drawn is equally
    // likely.
    const int star = randomInt(stars.at(2 * kind - 1), stars.at(2 * kind));
    const std::vector<Value> heroes = master("mst_hero_info").where({{"star", star}});
    return heroes.at(randomInt(0, static_cast<int>(heroes.size()) - 1))["id"].asInt();
}

// Returns the entry in the list itself, so that offerSeveral can still change its time.
Value& offer(Player& player, int monsterId) {
    const Value& monster = master("mst_monster_info").row(monsterId);
    return player[kList].append(player.newRecord(object({{"monster_id", monsterId},
                                                         {"monster_name", monster["name"]},
                                                         {"model_id", monster["model_id"]},
                                                         {"create_time", now()}})));
}

void dropExpired(Player& player) {
    // The loop runs over a copy, because removing entries from the list being walked would upset
    // the iteration.
    for (const Value& entry : Value(player[kList])) {
        if (now() - entry["create_time"].asInt() >= kOfferSeconds) removeFrom(player[kList], "id", entry["id"].asInt());
    }
}

void recruit(Request& request) {
    Player& player = request.player();
    const int kind = request.number("recruitType");
    require(kind >= 1 && kind <= std::ssize(kKinds), "There is no such recruit.");
    // Expired entries go first, so that they do not count towards the limit. The limit is checked
    // before pay, so a full list costs nothing.
    dropExpired(player);
    require(player[kList].size() < kListLimit, "The list is full.");
    pay(player, kind);

    int monsterId = 0;
    if (request.has("guide")) {
        // The guide's hero is fixed by gender, without a draw. It skips the count of cheap
        // recruits too, so a guided recruit neither fails nor brings a failure closer.
        monsterId = player.info()["gender"].asInt() == kMale ? 136 : 137;
        player["playerGuide"]["guide_3_id"] = kRecruitedSubStep;
    } else if (kind != 1 || add(player.notes()["cheapRecruits"], 1) % kFailureInterval != 0) {
        monsterId = drawHero(player, kind);
    }
    // Experience equals the cost in summon points, even when the use was free or the recruit
    // failed.
    gainExperience(player, kKinds.at(kind - 1).cost);
    player.advanceDailyTasks(kRecruitDailyTask);
    request.reply["monsterId"] = monsterId;
    if (monsterId != 0) {
        request.reply["playerRecruit"] = offer(player, monsterId);
    } else {
        // A failed recruit gives one summon point back in place of an entry.
        player.grant(Currency::summon, 1);
        request.reply["feedBack"] = 1;
    }
}

/// Takes an entry off the list, and gives its monster id.
int takeEntry(Player& player, int entryId) {
    // The id is read before the removal, after which the entry is gone.
    const int monsterId = player.get(kList, "id", entryId)["monster_id"].asInt();
    removeFrom(player[kList], "id", entryId);
    return monsterId;
}

/// The same for the entry that the request names, at the hero's price.
int buyEntry(Request& request) {
    Player& player = request.player();
    // An offer that has run out is dropped here, and so can no longer be bought.
    dropExpired(player);
    request.reply["playerRecruitId"] = request.number("recruitId");
    const int monsterId = takeEntry(player, request.number("recruitId"));
    const Value& price = master("mst_recruit_cost_info").row(monsterId);
    player.charge(Currency::coin, price["coin"].asInt());
    for (int slot = 1; slot <= 3; ++slot) {
        const int itemId = price[fmt::format("item_id_{}", slot)].asInt();
        // An item id of 0 marks an unused place in the price.
        if (itemId != 0) player.chargeItem(itemId, price[fmt::format("item_count_{}", slot)].asInt());
    }
    return monsterId;
}

void employ(Request& request) {
    const int monsterId = buyEntry(request);
    require(!request.player().find("playerHeroArray", "monster_id", monsterId), "That hero serves you already.");
    request.reply["playerHero"] = request.player().grantHero(monsterId);
}

void createContract(Request& request) {
    // buyEntry takes the entry and its price, just as for employ, but the player gets the hero's
    // item instead of the hero.
    request.player().grantItem(master("mst_hero_sold_info").row(buyEntry(request))["item_id"].asInt(), 1);
}

// Letting a hero go costs nothing and returns summon points by its star.
void letGo(Player& player, int entryId) {
    player.grant(Currency::summon,
                 summonsForStar(master("mst_monster_info").row(takeEntry(player, entryId))["star"].asInt()));
}

void disband(Request& request) {
    letGo(request.player(), request.number("recruitId"));
    request.reply["playerRecruitId"] = request.number("recruitId");
}

/// An offer that has ended meanwhile returns nothing.
void disbandAll(Request& request) {
    Player& player = request.player();
    dropExpired(player);
    for (const int entryId : request.numbers("recruitIds")) {
        if (player.find(kList, "id", entryId)) letGo(player, entryId);
        // Ids that are no longer on the list are reported as well, so the reply names each id that
        // was asked for.
        request.reply["playerRecruitIds"].append(entryId);
    }
}

void seed(Player& player) {
    // Each kind starts with a full set of free uses.
    for (int kind = 1; kind <= std::ssize(kKinds); ++kind) refill(player, kind);
    player[kList] = arrayOf({});
}

/// "ID,ID" puts those heroes on the list, a second apart.
void offerSeveral(Player& player, const std::string& list) {
    const std::vector<int> monsterIds = toInts(list);
    int age = static_cast<int>(monsterIds.size());
    // Earlier ids are older: of three heroes, the first is dated three seconds ago and the last
    // one second ago.
    for (const int monsterId : monsterIds) offer(player, monsterId)["create_time"] = now() - age--;
}

const Area recruiting("recruiting", [](Area& area) {
    area.seedPlayer(seed);
    area.setting("recruits", offerSeveral);
    // The id waits in the notes until drawHero takes it. Setting it again before then replaces it.
    area.setting("next_recruit",
                 [](Player& player, const std::string& id) { player.notes()["nextRecruit"] = toInt(id); });
    area.route("game/recruit/recruit", recruit);
    area.route("game/recruit/employ", employ);
    area.route("game/recruit/createContract", createContract);
    area.route("game/recruit/disband", disband);
    area.route("game/recruit/disbandAll", disbandAll);
});

}  // namespace
}  // namespace server
