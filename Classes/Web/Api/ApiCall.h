#pragma once

#include "Web/ApiParameter.h"
#include "Web/Network/WebClient.h"

/// The roles in which the game's servers answer.
enum class ApiHost {
    /// The chosen game server; before one is chosen, the account server.
    game,
    account,
    statistics,
    /// Holds the leagues and ladders that all game servers share.
    crossServer,
    /// The game server that `ApiEndpoint::serverId` names.
    otherServer,
};

/// Seconds allowed to the slower calls that leave the player's own server.
inline constexpr int kCrossServerTimeout = 10;

/// Where a call goes and how it travels. A call names only what differs from these defaults.
struct ApiEndpoint {
    const char* path;
    ApiHost host = ApiHost::game;
    int serverId = 0;
    bool post = false;
    WebTransport transport = WebTransport::engine;
    /// Seconds, both to connect and for the whole transfer; 0 leaves the transport's defaults.
    int timeout = 0;
    bool spinner = true;
};

/// "serverId" and "playerId" of the player (`PlayerInfo::getServerId`, `getId`); nothing without a player.
std::optional<ApiParameters> playerOnServer();

/// Encodes and sends one call. For another server that the list does not know, nothing at all happens.
void sendApiCall(const ApiEndpoint& endpoint, const ApiParameters& parameters, const WebCallbacks& callbacks);
