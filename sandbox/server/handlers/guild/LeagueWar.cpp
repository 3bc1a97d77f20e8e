// The league's war: on Tuesdays, Thursdays and Saturdays, groups of four guilds fight in two windows of the evening.
// It follows the server's clock, however that jumps, and is played over the league socket.

#include "sandbox/server/Peer.h"
#include "sandbox/server/handlers/guild/League.h"
#include "sandbox/server/handlers/modes/Ladders.h"

namespace server::league {
namespace {

// In seconds after midnight: 18:30 and 22:00. leagueDay takes the last entry as the end of the
// day's fighting, so they must stay in rising order.
constexpr std::array kWindowStarts{18 * kSecondsPerHour + kSecondsPerHour / 2, 22 * kSecondsPerHour};
constexpr int kWindowLength = kSecondsPerHour / 2;
// The lowest seeded guilds have a hall of exactly 10, so all five seeded guilds qualify.
constexpr int kLeastHallLevel = 10;
constexpr int kGroupSize = 4;
constexpr int kFirstResource = 2000;
// How long mannedPost passes over a post after its defender has been beaten.
constexpr int kRoutSeconds = 30;
constexpr int kSecondsBetweenRaids = 45;
// For each group, not for the whole war.
constexpr unsigned kLogsKept = 50;

/// The "status" of a plunder.
enum Outcome { undecided = 0, drivenOff = 1, won = 2 };

/// What an action takes from the castle, or for a recovery gives to it.
struct Effect {
    // Both amounts are kept positive; strike decides whether the fortress loses or gains its
    // share.
    int resource;
    int fortress;
};
/// By action type.
constexpr std::array<Effect, 3> kEffects{{{120, 40}, {30, 100}, {0, 80}}};

/// "day" is the midnight before the running war, "window" the start of the running fight and "castles" every guild's
/// status; all are null in peace.
Value& war() {
    // endWar resets this one value, so castles, logs and the count of raids disappear together.
    return shared("league-war");
}

Value& logsOf(int groupId) {
    return war()["logs"][std::to_string(groupId)];
}

std::string roomOf(int groupId) {
    return fmt::format("league-{}", groupId);
}

int guildOf(const Value& castle) {
    return castle["guild_id"].asInt();
}

int groupOf(const Value& castle) {
    return castle["group_id"].asInt();
}

// The pointers lead into the stored castles, so changes through them last, but they must not be
// kept beyond endWar.
std::vector<Value*> castlesOf(int groupId) {
    std::vector<Value*> castles;
    for (Value& castle : war()["castles"]) {
        if (groupOf(castle) == groupId) castles.push_back(&castle);
    }
    return castles;
}

int groupCount() {
    // Rounds up: 5 castles make (5 + 3) / 4 = 2 groups, and none make 0.
    return (war()["castles"].size() + kGroupSize - 1) / kGroupSize;
}

int fullHealth(const Value& castle) {
    // Uses the level noted when the war began, so building up the fortress during the war does not
    // raise the limit.
    return master("mst_guild_fortress").row(castle["fortress_level"].asInt())["fortress_health"].asInt();
}

// Three fields belong to a post: without a suffix the defender on duty in this fight, with "_set"
// the one chosen for coming fights, and with "_time" the moment of the last defeat. One that was
// never written reads as 0.
Value& postField(int guildId, int post, const char* suffix = "") {
    return defendersOf(guildId)[fmt::format("defender_{}{}", post, suffix)];
}

// ---- As the socket has it

SocketGuildLeagueStatus statusMessage(const Value& castle) {
    SocketGuildLeagueStatus status;
    status.groupId = groupOf(castle);
    status.serverId = kServerId;
    status.guildId = guildOf(castle);
    status.guildName = castle["guild_name"].asString();
    status.guildScore = castle["guild_score"].asInt();
    status.fortressLevel = castle["fortress_level"].asInt();
    status.fortressHealth = castle["fortress_health"].asInt();
    status.resource = castle["resource"].asInt();
    return status;
}

SocketGuildLeagueDefender defenderMessage(int guildId) {
    SocketGuildLeagueDefender message;
    message.serverId = kServerId;
    message.guildId = guildId;
    // The pointers must be listed in the order of the posts, since their place in the array is
    // what ties them to a key.
    const auto fill = [guildId](const char* suffix, std::array<int*, kPosts> fields) {
        for (int post = 1; post <= kPosts; ++post) *fields[post - 1] = postField(guildId, post, suffix).asInt();
    };
    auto& m = message;
    fill("", {&m.defender1, &m.defender2, &m.defender3, &m.defender4, &m.defender5});
    fill("_time", {&m.defender1Time, &m.defender2Time, &m.defender3Time, &m.defender4Time, &m.defender5Time});
    fill("_set", {&m.defender1Set, &m.defender2Set, &m.defender3Set, &m.defender4Set, &m.defender5Set});
    return message;
}

SocketGuildLeagueLog logMessage(const Value& entry) {
    Player& actor = playerById(entry["player"].asInt());
    SocketGuildLeagueLog log;
    log.serverId1 = log.serverId2 = kServerId;
    log.guildId1 = entry["home"].asInt();
    // Both castles must be in the running war, as nothing here handles a missing one. That holds
    // because logs and castles are dropped together. The names come from the castles, so entries
    // stay readable after a guild is disbanded.
    log.guildName1 = (*castleOf(log.guildId1))["guild_name"].asString();
    log.playerId1 = actor.id();
    log.playerName1 = actor.name();
    log.playerModel1 = actor.info()["player_model"].asInt();
    log.guildId2 = entry["target"].asInt();
    log.guildName2 = (*castleOf(log.guildId2))["guild_name"].asString();
    log.type = entry["type"].asInt();
    log.status = entry["status"].asInt();
    log.resource = entry["resource"].asInt();
    log.fortress = entry["fortress"].asInt();
    log.createTime = entry["time"].asInt();
    return log;
}

SocketPlayerInfo profileMessage(Player& player) {
    SocketPlayerInfo profile;
    profile.id = player.id();
    profile.serverId = kServerId;
    profile.playerName = player.name();
    profile.playerLevel = player.level();
    profile.playerFigure = player.info()["player_figure"].asInt();
    return profile;
}

template <class Picture>
void describeCastles(Picture& picture, int groupId) {
    for (const Value* castle : castlesOf(groupId)) {
        picture.guildLeagueStatusList.push_back(statusMessage(*castle));
        // A disbanded guild keeps its castle until the war ends, but asking for its defenders
        // would create notes for a guild that is gone.
        if (guilds::find(guildOf(*castle)))
            picture.guildLeagueDefenderList.push_back(defenderMessage(guildOf(*castle)));
    }
}

// ---- Actions

/// Does the action to the target, and gives the resource and the fortress health that really changed.
Effect strike(Value& target, int type) {
    const int health = target["fortress_health"].asInt();
    const bool recovers = type == LeagueActionType::Recover;
    // The caps keep both values from falling below 0 and a recovery from passing full health. A
    // plunder of a castle with 100 resource and 30 health takes 100 and 30 instead of 120 and 40;
    // a recovery at 950 of 1000 gives 50 instead of 80.
    const Effect effect{std::min(kEffects[type].resource, target["resource"].asInt()),
                        std::min(kEffects[type].fortress, recovers ? fullHealth(target) - health : health)};
    add(target["resource"], -effect.resource);
    add(target["fortress_health"], recovers ? effect.fortress : -effect.fortress);
    return effect;
}

/// Carries an action out, logs it and tells the group.
SocketGuildLeagueLog perform(Player& actor, Value& home, Value& target, int type, Outcome outcome = won) {
    // A plunder that was driven off changes no castle, yet it is logged and announced with zeros.
    const Effect effect = outcome == won ? strike(target, type) : Effect{};
    if (type == LeagueActionType::Plunder && outcome == won) {
        // Only a plunder brings the spoils home. What a destruction takes from the target's
        // resource is lost to both sides.
        add(home["resource"], effect.resource);
        add(plunderOf(guildOf(home))["cur"][std::to_string(actor.id())], effect.resource);
    }
    const Value entry = object({{"player", actor.id()},
                                {"home", guildOf(home)},
                                {"target", guildOf(target)},
                                {"type", type},
                                {"status", outcome},
                                {"resource", effect.resource},
                                {"fortress", effect.fortress},
                                {"time", now()}});
    // Attacker and target share a group, so the one log serves both.
    Value& logs = logsOf(groupOf(home));
    logs.append(entry);
    // One entry is added at a time, so dropping the oldest is enough to get back to the limit.
    if (logs.size() > kLogsKept) logs.removeIndex(0, nullptr);

    GuildLeagueNotify notice;
    describeCastles(notice, groupOf(home));
    // The notice shows the castles as they are after the action, but of the log only the new
    // entry.
    notice.guildLeagueLogList = {logMessage(entry)};
    broadcast(roomOf(groupOf(home)), notice);
    return notice.guildLeagueLogList.front();
}

/// The first post whose defender can fight; 0 when the castle lies open.
int mannedPost(int guildId) {
    // A disbanded guild has nobody on guard, so its castle lies open.
    if (!guilds::find(guildId)) return 0;
    for (int post = 1; post <= kPosts; ++post) {
        // A defender beaten at second 1000 is passed over up to 1029 and fights again at 1030. A
        // post that was never beaten has time 0 and counts as ready.
        const bool routed = now() < postField(guildId, post, "_time").asInt() + kRoutSeconds;
        if (postField(guildId, post).asInt() != 0 && !routed) return post;
    }
    return 0;
}

void beginPlunder(Player& player, Value& home, Value& target, ActionGuildLeagueResponse& answer) {
    const int post = mannedPost(guildOf(target));
    // With no defender ready the plunder succeeds at once and is over in this one call. Otherwise
    // the battle is still to be fought, and its result arrives in a second call with the logId
    // given here.
    answer.isDirect = post == 0;
    if (answer.isDirect) {
        answer.guildLeagueLog = perform(player, home, target, LeagueActionType::Plunder);
        return;
    }
    answer.guildLeagueLog.status = undecided;
    answer.playerId = postField(guildOf(target), post).asInt();
    answer.logId = nextId();
    // There is one slot for each player, so starting another battle replaces this one, and the
    // result of the earlier is then refused.
    player.notes()["league-battle"] = object({{"id", answer.logId}, {"target", guildOf(target)}, {"post", post}});
}

SocketGuildLeagueLog endPlunder(Player& player, Value& home, Value& target, const ActionGuildLeagueRequest& request) {
    // The battle is taken out before it is checked, so a result counts once. A repeated call finds
    // null, whose id reads as 0 and cannot match, because act passes on only a logId other than 0.
    const Value battle = std::exchange(player.notes()["league-battle"], Value());
    require(battle["id"].asInt() == request.logId && battle["target"].asInt() == guildOf(target),
            "This battle is already over.", ResCode::Already);
    // Only a victory sends the defender away for a while; after a defeat the same post stands in
    // the way again.
    if (request.win) postField(guildOf(target), battle["post"].asInt(), "_time") = now();
    return perform(player, home, target, LeagueActionType::Plunder, request.win ? won : drivenOff);
}

// ---- The socket

void enter(Peer& peer, const EnterGuildLeagueRequest& request, EnterGuildLeagueResponse& answer) {
    require(peer.player().guildId() == request.guildId, "You are not in this guild.", ResCode::Forbid);
    const Value* home = castleOf(request.guildId);
    // Without a castle the answer keeps its defaults, and the player joins no room.
    if (!home) return;
    peer.join(roomOf(groupOf(*home)));
    answer.startDayFight = true;
    answer.startFight = isFightOn();
    describeCastles(answer, groupOf(*home));
    for (const Value& entry : logsOf(groupOf(*home))) answer.guildLeagueLogList.push_back(logMessage(entry));
    // Logs are stored oldest first but sent newest first.
    std::ranges::reverse(answer.guildLeagueLogList);

    // Covers every guild of the group, the caller's own included, so that defenders and log
    // entries can be matched to players.
    for (const Value* castle : castlesOf(groupOf(*home))) {
        for (Player* member : guilds::membersOf(guildOf(*castle))) {
            const std::string key = fmt::format("{}_{}", kServerId, member->id());
            answer.guildLeagueMemberMap[key] = profileMessage(*member);
            answer.guildLeagueMemberPoweMap[key] = describeOpponent(*member)["battle_power"].asInt();
        }
    }
}

void leave(Peer& peer, const ExitGuildLeagueRequest& request, ExitGuildLeagueResponse&) {
    peer.leave(roomOf(request.groupId));
}

void act(Peer& peer, const ActionGuildLeagueRequest& request, ActionGuildLeagueResponse& answer) {
    answer.actionType = request.actionType;
    Player& player = peer.player();
    const bool recovers = request.actionType == LeagueActionType::Recover;
    Value* home = castleOf(player.guildId());
    Value* target = recovers ? home : castleOf(request.targetGuildId);
    // A recovery is for the caller's own castle, the other actions for somebody else's. Both
    // castles must be of one group, because perform logs and announces in the group of the
    // attacker alone.
    require(home && target && groupOf(*home) == groupOf(*target) && (recovers || home != target),
            "There is no such castle.", ResCode::ParamError);
    // This is the second call of a plunder. Its permit was used up when the battle began, so none
    // is asked for here.
    if (request.logId != 0) {
        answer.guildLeagueLog = endPlunder(player, *home, *target, request);
        return;
    }

    // The action is cleared as it is read, so a permit serves once. A used or missing one is null
    // and equals no action type. guildLeagueGetPermit stores types 0 to 2 only, which also keeps
    // the index into kEffects within bounds.
    const Value permitted = std::exchange(permitOf(player)["action"], Value());
    require(isFightOn() && permitted == Value(request.actionType), "You have no permit for that.", ResCode::Forbid);
    // The game does not enter the league again after a reconnect, so acting joins the room.
    peer.join(roomOf(groupOf(*home)));
    if (request.actionType == LeagueActionType::Plunder) return beginPlunder(player, *home, *target, answer);
    answer.guildLeagueLog = perform(player, *home, *target, request.actionType);
}

// ---- The calendar

/// 1, 2 or 3 on a Tuesday, Thursday or Saturday until its last fight has ended; else 0.
int leagueDay() {
    // Index 0 is a Thursday, so entries 0, 2 and 5 are Thursday, Saturday and Tuesday.
    constexpr std::array kFromThursday{2, 0, 3, 0, 0, 1, 0};  // the epoch began on a Thursday
    // From 22:30 on the day no longer counts, which is what lets followClock end the war on the
    // same evening.
    if (now() >= startOfToday() + kWindowStarts.back() + kWindowLength) return 0;
    return kFromThursday[(startOfToday() / kSecondsPerDay + 1) % kFromThursday.size()];
}

/// The start of the window that the clock is in; 0 outside them.
int openWindow() {
    for (const int sinceMidnight : kWindowStarts) {
        const int start = startOfToday() + sinceMidnight;
        // The start belongs to the window and the end does not: 18:30:00 is inside, 19:00:00 is
        // outside. The full time is returned, so that windows of different days can be told apart.
        if (start <= now() && now() < start + kWindowLength) return start;
    }
    return 0;
}

void beginWar(int day) {
    // Marks the war as begun even if no guild qualifies; without it followClock would begin again
    // every second.
    war()["day"] = startOfToday();
    for (const Value* guild : guilds::all()) {
        const int guildId = (*guild)["id"].asInt();
        if ((*guild)["guild_build_1_level"].asInt() < kLeastHallLevel) continue;
        if (daysOf(guildId)[fmt::format("battle_flag_{}", day)].asInt() != 1) continue;
        // The count of castles before this one gives the group: the first four get 1, the fifth
        // gets 4 / 4 + 1 = 2. Groups thus fill in the order of the guilds, and only the last can
        // be short. Name, score and fortress level are copied as they stand now.
        Value castle = object({{"group_id", static_cast<int>(war()["castles"].size()) / kGroupSize + 1},
                               {"server_id", kServerId},
                               {"guild_id", guildId},
                               {"guild_name", (*guild)["guild_name"]},
                               {"guild_score", (*guild)["guild_score"]},
                               {"fortress_level", (*guild)["guild_build_3_level"]},
                               {"resource", kFirstResource}});
        // Needs the fortress level, so it can only follow once the castle has been put together.
        castle["fortress_health"] = fullHealth(castle);
        war()["castles"].append(castle);
        Value& plunder = plunderOf(guildId);
        // The latest plunder moves to "pre" and "cur" starts empty. This happens only to guilds
        // that take part, so the others keep the tables of their own last war.
        plunder["pre"] = std::exchange(plunder["cur"], Value());
    }
}

void beginFight(int window) {
    war()["window"] = window;
    for (const Value& castle : war()["castles"]) {
        if (!guilds::find(guildOf(castle))) continue;
        for (int post = 1; post <= kPosts; ++post) {
            // Puts the chosen defenders on duty; from here to the end of the fight a change of the
            // choice has no effect.
            postField(guildOf(castle), post) = postField(guildOf(castle), post, "_set").asInt();
        }
    }
}

void endFight(bool endsWar) {
    // Without this key isFightOn is false, which stops permits, actions and raids. The castles
    // stay, because the evening's second fight goes on with them.
    war().removeMember("window");
    GuildLeagueNotify notice;
    notice.endFight = true;
    notice.endDayFight = endsWar;
    for (int groupId = 1; groupId <= groupCount(); ++groupId) broadcast(roomOf(groupId), notice);
}

void payOut(int guildId, int place) {
    Value* guild = guilds::find(guildId);
    if (!guild) return;
    // Read once before the loop, so the points added below cannot lift the guild into another tier
    // and pay it twice.
    const int score = (*guild)["guild_score"].asInt();
    for (const Value& tier : master("mst_guild_league_reward").rows()) {
        if (score < tier["score_min"].asInt() || score > tier["score_max"].asInt()) continue;
        add((*guild)["guild_score"], tier[fmt::format("league_value_{}", place)].asInt());
        // Every present member is paid, whether or not they fought.
        for (Player* member : guilds::membersOf(guildId)) {
            add(purseOf(*member)["league_money"], tier[fmt::format("league_coin_{}", place)].asInt());
        }
    }
    // Clears those on duty only; the choice under "_set" stays for the next war.
    for (int post = 1; post <= kPosts; ++post) postField(guildId, post) = 0;
}

void endWar() {
    for (int groupId = 1; groupId <= groupCount(); ++groupId) {
        std::vector<Value*> castles = castlesOf(groupId);
        // Richest first, and on equal resource the higher score: 2120 beats 2000, and between two
        // castles with 2000 the score noted when the war began decides.
        std::ranges::sort(castles, std::greater(), [](const Value* castle) {
            return std::pair((*castle)["resource"].asInt(), (*castle)["guild_score"].asInt());
        });
        for (int place = 1; place <= std::ssize(castles); ++place) payOut(guildOf(*castles[place - 1]), place);
    }
    // Removes "day" along with the rest, which is the sign that the next league day may begin a
    // war.
    war() = Value();
}

/// The residents fight too: each castle in turn is plundered by its neighbour.
void raid() {
    war()["next-raid"] = now() + kSecondsBetweenRaids;
    // The count starts at 1, so turn - 1 below is never negative.
    const int turn = add(war()["raids"], 1);
    for (int groupId = 1; groupId <= groupCount(); ++groupId) {
        const std::vector<Value*> castles = castlesOf(groupId);
        // With four castles, turn 1 sends the second against the first, and turn 4 the first
        // against the fourth. Groups are filled without gaps, so none is empty here.
        Value& home = *castles[turn % castles.size()];
        Value& target = *castles[(turn - 1) % castles.size()];
        std::vector<Player*> raiders = guilds::membersOf(guildOf(home));
        std::erase_if(raiders, [](const Player* member) { return !member->isResident(); });
        // A castle alone in its group would be its own neighbour, and a guild without residents
        // has nobody to send.
        if (&home == &target || raiders.empty()) continue;
        // Goes straight to perform, so a raid needs no permit, meets no defender and succeeds.
        perform(*raiders[turn % raiders.size()], home, target, LeagueActionType::Plunder);
    }
}

void followClock() {
    const int day = leagueDay();
    const int window = day != 0 ? openWindow() : 0;
    // A war is over when its evening has ended, or when the clock has jumped to another day while
    // it was running.
    const bool warIsOver = war().isMember("day") && (day == 0 || war()["day"].asInt() != startOfToday());
    // The window differs both when none is open and when the clock has jumped straight into
    // another. endFight must come before endWar, since it finds the rooms to tell by counting the
    // castles.
    if (warIsOver || (isFightOn() && war()["window"].asInt() != window)) endFight(warIsOver);
    if (warIsOver) endWar();
    // Ending comes before beginning, so a jump from one league day into another is settled in a
    // single pass: old war closed, new one begun and, if a window is open, its fight started.
    if (day != 0 && !war().isMember("day")) beginWar(day);
    if (window != 0 && !isFightOn()) beginFight(window);
    // Before the first raid "next-raid" reads as 0, so that raid comes in the same second as the
    // start of the fight.
    if (isFightOn() && now() >= war()["next-raid"].asInt()) raid();
}

const Area leagueWar("league-war", [](Area& area) {
    area.message(enter);
    area.message(leave);
    area.message(act);
    area.everySecond(followClock);
});

}  // namespace

Value* castleOf(int guildId) {
    return findIn(war()["castles"], "guild_id", guildId);
}

// beginFight writes the key and endFight removes it, so this follows the last pass of followClock
// and not the clock itself.
bool isFightOn() {
    return war().isMember("window");
}

}  // namespace server::league
