/*
 * Keeps the guild records, the server's notes on them and the players' memberships in step. Who
 * belongs to a guild is stored with the player alone, and membersOf finds members by filtering all
 * players. A change of membership therefore goes through join, which rewrites the player's record,
 * withdraws their requests and recounts both guilds; founding, leaving and disbanding build on it.
 * Building levels are derived from experience totals, and action puts the check of membership and
 * post in front of a handler.
 */
#include "sandbox/server/handlers/guild/Guilds.h"

namespace server::guilds {
namespace {

struct Building {
    const char* table;
    /// The column with the total at which a level is left.
    const char* threshold;
};

constexpr std::array<Building, 3> kBuildings{
    {{"mst_guild_base_info", "sum_exp"}, {"mst_guild_shop", "total_exp"}, {"mst_guild_fortress", "sum_exp"}}};

const Building& buildingNumbered(int number) {
    require(number >= 1 && number <= std::ssize(kBuildings), "There is no such building.");
    return kBuildings[number - 1];
}

// Id 0, for no guild, and the id of a guild that is gone find nothing and are passed over, so join
// can call this for both sides.
void recount(int guildId) {
    if (Value* guild = find(guildId)) (*guild)["member_count"] = static_cast<int>(membersOf(guildId).size());
}

}  // namespace

std::vector<Value*> all() {
    std::vector<Value*> result;
    for (Value& guild : shared("guilds")) result.push_back(&guild);
    return result;
}

Value* find(int guildId) {
    return findIn(shared("guilds"), "id", guildId);
}

Value& of(Player& player) {
    Value* guild = find(player.guildId());
    require(guild != nullptr, "You are not in a guild.");
    return *guild;
}

Value& notesOf(int guildId) {
    return shared("guild-notes")[std::to_string(guildId)];
}

std::vector<Player*> membersOf(int guildId) {
    std::vector<Player*> members = players();
    std::erase_if(members, [guildId](const Player* player) { return player->guildId() != guildId; });
    return members;
}

Value& membership(Player& player) {
    return player["playerGuildInfo"];
}

int postOf(Player& player) {
    return membership(player)["post"].asInt();
}

std::string postNameOf(Player& player) {
    return of(player)[fmt::format("post_name_{}", postOf(player))].asString();
}

Value& found(Player& leader, const std::string& name, int flagId) {
    // The counter only goes up, so a disbanded guild's id is not given out again.
    const int id = add(shared("last-guild-id"), 1);
    Value& guild = shared("guilds").append(object({{"id", id},
                                                   {"guild_name", name},
                                                   {"flag_id", flagId},
                                                   {"apply_type", 0},
                                                   {"guild_announcement", "Welcome to the guild!"},
                                                   {"guild_score", 0},
                                                   {"post_name_0", "Serf"},
                                                   {"post_name_1", "Guard"},
                                                   {"post_name_2", "Elder"},
                                                   {"post_name_3", "Chief"},
                                                   {"create_player_id", leader.id()},
                                                   {"create_time", now()}}));
    // Gives each building its level 1, which hasRoom and the league read from the record.
    for (int building = 1; building <= std::ssize(kBuildings); ++building) setBuildingExp(guild, building, 0);
    join(leader, id, kLeaderPost);
    return guild;
}

void join(Player& player, int guildId, int post) {
    // Has to be read before the record changes, or the guild left behind would keep its old
    // "member_count".
    const int former = player.guildId();
    Value& record = membership(player);
    record["guild_id"] = guildId;
    record["post"] = post;
    record["update_time"] = now();
    // Requests end at every guild, not just at the one joined; this also happens on leaving, where
    // the new id is 0.
    for (const Value* guild : all()) removeFrom(notesOf((*guild)["id"].asInt())["requests"], "player_id", player.id());
    recount(former);
    recount(guildId);
}

void leave(Player& player) {
    join(player, 0);
    player["playerGuildBuild"]["invest_value"] = 0;
}

void disband(int guildId) {
    // The members go first: each departure looks up the notes of every listed guild, which would
    // create this guild's notes anew had they been removed already.
    for (Player* member : membersOf(guildId)) leave(*member);
    removeFrom(shared("guilds"), "id", guildId);
    shared("guild-notes").removeMember(std::to_string(guildId));
}

void setBuildingExp(Value& guild, int building, int exp) {
    // The level is worked out from 1 each time, so a lower total also lowers it. If rows 1 and 2
    // hold 100 and 300, a total of 250 gives level 2. Beyond the last row the level stops while
    // the total is kept.
    int level = 1;
    while (master(buildingNumbered(building).table).find({{"id", level + 1}}) &&
           exp >= expForLevel(building, level + 1)) {
        ++level;
    }
    guild[fmt::format("guild_build_{}_exp", building)] = exp;
    guild[fmt::format("guild_build_{}_level", building)] = level;
}

int expForLevel(int building, int level) {
    const auto& [table, threshold] = buildingNumbered(building);
    // A level's price stands in the row before it: level 3 reads row 2, and level 1 costs nothing.
    return level > 1 ? master(table).row(level - 1)[threshold].asInt() : 0;
}

void describe(Request& request) {
    Player& player = request.player();
    request.reply["playerGuildInfo"] = membership(player);
    if (const Value* guild = find(player.guildId())) request.reply["guildInfo"] = *guild;
}

std::function<void(Request&)> action(int leastPost, Action act) {
    return [leastPost, act = std::move(act)](Request& request) {
        Player& player = request.player();
        Value* guild = find(player.guildId());
        const Result result = !guild ? notMember : postOf(player) < leastPost ? notAllowed : done;
        // The handler may disband the guild, so the pointer is not used after this; describe looks
        // the guild up again.
        if (result == done) act(request, *guild);
        request.reply["result"] = result;
        describe(request);
    };
}

}  // namespace server::guilds
