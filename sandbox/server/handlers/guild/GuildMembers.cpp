// Founding, joining, running and leaving a guild, and the guilds that a new world begins with.

#include "sandbox/server/handlers/guild/Guilds.h"

namespace server {
namespace {

using namespace guilds;

constexpr int kFoundingPrice = 2000;
constexpr int kFoundingLevel = 25;
/// Founding is the one action that reports success with 1.
constexpr int kFounded = 1;
// The "apply_type" with which applyGuild takes a player in on the spot; with another value the
// request waits for an answer.
constexpr int kJoinAtOnce = 1;
/// How long a guild that a resident leads takes to accept a request.
constexpr int kResidentsAnswerSeconds = 60;
// A ceiling on the whole list, so requests that are there already count towards it.
constexpr int kApplicantsOfNewGuild = 2;

int idOf(const Value& guild) {
    return guild["id"].asInt();
}

// The reference leads into the stored notes, and join removes entries from them, so a loop that
// joins applicants has to walk a copy.
Value& requestsOf(const Value& guild) {
    return notesOf(idOf(guild))["requests"];
}

// The level of building 1 picks the row that holds the limit. With a limit of 20, a guild of 19
// has room and one of 20 has none. The guild's own count is current because join recounts it.
bool hasRoom(const Value& guild) {
    const Value& level = master("mst_guild_base_info").row(guild["guild_build_1_level"].asInt());
    return guild["member_count"].asInt() < level["member_count"].asInt();
}

// Asking twice keeps the first entry with its "create_time", so a second request does not restart
// the wait in answerForResidents.
void addRequest(const Value& guild, const Player& applicant) {
    if (findIn(requestsOf(guild), "player_id", applicant.id())) return;
    requestsOf(guild).append(applicant.newRecord(object({{"guild_id", idOf(guild)}, {"create_time", now()}})));
}

// Asking does not bind a resident, so the same ones may ask at several guilds; join withdraws
// their other requests once one takes them in.
void attractApplicants(const Value& guild) {
    for (const Player* resident : residents()) {
        if (resident->guildId() == 0 && requestsOf(guild).size() < kApplicantsOfNewGuild) addRequest(guild, *resident);
    }
}

// ---- Looking at guilds

void describeOwn(Request& request) {
    // Without a guild nothing is added, so applyGuild's reply holds guild data only if the player
    // was taken in or had a guild before.
    if (request.player().guildId() == 0) return;
    describe(request);
    request.reply["playerGuildBuild"] = request.player()["playerGuildBuild"];
}

// One pass fills the three arrays, so an index means the same member in each.
void listMembers(Request& request, const Value& guild) {
    for (Player* member : membersOf(idOf(guild))) {
        request.reply["playerInfoArray"].append(member->info());
        request.reply["playerGuildInfoArray"].append(membership(*member));
        request.reply["playerGuildBuildArray"].append((*member)["playerGuildBuild"]);
    }
}

void detailGuildInfo(Request& request) {
    Player& player = request.player();
    const Value* guild = find(player.guildId());
    if (!guild) return;
    describeOwn(request);
    listMembers(request, *guild);
    request.reply["guildPlayerDkpArray"] = player["playerDkpArray"];
    request.reply["guildDungeonSetting"] = notesOf(player.guildId())["dungeonSetting"];
    request.reply["guildLeagueFlag"] = 1;
    // Any member sees how many players ask; the requests themselves come from getRequireList,
    // which takes an officer.
    request.reply["requireCount"] = requestsOf(*guild).size();
}

void guildList(Request& request) {
    for (const Value* guild : all()) request.reply["guildInfoArray"].append(*guild);
}

void searchGuild(Request& request) {
    if (const Value* guild = find(request.number("guildId"))) request.reply["guildInfoArray"].append(*guild);
}

// ---- Coming and going

void createGuild(Request& request) {
    Player& player = request.player();
    const std::string& name = request.text("guildName");
    const int flagId = request.number("flagId");
    require(player.guildId() == 0, "You are in a guild already.");
    require(player.level() >= kFoundingLevel, "Your level is too low to found a guild.");
    for (const Value* guild : all()) require((*guild)["guild_name"] != name, "That name is taken.");
    // The price falls due only after the checks above, so a founding that they refuse costs
    // nothing.
    player.charge(Currency::diamond, kFoundingPrice);

    // found has already made the player the leader, so describeOwn below finds the new guild.
    attractApplicants(found(player, name, flagId));
    describeOwn(request);
    request.reply["result"] = kFounded;
}

void applyGuild(Request& request) {
    Player& player = request.player();
    const Value* guild = find(request.number("guildId"));
    require(guild != nullptr, "That guild is gone.");
    // A player who has a guild is not refused: nothing changes, and the reply describes the
    // present guild.
    if (player.guildId() == 0) {
        // Room is needed even to leave a request, and it is tested again at acceptance, since the
        // guild may fill up meanwhile.
        require(hasRoom(*guild), "That guild is full.");
        if ((*guild)["apply_type"].asInt() == kJoinAtOnce) {
            join(player, idOf(*guild));
        } else {
            addRequest(*guild, player);
        }
    }
    describeOwn(request);
}

void answerForResidents() {
    // A guild that a player leads is passed over: its requests wait for agreeGuildRequire or
    // ignoreGuildRequire.
    for (const Value* guild : all()) {
        const auto leads = [](Player* member) { return member->isResident() && postOf(*member) == kLeaderPost; };
        if (requestsOf(*guild).empty() || std::ranges::none_of(membersOf(idOf(*guild)), leads)) continue;
        // join deletes the applicant's entry from the stored list, so the loop walks a copy. It
        // deletes their entries at the other guilds too, so somebody who asked two guilds ends up
        // in the first that takes them.
        for (const Value& asked : Value(requestsOf(*guild))) {
            Player& applicant = playerById(asked["player_id"].asInt());
            // A request made at second 1000 is due from second 1060 on.
            const bool due = now() >= asked["create_time"].asInt() + kResidentsAnswerSeconds;
            // Room is tested for each applicant: with one place left, the first is taken in and
            // the next keeps waiting.
            if (due && !applicant.isResident() && hasRoom(*guild)) join(applicant, idOf(*guild));
        }
    }
}

void quitGuild(Request& request, Value&) {
    // Keeps the guild from being left without a leader; disbandGuild is the leader's way out.
    require(postOf(request.player()) != kLeaderPost, "The leader cannot leave.");
    leave(request.player());
}

// ---- Administration

void getRequireList(Request& request, Value& guild) {
    for (const Value& asked : requestsOf(guild)) {
        request.reply["guildRequireArray"].append(asked);
        request.reply["playerInfoArray"].append(playerById(asked["player_id"].asInt()).info());
    }
}

void agreeGuildRequire(Request& request, Value& guild) {
    const int playerId = request.number("playerId");
    // join would move a player out of another guild without asking, so only somebody on the list
    // may be taken in. join also takes the entry off the list.
    require(findIn(requestsOf(guild), "player_id", playerId) != nullptr, "That player no longer asks to join.");
    require(hasRoom(guild), "The guild is full.");
    join(playerById(playerId), idOf(guild));
    listMembers(request, guild);
}

void ignoreGuildRequire(Request& request, Value& guild) {
    // Only this guild's list is touched; the player's requests to other guilds stand.
    removeFrom(requestsOf(guild), "player_id", request.number("playerId"));
}

// The request may name any player, so both guild and rank are checked. The comparison is strict:
// an officer with post 2 reaches posts 0 and 1 but not another officer, and nobody reaches
// themselves.
Player& subordinate(Request& request) {
    Player& member = playerById(request.number("memberId"));
    require(member.guildId() == request.player().guildId(), "That player has left the guild.");
    require(postOf(member) < postOf(request.player()), "That member does not rank below you.");
    return member;
}

void setPost(Request& request, Value&) {
    const int post = request.number("post");
    // The post given must lie below the caller's own: a leader gives 0 to 2, an officer 0 or 1. So
    // this call cannot make a second leader.
    require(post >= 0 && post < postOf(request.player()), "You cannot give that post.");
    membership(subordinate(request))["post"] = post;
}

void editGuildPostName(Request& request, Value& guild) {
    for (int post = 0; post <= kLeaderPost; ++post) {
        guild[fmt::format("post_name_{}", post)] = request.text(fmt::format("postName{}", post));
    }
}

// ---- Seeds

struct SeededGuild {
    const char* name;
    const char* announcement;
    // Besides the flag, the row gives the hall's level, from which seedGuild derives the fortress,
    // and the number of residents to take from the pool.
    int flagId;
    int level;
    int score;
    int applyType;
    int members;
};

// The order matters: found numbers guilds from 1 in a new world, so the first row becomes
// kVeteransGuildId. The rows use 7 + 4 + 4 + 4 + 4 = 23 residents, and residents() must supply at
// least that many.
constexpr std::array<SeededGuild, 5> kSeededGuilds{{
    {"Marsh Wardens", "Invest daily, and meet at the boss!", 0, 12, 1250, 0, 7},
    {"Iron Herons", "Strong arms wanted.", 10311, 13, 1900, 0, 4},
    {"Reed Runners", "All are welcome here, young and old.", 44, 11, 1100, kJoinAtOnce, 4},
    {"Night Owls", "We fight after dark.", 43, 10, 640, 0, 4},
    {"Gold Finches", "Small, but we share.", 17, 10, 210, kJoinAtOnce, 4},
}};

void seedGuild(const SeededGuild& seed, std::span<Player* const> members) {
    Value& guild = found(*members.front(), seed.name, seed.flagId);
    guild["guild_announcement"] = seed.announcement;
    guild["guild_score"] = seed.score;
    guild["apply_type"] = seed.applyType;
    // Going through the experience keeps total and level in agreement. The fortress stands 8
    // levels below the hall: a hall of 12 gives a fortress of 4.
    setBuildingExp(guild, 1, expForLevel(1, seed.level));
    setBuildingExp(guild, 2, expForLevel(2, 3));
    setBuildingExp(guild, 3, expForLevel(3, seed.level - 8));
    for (int index = 0; index < std::ssize(members); ++index) {
        // Posts fall with the index: 3, 2, 1, then 0 for the rest. The founder at index 0 is
        // joined again and stays leader. In a guild of seven the investments run from 280 down to
        // 40.
        join(*members[index], idOf(guild), std::max(kLeaderPost - index, 0));
        (*members[index])["playerGuildBuild"]["invest_value"] = 40 * (seed.members - index);
    }
}

void seedGuilds() {
    const std::vector<Player*> everyone = residents();
    // The span points into the vector above, which must outlive it; each guild cuts its members
    // off the front, so no resident is placed twice.
    std::span<Player* const> unplaced = everyone;
    for (const SeededGuild& seed : kSeededGuilds) {
        seedGuild(seed, unplaced.first(seed.members));
        unplaced = unplaced.subspan(seed.members);
    }
    attractApplicants(*find(kVeteransGuildId));
}

/// The first veteran takes the guild over from its resident leader; later ones are officers.
void seatVeteran(Player& veteran) {
    int post = kOfficerPost;
    for (Player* member : membersOf(kVeteransGuildId)) {
        // The test for a resident keeps a veteran who leads already from being displaced by the
        // next one.
        if (member->isResident() && postOf(*member) == kLeaderPost) {
            membership(*member)["post"] = kOfficerPost;
            post = kLeaderPost;
        }
    }
    join(veteran, kVeteransGuildId, post);
    membership(veteran)["guild_money"] = 2000;
}

void seedMember(Player& player) {
    // The blank membership has to be there first, because seatVeteran joins the player and writes
    // into it.
    membership(player) = player.newRecord(object({{"guild_id", 0}, {"post", 0}, {"guild_money", 0}}));
    player["playerGuildBuild"] = player.newRecord();
    // While the veterans' guild does not exist, before the world is seeded or after it has been
    // disbanded, a veteran starts without a guild.
    if (player.isVeteran() && find(kVeteransGuildId)) seatVeteran(player);
}

void routeAdministration(Area& area) {
    // Every route made here passes through action, so the handlers get a guild that exists and a
    // caller who is at least an officer. Only rank between members is left for them to check.
    const auto route = [&area](const char* call, Action act) {
        area.route(std::string("game/guild/") + call, action(kOfficerPost, std::move(act)));
    };
    route("getRequireList", getRequireList);
    route("agreeGuildRequire", agreeGuildRequire);
    route("ignoreGuildRequire", ignoreGuildRequire);
    route("setPost", setPost);
    route("editGuildPostName", editGuildPostName);
    route("fireMember", [](Request& request, Value&) { leave(subordinate(request)); });
    route("setApplyType", [](Request& request, Value& guild) { guild["apply_type"] = request.number("applyType"); });
    route("changeFlag", [](Request& request, Value& guild) { guild["flag_id"] = request.number("flagId"); });
    route("editAnnouncement",
          [](Request& request, Value& guild) { guild["guild_announcement"] = request.text("announcement"); });
}

const Area guildMembers("guild", [](Area& area) {
    area.route("game/guild/guildInfo", describeOwn);
    area.route("game/guild/detailGuildInfo", detailGuildInfo);
    area.route("game/guild/guildList", guildList);
    area.route("game/guild/searchGuild", searchGuild);
    area.route("game/guild/createGuild", createGuild);
    area.route("game/guild/applyGuild", applyGuild);
    area.route("game/guild/quitGuild", action(0, quitGuild));
    area.route("game/guild/disbandGuild", action(kLeaderPost, [](Request&, Value& guild) { disband(idOf(guild)); }));
    // One server plays every host, so the cross-server host has nothing of its own to forget.
    area.route("game/guild/guildRemove", [](Request&) {});
    routeAdministration(area);

    area.seedPlayer(seedMember);
    area.seedWorld(seedGuilds);
    area.onStart(describeOwn);
    area.everySecond(answerForResidents);
    // Places the player directly, with post 0 and without a request.
    area.setting("guild", [](Player& player, const std::string& id) { join(player, toInt(id)); });
});

}  // namespace
}  // namespace server
