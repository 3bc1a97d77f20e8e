// Other players' summaries, and requests for friendship.

#include "sandbox/server/handlers/Guilds.h"
#include "sandbox/server/handlers/Ladders.h"

namespace server {
namespace {

// Shows other players to the one who asks and records requests for friendship. getFriendInfo
// starts from the other player's own record and adds heroes, power and, for guild members, guild
// details. addFriend builds one record that describes both players and puts it into both lists, so
// either side finds it in its own data.
void getFriendInfo(Request& request) {
    Player& other = playerById(request.number("friendId"));
    request.reply = other.info();
    request.reply["hero"] = fightingHeroes(other);
    request.reply["battle_power"] = describeOpponent(other)["battle_power"];
    if (other.guildId() == 0) return;
    request.reply["guildName"] = guilds::of(other)["guild_name"];
    request.reply["guildPost"] = guilds::postNameOf(other);
    request.reply["post"] = guilds::postOf(other);
}

// Writes the fields of one side, such as player_name_1 and player_level_1 for the player who
// asked.
void describeSide(Value& friendship, int side, Player& player) {
    friendship[fmt::format("player_id_{}", side)] = player.id();
    for (const char* field : {"name", "level"}) {
        friendship[fmt::format("player_{}_{}", field, side)] = player.info()[fmt::format("player_{}", field)];
    }
    friendship[fmt::format("player_gender_{}", side)] = player.info()["gender"];
}

void addFriend(Request& request) {
    Player& player = request.player();
    Player& other = playerById(request.number("friendId"));
    require(&other != &player, "You cannot befriend yourself.");
    // Set before the search, so a repeated request is answered with 0 as well, only without a
    // playerFriend.
    request.reply["result"] = 0;
    // Both columns are searched because the other player may have asked first and then stands on
    // side 1.
    for (const char* side : {"player_id_1", "player_id_2"}) {
        if (player.find("playerFriendArray", side, other.id())) return;
    }
    Value friendship = object({{"id", nextId()}, {"state", 0}});
    describeSide(friendship, 1, player);
    describeSide(friendship, 2, other);
    request.reply["playerFriend"] = player["playerFriendArray"].append(friendship);
    // The same id and sides go into both lists; the copies must agree, as the asker is told only
    // by being side 1.
    other["playerFriendArray"].append(friendship);
}

const Area friends("friends", [](Area& area) {
    area.route("game/friend/getFriendInfo", getFriendInfo);
    area.route("game/friend/addFriend", addFriend);
});

}  // namespace
}  // namespace server
