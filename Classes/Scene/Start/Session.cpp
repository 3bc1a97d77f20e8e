/*
 * Gathers what is reported about the player's role and ends the session with the platform and the
 * sockets. Nothing is cached: each call of role reads the player and the server as they are stored
 * at that moment.
 */
#include "Scene/Start/Session.h"

#include "Manager/Channels/GuildLeagueManager.h"
#include "Manager/Stores.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Web/Network/GameManager.h"

namespace session {

std::optional<Role> role() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    const ServerInfo* server = playerData()->getCurrentServerInfo();
    if (!player || !server) return std::nullopt;
    return Role{player->getId(), player->getPlayerName(), player->getPlayerLevel(), server->getId(), server->getName()};
}

void logOut() {
    SdkService::shared()->logout();
    GameManager::shared()->sendLogoutRequest();
    GuildLeagueManager::sharedInstance()->destroySocket();
}

}  // namespace session
