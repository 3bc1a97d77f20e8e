#pragma once

#include "Platform/SdkService.h"

#include <optional>

/// What the start screens and the profile tell the platform and the sockets.
namespace session {

/// Who is playing where, as the platform's role reports tell it.
struct Role {
    int playerId = 0;
    std::string playerName;
    int playerLevel = 0;
    int serverId = 0;
    std::string serverName;
};

/// The player on the current server; nothing while either is unknown.
std::optional<Role> role();

/// Logs out of the platform and of both sockets.
void logOut();

}  // namespace session
