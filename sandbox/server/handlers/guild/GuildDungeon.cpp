// The guild dungeon: the choice of chapters, the bosses that the members fight together, and the auction of their
// drops. A guild's bosses, damage records and lots last a week, from Tuesday to Tuesday.

#include "sandbox/server/Peer.h"
#include "sandbox/server/handlers/guild/Guilds.h"

namespace server {
namespace {

using namespace guilds;

// Each guild's notes hold the week's bosses, damage records and lots, which beginWeek discards
// together, and beside them the choice of chapters, which lasts. Fighters join a room by message,
// and their blows pass through hurtBoss, which on the kill pays DKP to everyone on record and puts
// up the drops. Members then bid that DKP in the auction by ordinary requests. passTime runs every
// second, closing due lots and then starting a new week where one is due.
constexpr int kFightsPerDay = 3;
constexpr int kCoolDownSeconds = 1800;
constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;
constexpr int kShortestAuction = 6 * 60 * 60;
constexpr int kTopRanks = 3;
constexpr int kTopRankDkp = 15;
constexpr int kOtherRankDkp = 10;
/// The midnight, in UTC+8, that began Tuesday 6 January 1970.
constexpr int kFirstTuesday = 5 * kSecondsPerDay - 8 * 60 * 60;

int startOfWeek() {
    // The remainder is the time since the week began: 100 seconds into any week it is 100, and
    // taking it away gives that Tuesday's midnight.
    return now() - (now() - kFirstTuesday) % kSecondsPerWeek;
}

const Value& dungeonOf(int bossId) {
    return master("mst_guild_dungeon_info").row({{"boss_id", bossId}});
}

int chapterOf(int bossId) {
    return dungeonOf(bossId)["top_dungeon_id"].asInt();
}

std::string roomOf(int guildId, int bossId) {
    // The guild is part of the name, so two guilds that fight the same boss do not share a room.
    return fmt::format("boss-{}-{}", guildId, bossId);
}

int guildIdOf(Player& player) {
    return of(player)["id"].asInt();
}

Value& settingOf(int guildId) {
    return notesOf(guildId)["dungeonSetting"];
}

/// "bosses", "records" and "lots" of this week.
Value& weekOf(int guildId) {
    return notesOf(guildId)["dungeonWeek"];
}

// A boss is created at full health when first asked for. Since beginWeek drops the list, this is
// also how a beaten boss returns the next week.
Value& bossState(int guildId, int bossId) {
    Value& bosses = weekOf(guildId)["bosses"];
    if (Value* state = findIn(bosses, "boss_id", bossId)) return *state;
    const Value& monster =
        master("mst_monster_info").row(master("mst_guild_boss_info").row(bossId)["monster_id"].asInt());
    return bosses.append(object({{"id", nextId()},
                                 {"guild_id", guildId},
                                 {"top_dungeon_id", chapterOf(bossId)},
                                 {"boss_id", bossId},
                                 {"blood", monster["health_point"]}}));
}

/// A boss's records, the greatest damage first.
std::vector<Value> ranking(int guildId, int bossId) {
    const Value& records = weekOf(guildId)["records"][std::to_string(bossId)];
    // The records are copied, so sorting leaves the stored order alone.
    std::vector<Value> ranked(records.begin(), records.end());
    // hurtBoss appends a record at a fighter's first damage, and the stable sort keeps that order
    // among equals: of two with the same damage, the one who struck first ranks higher.
    std::ranges::stable_sort(ranked, std::greater(), [](const Value& record) { return record["hurt"].asInt(); });
    return ranked;
}

Value& dkpOf(Player& player, int chapterId) {
    // DKP is kept for each chapter apart; points earned in one cannot be bid on drops of another.
    return player.ensure("playerDkpArray", "top_dungeon_id", chapterId);
}

// ---- Chapters

void openChosenChapters(Value& setting) {
    // The next choice is copied and not cleared, so it holds for the following weeks too until an
    // officer changes it.
    setting["dungeon_id_cur_1"] = setting["dungeon_id_next_1"];
    setting["dungeon_id_cur_2"] = setting["dungeon_id_next_2"];
}

/// A guild that has no chapter open need not wait for the next week.
void setGuildDungeon(Request& request) {
    Player& player = request.player();
    const Value& guild = of(player);
    require(postOf(player) >= kOfficerPost, "Only officers choose the dungeons.");
    for (const int chapterId : {request.number("nextId1"), request.number("nextId2")}) {
        const int needed =
            chapterId == 0 ? 0 : master("mst_guild_top_dungeon_info").row(chapterId)["open_level"].asInt();
        require(guild["guild_build_1_level"].asInt() >= needed, "The guild's level is too low for that chapter.");
    }
    Value& setting = settingOf(player.guildId());
    setting["dungeon_id_next_1"] = request.number("nextId1");
    setting["dungeon_id_next_2"] = request.number("nextId2");
    // Both places must be empty; a guild with even one chapter open keeps it until the week turns.
    if (setting["dungeon_id_cur_1"].asInt() == 0 && setting["dungeon_id_cur_2"].asInt() == 0)
        openChosenChapters(setting);
    request.reply = setting;
}

void beginWeek(int guildId) {
    BattleNotify over;
    over.reset = true;
    // The fighters have to be told before the week is replaced, because its list of bosses names
    // the rooms.
    for (const Value& boss : weekOf(guildId)["bosses"]) broadcast(roomOf(guildId, boss["boss_id"].asInt()), over);
    // The stored start is what passTime compares, so it marks the week as begun. Everything else
    // of the old week goes here, lots included.
    weekOf(guildId) = object({{"start", startOfWeek()}});
    // A guild that never chose has no setting object, and so nothing to open.
    if (settingOf(guildId).isObject()) openChosenChapters(settingOf(guildId));
}

// ---- The auction

void putUpDrops(int guildId, int bossId) {
    const auto putUp = [&](GoodsKind kind, int id) {
        // A lot starts with no bidder, shown by player_id 0. Items come in lots of 2 to 5,
        // equipment singly.
        weekOf(guildId)["lots"].append(object({{"id", nextId()},
                                               {"guild_id", guildId},
                                               {"boss_id", bossId},
                                               {"item_type", static_cast<int>(kind)},
                                               {"item_id", id},
                                               {"item_count", kind == GoodsKind::item ? randomInt(2, 5) : 1},
                                               {"player_id", 0},
                                               {"dkp_count", 0},
                                               {"status", 0},
                                               {"create_time", now()}}));
    };
    for (const int id : toInts(dungeonOf(bossId)["drop_equipment"])) putUp(GoodsKind::equipment, id);
    for (const int id : toInts(dungeonOf(bossId)["drop_item"])) putUp(GoodsKind::item, id);
}

/// The first midnight that leaves a lot six hours, or the end of its week.
int closingTimeOf(const Value& lot) {
    // Times are counted from kFirstTuesday, so that whole days and weeks in the divisions below
    // end at midnight in UTC+8.
    const int start = lot["create_time"].asInt() - kFirstTuesday;
    // Rounds up to a midnight: a lot from 17:00 closes that same night after 7 hours, one from
    // 19:00 only at the next midnight, after 29.
    const int midnight = (start + kShortestAuction + kSecondsPerDay - 1) / kSecondsPerDay * kSecondsPerDay;
    // The end of the week comes before the six hours: a lot put up on Monday at 20:00 closes at
    // midnight, 4 hours later.
    return kFirstTuesday + std::min(midnight, (start / kSecondsPerWeek + 1) * kSecondsPerWeek);
}

void closeDueLots(int guildId) {
    for (Value& lot : weekOf(guildId)["lots"]) {
        if (lot["status"].asInt() != 0 || now() < closingTimeOf(lot)) continue;
        // A closed lot is skipped from then on, so its goods are granted once. The winner's DKP
        // was already taken with the bid, and a lot without a bidder closes with no grant.
        lot["status"] = 1;
        if (Player* winner = findPlayer(lot["player_id"].asInt())) {
            winner->grantGoods(static_cast<GoodsKind>(lot["item_type"].asInt()), lot["item_id"].asInt(),
                               lot["item_count"].asInt());
        }
    }
}

void getGuildDpk(Request& request) {
    Player& player = request.player();
    const int bossId = request.number("bossId");
    request.reply["guildPlayerDkpArray"] = player["playerDkpArray"];
    for (const Value& lot : weekOf(guildIdOf(player))["lots"]) {
        if (lot["boss_id"].asInt() == bossId) request.reply["playerGuildDkpArray"].append(lot);
    }
}

/// A bid is paid at once, and returned when it is beaten.
void auction(Request& request, Value& guild) {
    Player& player = request.player();
    Value* found = findIn(weekOf(guild["id"].asInt())["lots"], "id", request.number("id"));
    require(found && (*found)["status"].asInt() == 0, "That auction is over.");
    Value& lot = *found;
    const Value& price =
        master("mst_guild_dkp").row({{"item_type", lot["item_type"].asInt()}, {"item_id", lot["item_id"].asInt()}});
    const int bid = request.number("dkpCount");
    const int standing = lot["dkp_count"].asInt();
    Player* leader = findPlayer(lot["player_id"].asInt());
    // A leader who has since left the guild no longer holds the price up, so the bidding starts
    // again from the base price.
    const bool contested = leader && leader->guildId() == player.guildId();
    // With a standing bid of 20 and a step of 5, the next bid must be at least 25.
    require(bid >= (contested ? standing + price["add_dkp"].asInt() : price["base_dkp"].asInt()),
            "You have been outbid.");

    const int chapterId = chapterOf(lot["boss_id"].asInt());
    Value& points = dkpOf(player, chapterId);
    // A leader who raises their own bid may count the standing one, which comes back on the next
    // line. With 5 points left, a standing bid of 20 and a new one of 25, 5 - 25 + 20 = 0 passes.
    require(add(points["dkp_num"], -bid) + (leader == &player ? standing : 0) >= 0, "You lack the DKP.");
    // The refund goes out even if the leader has left the guild, and must use the old leader and
    // bid, before the lot takes the new ones.
    if (leader) add(dkpOf(*leader, chapterId)["dkp_num"], standing);
    lot["player_id"] = player.id();
    lot["dkp_count"] = bid;
    request.reply["guildPlayerDkp"] = points;
    request.reply["playerGuildDkp"] = lot;
}

// ---- Bosses

void getBossInfo(Request& request) {
    Player& player = request.player();
    const int guildId = guildIdOf(player);
    for (const Value& dungeon :
         master("mst_guild_dungeon_info").where({{"top_dungeon_id", request.number("topDungeonId")}})) {
        const int bossId = dungeon["boss_id"].asInt();
        // Asking for the state also creates bosses that nobody has fought yet, so the reply shows
        // them at full health.
        request.reply["playerGuildDungeon"].append(bossState(guildId, bossId));
        for (const Value& record : ranking(guildId, bossId)) request.reply["playerGuildRecord"].append(record);
    }
    request.reply["guildPlayerDkpArray"] = player["playerDkpArray"];
}

bool isRested(Player& player) {
    // cd_time holds the moment of the last entry, not the end of the wait.
    return now() >= membership(player)["cd_time"].asInt() + kCoolDownSeconds;
}

void checkCDTime(Request& request) {
    request.reply["playerGuildInfo"] = membership(request.player());
    request.reply["check"] = isRested(request.player()) ? 1 : 0;
}

void rewardKill(int guildId, int bossId) {
    for (int rank = 1; const Value& record : ranking(guildId, bossId)) {
        Player& fighter = playerById(record["player_id"].asInt());
        // Everyone on record is paid: the first three 15 points, the rest 10. The rank is compared
        // before it is raised, so the third still counts among the top.
        add(dkpOf(fighter, chapterOf(bossId))["dkp_num"], rank++ <= kTopRanks ? kTopRankDkp : kOtherRankDkp);
    }
    putUpDrops(guildId, bossId);
}

void hurtBoss(Player& player, int bossId, int hurt) {
    const int guildId = guildIdOf(player);
    Value& boss = bossState(guildId, bossId);
    // Only health that is left can be dealt: a blow of 500 at a boss with 120 left counts as 120,
    // and a negative one as 0.
    const int dealt = std::clamp(hurt, 0, boss["blood"].asInt());
    // A dead boss always ends up here, so the kill is rewarded once and later blows leave no
    // record.
    if (dealt == 0) return;

    Value& records = weekOf(guildId)["records"][std::to_string(bossId)];
    Value* record = findIn(records, "player_id", player.id());
    if (!record) record = &records.append(player.newRecord(object({{"guild_id", guildId}, {"boss_id", bossId}})));
    add((*record)["hurt"], dealt);
    // add returns the health that remains; only the blow that brings it to 0 goes on to the kill.
    if (add(boss["blood"], -dealt) > 0) return;
    boss["killer"] = player.id();
    rewardKill(guildId, bossId);
}

void tellFighters(int guildId, int bossId) {
    const Value& boss = bossState(guildId, bossId);
    BattleNotify notice;
    notice.blood = boss["blood"].asInt();
    // A killId of -1 tells the fighters that the boss still lives.
    notice.killId = boss.get("killer", -1).asInt();
    notice.serverTime = now();
    for (const Peer* fighter : peersIn(roomOf(guildId, bossId))) {
        Member& member = notice.members.emplace_back();
        member.playerId = fighter->player().id();
        member.name = fighter->player().name();
    }
    broadcast(roomOf(guildId, bossId), notice);
}

void enterBattle(Peer& peer, const EnterBattleRequest& request, EnterBattleResponse& answer) {
    Player& player = peer.player();
    // A guildId of 0 is refused by itself, since it could otherwise match a player whose own
    // guildId is 0.
    require(request.guildId != 0 && player.guildId() == request.guildId, "You are not in this guild.", ResCode::Forbid);
    // Coming back after a lost connection uses up no fight and does not restart the cool-down. The
    // guild is checked in either case.
    if (!request.reconnect) {
        Value& record = membership(player);
        require(isRested(player) && record["guild_value"].asInt() > 0, "You cannot fight now.", ResCode::Forbid);
        add(record["guild_value"], -1);
        record["cd_time"] = now();
    }
    answer.serverTime = now();
    // Joining comes before the notice, so that the newcomer receives it and is listed in it.
    peer.join(roomOf(request.guildId, request.bossId));
    tellFighters(request.guildId, request.bossId);
}

void sendHurt(Peer& peer, const SendHurtRequest& request, SendHurtResponse& answer) {
    Player& player = peer.player();
    // The room is named after the player's present guild, so someone who has changed guilds since
    // entering is refused.
    require(peer.isIn(roomOf(player.guildId(), request.bossId)), "You are not in this battle.", ResCode::Forbid);
    hurtBoss(player, request.bossId, request.hurt);
    answer.serverTime = now();
    tellFighters(player.guildId(), request.bossId);
}

void exitBattle(Peer& peer, const ExitBattleRequest& request, ExitBattleResponse& answer) {
    // No notice is sent from here; the next entry or blow brings the others an updated list of
    // members.
    peer.leave(roomOf(request.guildId, request.bossId));
    answer.serverTime = now();
}

// ---- Time and seeds

void passTime() {
    for (const Value* guild : all()) {
        const int guildId = (*guild)["id"].asInt();
        // Lots close at the end of their week at the latest, and beginWeek throws them away.
        // Closing them first is what gives the last winners their goods.
        closeDueLots(guildId);
        // Comparing the stored start also begins a week for a guild that has none yet, and catches
        // up when the server was down as the week turned.
        if (weekOf(guildId)["start"].asInt() != startOfWeek()) beginWeek(guildId);
    }
}

void giveFights(Player& player) {
    // Set and not added, so unused fights do not carry over.
    membership(player)["guild_value"] = kFightsPerDay;
}

void seedFighter(Player& player) {
    giveFights(player);
    player["playerDkpArray"] = Value(Json::arrayValue);
    if (!player.isVeteran()) return;
    for (const Value& chapter : master("mst_guild_top_dungeon_info").rows()) {
        dkpOf(player, chapter["id"].asInt())["dkp_num"] = 40;
    }
}

void seedChapters() {
    for (const Value* guild : all()) {
        settingOf((*guild)["id"].asInt()) = object({{"dungeon_id_next_1", 3}, {"dungeon_id_next_2", 1}});
    }
    // With no week begun yet, passTime starts one for each guild, and that opens the chapters just
    // chosen.
    passTime();
}

/// "BOSS:HEALTH" has the guild's residents fight that boss down to that health.
void weakenBoss(Player& player, const std::string& value) {
    const auto colon = value.find(':');
    const int bossId = toInt(value.substr(0, colon));
    const int left = toInt(value.substr(colon + 1));
    std::vector<Player*> fighters = membersOf(guildIdOf(player));
    // Only residents fight, so the other members gain no damage record from this setting.
    std::erase_if(fighters, [](const Player* member) { return !member->isResident(); });
    for (Player* fighter : fighters) {
        // Read anew for each fighter, as the one before has lowered the health.
        const int excess = bossState(player.guildId(), bossId)["blood"].asInt() - left;
        // Each deals two fifths of what is left to do and the last deals the rest, so that the
        // records differ. From 1000 down to 100 with three fighters, that is 360, 216 and 324. A
        // target of 0 kills the boss and pays out as usual.
        hurtBoss(*fighter, bossId, fighter == fighters.back() ? excess : excess * 2 / 5);
    }
}

const Area guildDungeon("guild-dungeon", [](Area& area) {
    area.route("game/guild/setGuildDungeon", setGuildDungeon);
    area.route("game/guild/getBossInfo", getBossInfo);
    area.route("game/guild/checkCDTime", checkCDTime);
    area.route("game/guild/getGuildDpk", getGuildDpk);
    area.route("game/guild/auction", action(0, auction));
    area.message(enterBattle);
    area.message(sendHurt);
    area.message(exitBattle);

    area.seedPlayer(seedFighter);
    area.seedWorld(seedChapters);
    area.onNewDay(giveFights);
    area.everySecond(passTime);
    area.setting("guildBoss", weakenBoss);
});

}  // namespace
}  // namespace server
