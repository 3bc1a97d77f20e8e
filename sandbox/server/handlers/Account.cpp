// The way into the game: the server list, the login, the start reply, and the login on the sockets.

#include "sandbox/server/Handler.h"
#include "sandbox/server/Peer.h"
#include "sandbox/server/wire/Listeners.h"

namespace server {
namespace {

// Takes a client from the server list into play. The list and the login are open routes, because
// request.logIn is what ties a request to a player; start then works on that player and sends the
// state the client begins with. The chosen server travels through the player's notes: start stores
// it and the next login reports it. The socket handlers work apart from this, binding a Peer to a
// player by id.
constexpr int kServerOpen = 1;
constexpr int kServerBusy = 2;
constexpr int kServerClosed = 4;
constexpr int kChatLevel = 1;

std::string baseUrl() {
    return fmt::format("http://{}:{}/", kLoopback, httpPort());
}

/// Every server of the list is this one.
Value serverEntry(int id, const std::string& name, int state) {
    return object({{"index", id},
                   {"name", name},
                   {"status", 1},
                   {"state", state},
                   {"url", fmt::format("http://{}", kLoopback)},
                   {"ip", kLoopback},
                   {"port", httpPort()}});
}

void initInfo(Request& request) {
    request.number("channel_id");
    const Value servers = arrayOf({serverEntry(kServerId, "S1_Quillmarsh", kServerOpen),
                                   serverEntry(kServerId + 1, "S2_Reedholm", kServerBusy),
                                   serverEntry(kServerId + 2, "S3_Mistfen", kServerClosed)});
    request.reply["serverInfoArray"] = servers;
    request.reply["completeServerInfoArray"] = servers;
    request.reply["openBind"] = true;
    request.reply["reourceUrl"] = baseUrl() + kDownloadPath;
}

// The notice is nested as text inside "params", so its JSON is encoded twice. The gift code it
// names has to match kGiftCode in Character.cpp. Its 24 hours count from the login that asks for
// it.
Value announcement() {
    const Value notice = object(
        {{"title", "Welcome to Quillmarsh"},
         {"content", "The marsh is stirring, castellan, and the town needs a keeper.\n\n"
                     "Win missions to grow, hire heroes at the tavern, and join a guild once your name is known.\n\n"
                     "A present for the road: redeem the gift code WELCOME in the settings of your profile."}});
    return object({{"id", 1}, {"params", toText(notice)}, {"start_time", now()}, {"end_time", now() + kSecondsPerDay}});
}

/// The platform's access code is the name of the account.
void thirdPartyLogin(Request& request) {
    const int channelId = request.number("channelId");
    Player& player = request.logIn(request.text("accessToken"));
    const Value userId = player.info()["user_id"];
    // This assignment replaces the whole reply, so it has to come before the fields added below.
    request.reply = object({{"userId", userId}, {"channelId", channelId}, {"thirdPartyId", userId}});
    request.reply["userInfoArray"].append(object({{"id", userId}, {"channel_id", channelId}}));
    request.reply["activityAnnouncement"] = announcement();
    // An empty name means that setCastellanInfo has not run yet; such an account is told to
    // register and gets no playerServerArray.
    if (player.name().empty()) {
        request.reply["register"] = 1;
    } else {
        request.reply["playerServerArray"].append(object({{"id", 1},
                                                          {"user_id", userId},
                                                          {"server_id", player.notes().get("lastServer", kServerId)},
                                                          {"update_time", now()}}));
    }
}

void start(Request& request) {
    Player& player = request.player();
    // The id sent must be that of the player the request belongs to; otherwise the client is told
    // that its session has expired.
    require(request.number("userId") == player.info()["user_id"].asInt(), "Please log in again.", kSessionExpired);
    player.notes()["lastServer"] = request.number("serverId");
    player.info()["login_time"] = now();

    request.reply["chatLevel"] = kChatLevel;
    request.reply["guildLeagueUrl"] = baseUrl();
    request.reply["guildLeagueSocketUrl"] = kLoopback;
    request.reply["guildLeagueSocketPort"] = std::to_string(httpPort() + kLeagueSocketOffset);
    for (const auto& rule : rules().startRules) rule(request);
    // Runs after the fixed fields and the start rules, and fills in only what they left out. A
    // rule can therefore send its own version of a state entry, and the raw one will not overwrite
    // it. Null entries are skipped.
    for (const std::string& key : player.state().getMemberNames()) {
        if (!request.reply.isMember(key) && !player[key].isNull()) request.reply[key] = player[key];
    }
}

void logInOnSocket(Peer& peer, const LoginGameRequest& request, LoginGameResponse&) {
    const Player* player = findPlayer(static_cast<int>(request.playerId));
    // Residents exist as players but cannot be logged in to, so they are refused like an unknown
    // id.
    require(player && !player->isResident(), "There is no such player.", ResCode::LoginError);
    peer.logIn(player);
}

void logOutOnSocket(Peer& peer, const LogoutRequest&, LogoutResponse&) {
    peer.logIn(nullptr);
}

void keepAlive(Peer&, const KeepAliveRequest& request, KeepAliveResponse& answer) {
    // Echoing the serial lets the sender match the answer to its request.
    answer.serial = request.serial;
    answer.timestamp = now();
}

const Area account("account", [](Area& area) {
    area.openRoute("common/common/initInfo", initInfo);
    area.openRoute("user/member/thirdPartyLogin", thirdPartyLogin);
    area.route("user/member/start", start);
    area.message(logInOnSocket);
    area.message(logOutOnSocket);
    area.message(keepAlive);
});

}  // namespace
}  // namespace server
