// The league's HTTP calls: the days, the defenders, the permits for actions, the ranking and the shop.

#include "sandbox/server/handlers/guild/League.h"

#include "sandbox/server/handlers/SlotShops.h"
#include "sandbox/server/handlers/modes/Ladders.h"

namespace server::league {
namespace {

// Enough for 8 plunders at 25, or for 10 of the other actions at 20.
constexpr int kDailyPower = 200;
constexpr int kVeteranMoney = 1200;
/// To plunder, to destroy and to recover.
constexpr std::array kActionCosts{25, 20, 20};

// The price in "medal" is taken from the purse's "league_money".
const SlotShop kShop{"playerLeagueShop", "mst_guild_league_shop_list", [](Player& player, const Value& goods) {
                         chargeMedals(purseOf(player)["league_money"], goods["medal"].asInt());
                     }};

Value recordOfGuild(int guildId) {
    return object({{"id", guildId}, {"server_id", kServerId}, {"guild_id", guildId}});
}

/// The guild that the request names, which must be the caller's.
int ownGuildId(Request& request, int leastPost = 0) {
    // guilds::of turns away a player without a guild, so the id returned is that of a real guild.
    // The default post of 0 admits every member.
    Player& player = request.player();
    require(guilds::of(player)["id"].asInt() == request.number("guildId"), "That is not your guild.");
    require(guilds::postOf(player) >= leastPost, "Your post does not allow that.");
    return player.guildId();
}

void getSelfGuildLeagueInfo(Request& request) {
    Player& player = request.player();
    request.reply["playerGuildLeagueInfo"] = purseOf(player);
    request.reply[kShop.record] = player[kShop.record];
    // Only the longer form needs a guild; a player without one still gets their purse and shop.
    if (request.number("getAll") == 0) return;
    for (Player* member : guilds::membersOf(guilds::of(player)["id"].asInt())) {
        request.reply["friendInfoArray"][std::to_string(member->id())] = summaryOf(*member);
    }
}

void getGuildLeagueInfo(Request& request) {
    const int guildId = ownGuildId(request);
    request.reply["guildLeagueArrange"] = daysOf(guildId);
    request.reply["guildLeagueDefender"] = defendersOf(guildId);
    // Left out when no war is running or the guild has no part in it.
    if (const Value* castle = castleOf(guildId)) request.reply["guildLeagueStatus"] = *castle;
}

void setGuildLeagueArrange(Request& request) {
    Value& days = daysOf(ownGuildId(request, guilds::kOfficerPost));
    const std::array flags{request.number("flag1"), request.number("flag2"), request.number("flag3")};
    // Flags 1 to 3 stand for Tuesday, Thursday and Saturday. beginWar reads them once, so a change
    // made after the day's war has begun counts from the next one.
    for (std::size_t day = 0; day < flags.size(); ++day) days[fmt::format("battle_flag_{}", day + 1)] = flags[day];
    request.reply["guildLeagueArrange"] = days;
}

void setGuildLeagueDefender(Request& request) {
    const int post = request.number("post");
    const int playerId = request.number("defenderId");
    require(post >= 1 && post <= kPosts, "There is no such post.");
    // This is the standing choice. beginFight copies it to the key without "_set", so a change
    // made during a fight takes effect in the next window.
    const std::string key = fmt::format("defender_{}_set", post);
    const int guildId = ownGuildId(request);
    Value& defenders = defendersOf(guildId);

    // Any member's game empties the post of a defender who has left.
    const Player* holder = findPlayer(defenders[key].asInt());
    // Both halves are needed: emptying a post whose holder is still a member remains an officer's
    // decision.
    const bool tidiesUp = playerId == 0 && (!holder || holder->guildId() != guildId);
    // Membership was proved above; this second call only raises the post that is needed.
    if (!tidiesUp) ownGuildId(request, guilds::kOfficerPost);
    require(playerId == 0 || playerById(playerId).guildId() == guildId, "Only a member can defend the castle.");
    defenders[key] = playerId;
    request.reply["guildLeagueDefender"] = defenders;
}

/// A call that is sent again with the same key is not charged again.
void guildLeagueGetPermit(Request& request) {
    Player& player = request.player();
    const int action = request.number("actionType");
    require(action >= 0 && action < std::ssize(kActionCosts), "There is no such action.");
    require(isFightOn() && castleOf(player.guildId()), "There is no fight just now.");
    const Value permit = object({{"key", request.text("actionKey")}, {"action", action}});
    // The new permit is stored and compared with the one before it. The same key and action cost
    // nothing, but once act has used the permit its action is null, so the same key then differs
    // and is charged again.
    if (std::exchange(permitOf(player), permit) != permit) {
        require(add(purseOf(player)["league_power"], -kActionCosts[action]) >= 0, "You need more league power.");
    }
    request.reply["playerGuildLeagueInfo"] = purseOf(player);
}

void getGuildLeagueOpponent(Request& request) {
    Player& defender = playerById(request.number("playerId"));
    request.reply["opponent"] = describeOpponent(defender);
    request.reply["opponent"]["hero"] = fightingHeroes(defender);
}

void buyLeagueItem(Request& request) {
    kShop.buy(request);
    request.reply["playerGuilLeagueInfo"] = purseOf(request.player());
}

void beginDay(Player& player) {
    // Power is set, not added, so what was left over from yesterday lapses.
    purseOf(player)["league_power"] = kDailyPower;
    kShop.open(player);
}

void seed(Player& player) {
    purseOf(player) = player.newRecord(object({{"league_money", player.isVeteran() ? kVeteranMoney : 0}}));
    // Comes after the purse has been replaced, since it writes the power into it; a new player
    // thus starts with a full day's power and an open shop.
    beginDay(player);
}

const Area league("league", [](Area& area) {
    const std::string path = "game/guild/";
    area.route(path + "getSelfGuildLeagueInfo", getSelfGuildLeagueInfo);
    area.route(path + "getGuildLeagueInfo", getGuildLeagueInfo);
    area.route(path + "setGuildLeagueArrange", setGuildLeagueArrange);
    area.route(path + "setGuildLeagueDefender", setGuildLeagueDefender);
    area.route(path + "guildLeagueGetPermit", guildLeagueGetPermit);
    area.route(path + "getGuildLeagueOpponent", getGuildLeagueOpponent);
    // The table of plunder becomes the whole reply instead of a field in it.
    area.route(path + "guildLeagueBattleRank",
               [](Request& request) { request.reply = plunderOf(ownGuildId(request)); });
    area.route(path + "buyLeagueItem", buyLeagueItem);
    area.seedPlayer(seed);
    area.onNewDay(beginDay);
});

}  // namespace

Value& daysOf(int guildId) {
    Value& days = guilds::notesOf(guildId)["league-days"];
    // The defaults are written on the first look and stored, so later changes work on the same
    // record.
    if (days.isNull()) {
        days = recordOfGuild(guildId);
        for (const char* flag : {"battle_flag_1", "battle_flag_2", "battle_flag_3"}) days[flag] = 1;
    }
    return days;
}

Value& defendersOf(int guildId) {
    Value& defenders = guilds::notesOf(guildId)["league-defenders"];
    if (defenders.isNull()) {
        defenders = recordOfGuild(guildId);
        const std::vector<Player*> members = guilds::membersOf(guildId);
        // Stops before the fifth post, which stays unset and reads as 0, meaning empty. A guild of
        // two fills posts 1 and 2. The choice is stored, so members who join later are not put on
        // guard by themselves.
        for (int post = 1; post < kPosts && post <= std::ssize(members); ++post) {
            defenders[fmt::format("defender_{}_set", post)] = members[post - 1]->id();
        }
    }
    return defenders;
}

Value& plunderOf(int guildId) {
    Value& plunder = guilds::notesOf(guildId)["league-plunder"];
    // An object from the start, so that the ranking of a guild without plunder is sent as an empty
    // object and not as null.
    if (plunder.isNull()) plunder = Value(Json::objectValue);
    return plunder;
}

Value& purseOf(Player& player) {
    return player["playerGuildLeagueInfo"];
}

// Kept in the player's notes, where guildLeagueGetPermit writes it over the HTTP call and act uses
// it up over the socket.
Value& permitOf(Player& player) {
    return player.notes()["league-permit"];
}

}  // namespace server::league
