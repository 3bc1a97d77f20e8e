// The way into the game: the server list, the login, the start reply, and the login on the sockets.

#include "sandbox/server/Handler.h"
#include "sandbox/server/Peer.h"
#include "sandbox/server/wire/Listeners.h"

namespace server {
namespace {

constexpr int kServerStateSmooth = 1;
constexpr int kChatLevel = 1;

std::string baseUrl() {
    return fmt::format("http://{}:{}/", kLoopback, httpPort());
}

/// Every server of the list is this one.
Value serverEntry(int id, const std::string& name) {
    return object({{"index", id},
                   {"name", name},
                   {"status", 1},
                   {"state", kServerStateSmooth},
                   {"url", fmt::format("http://{}", kLoopback)},
                   {"ip", kLoopback},
                   {"port", httpPort()}});
}

void initInfo(Request& request) {
    request.number("channel_id");
    const Value home = serverEntry(kServerId, "S1_Quillmarsh");
    request.reply["serverInfoArray"] = arrayOf({home});
    request.reply["completeServerInfoArray"] = arrayOf({home, serverEntry(kServerId + 1, "S2_Reedholm")});
    request.reply["reourceUrl"] = baseUrl() + kDownloadPath;
}

/// The platform's access code is the name of the account.
void thirdPartyLogin(Request& request) {
    const int channelId = request.number("channelId");
    Player& player = request.logIn(request.text("accessToken"));
    const Value userId = player.info()["user_id"];
    request.reply = object({{"userId", userId}, {"channelId", channelId}, {"thirdPartyId", userId}});
    request.reply["userInfoArray"].append(object({{"id", userId}, {"channel_id", channelId}}));
    if (player.name().empty()) {
        request.reply["register"] = 1;
    } else {
        request.reply["playerServerArray"].append(
            object({{"id", 1}, {"user_id", userId}, {"server_id", kServerId}, {"update_time", now()}}));
    }
}

void start(Request& request) {
    Player& player = request.player();
    require(request.number("userId") == player.info()["user_id"].asInt(), "Please log in again.", kSessionExpired);
    request.number("serverId");
    player.info()["login_time"] = now();

    request.reply["chatLevel"] = kChatLevel;
    request.reply["guildLeagueUrl"] = baseUrl();
    request.reply["guildLeagueSocketUrl"] = kLoopback;
    request.reply["guildLeagueSocketPort"] = std::to_string(httpPort() + kLeagueSocketOffset);
    for (const auto& rule : rules().startRules) rule(request);
    for (const std::string& key : player.state().getMemberNames()) {
        if (!request.reply.isMember(key) && !player[key].isNull()) request.reply[key] = player[key];
    }
}

void logInOnSocket(Peer& peer, const LoginGameRequest& request, LoginGameResponse&) {
    const Player* player = findPlayer(static_cast<int>(request.playerId));
    require(player && !player->isResident(), "There is no such player.", ResCode::LoginError);
    peer.logIn(player);
}

void logOutOnSocket(Peer& peer, const LogoutRequest&, LogoutResponse&) {
    peer.logIn(nullptr);
}

void keepAlive(Peer&, const KeepAliveRequest& request, KeepAliveResponse& answer) {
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
