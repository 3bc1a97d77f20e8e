/*
 * Sends the guild, guild league and guild campaign requests: a method puts its arguments under the
 * server's parameter names and hands them to sendApiCall with a path and the caller's callbacks. A
 * call that gives just a path takes the default host, transport, timeout and spinner, while
 * several league and campaign calls name another host. Some values come from DataManager at the
 * moment of the call, so the store has to hold them by then. Disbanding has a second step: its
 * success callback is wrapped, so that a confirmed reply sends guildRemove before the caller hears
 * of it.
 */
#include "Manager/DataManager.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Web/Api/ApiCall.h"
#include "Web/ReplyEnvelope.h"
#include "Web/WebApi.h"

namespace {

/// Whether the server has disbanded the guild: a success whose integer "result" is 0 or 1, as the guild screen reads
/// it.
bool reportsDisbanded(const char* body) {
    // The decrypted text is kept in a local because the parser gets a bare pointer into it.
    // c_str() passes no length either, so the parser sees the text up to the first zero byte and
    // nothing after it.
    const std::string padded = envelope::decrypt(body);
    const JsonValue reply = JsonValue::parse(padded.c_str());
    const JsonValue result = reply["data"]["result"];
    // The type is tested before the value, so that a result of another type is not converted into
    // a 0 or 1 by asInt(). With the success code, a result of 1 gives true, while 2 or the string
    // "1" gives false.
    return reply["code"].asInt() == envelope::kSuccessCode && result.isInt() &&
           (result.asInt() == 0 || result.asInt() == 1);
}

/// Adds to the caller's callbacks that the cross-server host is told when the disbanding has worked; told at once, it
/// would forget a guild that a refused or lost disbanding leaves standing. The ids are taken now, because the store
/// forgets the guild.
WebCallbacks removingGuildAfter(WebCallbacks callbacks) {
    // Both records are read while the request is being built, before the reply can change the
    // store.
    const ServerInfo* server = DataManager::sharedInstance()->getCurrentServerInfo();
    const GuildInfo* guild = DataManager::sharedInstance()->getGuildInfo();
    // Without a server or a guild there are no ids to send. The callbacks go back unwrapped, so
    // the disbanding itself is still requested, but the cross-server host is not told.
    if (!server || !guild) return callbacks;

    // The lambda below holds its own copy of these ids, since it runs after this function has
    // returned and must not reach back into the guild record.
    const ApiParameters ids = {{"serverId", server->getId()}, {"guildId", guild->getId()}};
    // The capture copies the caller's handler before the assignment replaces it, so the new
    // handler can still call the old one. Only success is replaced; whatever else the callbacks
    // hold stays as the caller set it.
    callbacks.success = [ids, success = callbacks.success](const char* body, HttpResponse* response) {
        if (reportsDisbanded(body)) {
            // This notice runs behind the player's back: no spinner, and empty callbacks, so its
            // outcome reaches nobody and cannot disturb the disbanding's own reply.
            sendApiCall({.path = "game/guild/guildRemove",
                         .host = ApiHost::crossServer,
                         .transport = WebTransport::own,
                         .spinner = false},
                        ids, {});
        }
        // The caller's handler gets the untouched body whether or not the guild counted as
        // disbanded, and judges the reply itself. It may be empty, hence the test.
        if (success) success(body, response);
    };
    return callbacks;
}

}  // namespace

// ---- Guild and guild league ----

void WebApi::getGuildInfo(const WebCallbacks& callbacks) {
    // The bare string fills the first member of the call description, its path; the other members
    // keep their defaults.
    sendApiCall({"game/guild/guildInfo"}, {}, callbacks);
}

void WebApi::getDetailGuildInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/detailGuildInfo"}, {}, callbacks);
}

void WebApi::getGuildList(const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/guildList"}, {}, callbacks);
}

// Looks a guild up by its id; there is no search by name here.
void WebApi::searchGuild(int guildId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/searchGuild"}, {{"guildId", guildId}}, callbacks);
}

void WebApi::applyGuild(int guildId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/applyGuild"}, {{"guildId", guildId}}, callbacks);
}

// The name goes out as typed: it is neither trimmed nor checked for length or emptiness here.
void WebApi::createGuild(const std::string& guildName, int flagId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/createGuild"}, {{"guildName", guildName}, {"flagId", flagId}}, callbacks);
}

void WebApi::getRequireList(const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/getRequireList"}, {}, callbacks);
}

// The request to join is identified by the player's id, as in ignoreGuildRequire, not by an id of
// its own.
void WebApi::agreeGuildRequire(int playerId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/agreeGuildRequire"}, {{"playerId", playerId}}, callbacks);
}

void WebApi::ignoreGuildRequire(int playerId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/ignoreGuildRequire"}, {{"playerId", playerId}}, callbacks);
}

void WebApi::setApplyType(int applyType, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/setApplyType"}, {{"applyType", applyType}}, callbacks);
}

void WebApi::setPost(int memberId, int post, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/setPost"}, {{"memberId", memberId}, {"post", post}}, callbacks);
}

void WebApi::fireMember(int memberId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/fireMember"}, {{"memberId", memberId}}, callbacks);
}

// The names run from post 3 down to post 0. All four are strings, so swapped arguments compile and
// would rename the wrong posts. All four are sent every time, including those that have not
// changed.
void WebApi::editGuildPostName(const std::string& postName3, const std::string& postName2, const std::string& postName1,
                               const std::string& postName0, const WebCallbacks& callbacks) {
    sendApiCall(
        {"game/guild/editGuildPostName"},
        {{"postName3", postName3}, {"postName2", postName2}, {"postName1", postName1}, {"postName0", postName0}},
        callbacks);
}

// The path ends in changeFlag, not in the method's name, so look for the path when matching this
// call to server logs.
void WebApi::changeGuildFlagId(int flagId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/changeFlag"}, {{"flagId", flagId}}, callbacks);
}

void WebApi::editGuildAnnouncement(const std::string& announcement, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/editAnnouncement"}, {{"announcement", announcement}}, callbacks);
}

void WebApi::invest(int buildId, int investId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/invest"}, {{"buildId", buildId}, {"investId", investId}}, callbacks);
}

void WebApi::quitGuild(const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/quitGuild"}, {}, callbacks);
}

// The wrapping happens before the request leaves, because the guild's ids must be read while the
// store still has them. The second request follows only if the reply reports a disbanded guild.
void WebApi::disbandGuild(const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/disbandGuild"}, {}, removingGuildAfter(callbacks));
}

void WebApi::getGuildBossInfo(int guildId, int topDungeonId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/getBossInfo"}, {{"guildId", guildId}, {"topDungeonId", topDungeonId}}, callbacks);
}

void WebApi::setGuildDungeonSetting(int guildId, int nextId1, int nextId2, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/setGuildDungeon"}, {{"guildId", guildId}, {"nextId1", nextId1}, {"nextId2", nextId2}},
                callbacks);
}

void WebApi::checkCDTime(const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/checkCDTime"}, {}, callbacks);
}

// The path says getGuildDpk, while guildAuction sends dkpCount. Both are names shared with the
// server, so neither can be respelled on this side alone.
void WebApi::getGuildAuctionList(int guildId, int bossId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/getGuildDpk"}, {{"guildId", guildId}, {"bossId", bossId}}, callbacks);
}

void WebApi::guildAuction(int id, int dkpCount, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/auction"}, {{"id", id}, {"dkpCount", dkpCount}}, callbacks);
}

void WebApi::getGuildShop(int guildId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/getGuildShop"}, {{"guildId", guildId}}, callbacks);
}

void WebApi::guildShopBuyItem(int shopItemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/buyItem"}, {{"shopItemId", shopItemId}}, callbacks);
}

// Asks the default host and leaves the guild unnamed; getGuildLeagueInfo1 asks the cross-server
// host and has to spell out server, guild and player.
void WebApi::getGuildLeagueInfo2(bool getAll, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/getSelfGuildLeagueInfo"}, {{"getAll", getAll}}, callbacks);
}

// The caller chooses the action, but the key comes from the store at this moment, so the key must
// have been stored before this is called.
void WebApi::guildLeagueGetPermit(int actionType, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/guildLeagueGetPermit"},
                {{"actionType", actionType}, {"actionKey", DataManager::sharedInstance()->getGuildLeagueActionKey()}},
                callbacks);
}

// The slot travels as "idx", together with the item id, as in guildCompaignBuyItem.
void WebApi::guildLeagueBuyItem(int slot, int itemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guild/buyLeagueItem"}, {{"idx", slot}, {"itemId", itemId}}, callbacks);
}

// The cross-server host gets the player's name, looks and level as parameters, taken from the
// caller and not from the store. This call sets kCrossServerTimeout, which the other league calls
// here leave at the default.
void WebApi::getGuildLeagueInfo1(int serverId, int guildId, int fortressLevel, int playerId,
                                 const std::string& playerName, int playerModel, int playerFigure, int playerLevel,
                                 const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/guild/getGuildLeagueInfo", .host = ApiHost::crossServer, .timeout = kCrossServerTimeout},
                {{"serverId", serverId},
                 {"guildId", guildId},
                 {"fortressLevel", fortressLevel},
                 {"playerId", playerId},
                 {"playerName", playerName},
                 {"playerModel", playerModel},
                 {"playerFigure", playerFigure},
                 {"playerLevel", playerLevel}},
                callbacks);
}

void WebApi::getGuildLeagueRank(int serverId, int guildId, const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/guild/guildLeagueBattleRank", .host = ApiHost::crossServer},
                {{"serverId", serverId}, {"guildId", guildId}}, callbacks);
}

// The three flags are sent together, so a caller that changes one must pass the current values of
// the other two.
void WebApi::setGuildLeagueArrange(int serverId, int guildId, int flag1, int flag2, int flag3,
                                   const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/guild/setGuildLeagueArrange", .host = ApiHost::crossServer},
                {{"serverId", serverId}, {"guildId", guildId}, {"flag1", flag1}, {"flag2", flag2}, {"flag3", flag3}},
                callbacks);
}

// Sends the same request as setGuildLeagueDefenderBackground, but with the default transport and
// spinner and with callbacks, for a caller that needs the answer.
void WebApi::setGuildLeagueDefender(int serverId, int guildId, int post, int defenderId,
                                    const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/guild/setGuildLeagueDefender", .host = ApiHost::crossServer},
                {{"serverId", serverId}, {"guildId", guildId}, {"post", post}, {"defenderId", defenderId}}, callbacks);
}

// Same path and parameters as setGuildLeagueDefender, but without spinner or callbacks: the caller
// cannot learn whether the defender was set. A change to the parameters has to be made in both.
void WebApi::setGuildLeagueDefenderBackground(int serverId, int guildId, int post, int defenderId) {
    sendApiCall({.path = "game/guild/setGuildLeagueDefender",
                 .host = ApiHost::crossServer,
                 .transport = WebTransport::own,
                 .spinner = false},
                {{"serverId", serverId}, {"guildId", guildId}, {"post", post}, {"defenderId", defenderId}}, {});
}

// The server id picks the host through the call description and is not among the parameters; only
// the player's id is.
void WebApi::getGuildLeagueOpponent(int serverId, int playerId, const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/guild/getGuildLeagueOpponent", .host = ApiHost::otherServer, .serverId = serverId},
                {{"playerId", playerId}}, callbacks);
}

// ---- Guild campaign ----

void WebApi::getGuildCompaignInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/guildcompaign/getCompaignInfo"}, {}, callbacks);
}

// Without a value from playerOnServer() no request is sent and neither callback runs, so a caller
// must not wait for one. The same holds for getGuildCompaignLog and getGuildCompaignTop100.
void WebApi::searchOpponent(const WebCallbacks& callbacks) {
    if (const auto player = playerOnServer())
        sendApiCall({.path = "game/guildcompaign/searchOpponent", .host = ApiHost::crossServer}, *player, callbacks);
}

// The opponent's server, name, level and gender all come from the caller, and the battle is
// started on the default host, not on the cross-server one used by searchOpponent.
void WebApi::startGuildCompaignBattle(int oppServerId, int opponentId, const std::string& oppName, int oppLevel,
                                      int oppGender, const WebCallbacks& callbacks) {
    sendApiCall({"game/guildcompaign/startBattle"},
                {{"oppServerId", oppServerId},
                 {"opponentId", opponentId},
                 {"oppName", oppName},
                 {"oppLevel", oppLevel},
                 {"oppGender", oppGender}},
                callbacks);
}

// The log id is read from the store, not passed in, so the store must still hold the id of the
// battle that is ending. The outcome travels as "result".
void WebApi::endGuildCompaignBattle(bool win, const WebCallbacks& callbacks) {
    sendApiCall({"game/guildcompaign/endBattle"},
                {{"logId", DataManager::sharedInstance()->getPlayerCompaignLogId()}, {"result", win}}, callbacks);
}

void WebApi::getGuildCompaignOpponentInfo(int opponentId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guildcompaign/getOpponentInfo"}, {{"opponentId", opponentId}}, callbacks);
}

// Silently does nothing when playerOnServer() has no value; otherwise that value is the whole
// parameter list.
void WebApi::getGuildCompaignLog(const WebCallbacks& callbacks) {
    if (const auto player = playerOnServer())
        sendApiCall({.path = "game/guildcompaign/getLog", .host = ApiHost::crossServer}, *player, callbacks);
}

void WebApi::getGuildCompaignTop100(const WebCallbacks& callbacks) {
    if (const auto player = playerOnServer())
        sendApiCall({.path = "game/guildcompaign/getTop100", .host = ApiHost::crossServer}, *player, callbacks);
}

void WebApi::resetGuildCompaignTimes(const WebCallbacks& callbacks) {
    sendApiCall({"game/guildcompaign/resetTimes"}, {}, callbacks);
}

void WebApi::resetGuildCompaignCd(const WebCallbacks& callbacks) {
    sendApiCall({"game/guildcompaign/resetCd"}, {}, callbacks);
}

void WebApi::guildCompaignBuyItem(int slot, int itemId, const WebCallbacks& callbacks) {
    sendApiCall({"game/guildcompaign/buyItem"}, {{"idx", slot}, {"itemId", itemId}}, callbacks);
}

// The path is resetItem: this concerns the items that guildCompaignBuyItem buys, while
// resetGuildCompaignTimes and resetGuildCompaignCd have paths of their own.
void WebApi::guildCompaignReset(const WebCallbacks& callbacks) {
    sendApiCall({"game/guildcompaign/resetItem"}, {}, callbacks);
}
