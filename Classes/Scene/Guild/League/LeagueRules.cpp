/*
 * Gathers the league's rules that several screens share: the keys and order of guilds, the wording
 * of logs and times, and the upkeep of defender posts. Nothing is kept here; the functions work on
 * their arguments or read the player's data from the store. Clearing a post changes the stored
 * record as well as asking the server to do so.
 */
#include "Scene/Guild/League/LeagueRules.h"

#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "Web/WebApi.h"

// The separator keeps pairs apart that would otherwise run together: (1, 23) gives "1_23" and (12,
// 3) gives "12_3".
std::string makeKey(int a, int b) {
    return fmt::format("{}_{}", a, b);
}

std::string makeLog(const GuildLeagueLog* log) {
    // Each text gets the acting guild and player as its first two values, and the details after
    // them.
    const auto word = [log](const char* key, const auto&... details) {
        return tr(key, log->getGuildName1(), log->getPlayerName1(), details...);
    };
    const std::string& target = log->getGuildName2();
    switch (log->getType()) {
    case GuildLeagueLog::plunder:
        // A plunder that was not won names just the target. The won one passes resource before
        // fortress, while `destroy` passes fortress first, so the values must stay in the order of
        // their texts.
        if (log->getStatus() != GuildLeagueLog::won) return word("STRING_GUILD_LEAGUE_TIPS26_2", target);
        return word("STRING_GUILD_LEAGUE_TIPS26_1", target, log->getResource(), log->getFortress());
    case GuildLeagueLog::destroy:
        return word("STRING_GUILD_LEAGUE_TIPS26_3", target, log->getFortress(), log->getResource());
    case GuildLeagueLog::recover: return word("STRING_GUILD_LEAGUE_TIPS26_4", log->getFortress());
    default: return "";
    }
}

// Pairs compare the resource first and the score only on a tie: (500, 10) comes before (400, 90).
// Two equal guilds give false both ways, as a sort requires.
bool guildLeagueStatusSort(const GuildLeagueStatus* a, const GuildLeagueStatus* b) {
    return std::pair(a->getResource(), a->getGuildScore()) > std::pair(b->getResource(), b->getGuildScore());
}

// "Neither comes first" for a member without a record would be no strict weak ordering, which a sort must have.
bool GuildLeagueMemberSort::operator()(const PlayerGuildInfo* a, const PlayerGuildInfo* b) const {
    const auto weight = [this](const PlayerGuildInfo* member) {
        const FriendInfo* player = playerData()->getGuildFriendInfo(member->getPlayerId());
        // A chosen member with power 100 comes before an unchosen one with 9000, since the flag is
        // compared first. An empty optional is less than any value, so even a known power of 0
        // ranks above an unknown one.
        return std::pair(chosen.contains(member->getPlayerId()),
                         player ? std::optional(player->getBattlePower()) : std::nullopt);
    };
    return weight(a) > weight(b);
}

namespace league {

// The order of the flags must match the day names in `daysText`, which pairs them by index.
Days daysOf(const GuildLeagueArrange& arrange) {
    return {arrange.getBattleFlag1(), arrange.getBattleFlag2(), arrange.getBattleFlag3()};
}

std::string daysText(const Days& days) {
    if (days == Days{}) return tr("STRING_GUILD_LEAGUE_TIPS17_0");
    constexpr std::array kNames{"STRING_WEEK_TUESDAY", "STRING_WEEK_THURSDAY", "STRING_WEEK_SATURDAY"};
    std::string text;
    for (std::size_t day = 0; day < days.size(); ++day) {
        // The separator is put before each name but the first, so {1, 0, 1} gives Tuesday and
        // Saturday with one mark between them.
        if (days[day] == 1) text += (text.empty() ? "" : "、") + tr(kNames[day]);
    }
    return text;
}

// The start of each span is excluded and its end included: 15:00 and 18:30 give the first fight,
// 18:31 gives nothing, 19:01 gives the second. During a fight, and before 12:31 or after 22:00,
// the text is empty.
std::string nextWindowText(int now) {
    const auto at = [](int hour, int minute) { return Util::getFormationTime2(hour, minute, 0, true); };
    if (at(12, 30) < now && now <= at(18, 30)) return "18:30~19:00";
    if (at(19, 0) < now && now <= at(22, 0)) return "22:00~22:30";
    return "";
}

std::string bonusText(int fortressHealth) {
    return fmt::format("+{}%", healthBonus(fortressHealth));
}

// Taking the adjustment from the device's time gives the server's: with 1000 on the device, an
// adjustment of 40 and a moment at 900, 60 seconds have passed. A moment still to come gives a
// negative number.
int secondsSince(int serverTime) {
    return saturated::difference(saturated::difference(Util::getCurrentTime(), playerData()->getAdjustTime()),
                                 serverTime);
}

std::optional<GuildRef> ownGuild() {
    const ServerInfo* server = playerData()->getCurrentServerInfo();
    const GuildInfo* guild = playerData()->getGuildInfo();
    if (!server || !guild) return std::nullopt;
    return GuildRef{server->getId(), guild->getId()};
}

// Before the member list is loaded everybody would count as gone, and all five posts be cleared on the server.
bool hasLeftGuild(int playerId) {
    return playerData()->getGuildMemberCount() > 0 && !playerData()->isGuildMember(playerId);
}

void clearDefenderPost(int post) {
    GuildLeagueDefender* defenders = playerData()->getGuildLeagueDefender();
    const auto own = ownGuild();
    // Checked before the request goes out, so that without a stored record or an own guild neither
    // the server nor the store is touched.
    if (!defenders || !own) return;
    WebApi::setGuildLeagueDefenderBackground(own->serverId, own->guildId, post, 0);
    // Here too, or the formation would ask on closing about a post whose row it shows empty.
    defenders->setDefenderSet(post, 0);
}

void clearDepartedDefenders() {
    const GuildLeagueDefender* defenders = playerData()->getGuildLeagueDefender();
    if (!defenders) return;
    for (int post = 1; post <= GuildLeagueDefender::kPosts; ++post) {
        const int chosen = defenders->getDefenderSet(post);
        // 0 marks an empty post and must be skipped, or it could pass for a player who is gone and
        // cause a needless request.
        if (chosen != 0 && hasLeftGuild(chosen)) clearDefenderPost(post);
    }
}

}  // namespace league
