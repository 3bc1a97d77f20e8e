#include "Web/Api/ApiCall.h"

#include "Manager/DataManager.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Web/WebApi.h"

namespace {

std::optional<std::string> baseUrlOf(const ApiEndpoint& endpoint) {
    const DataManager* store = DataManager::sharedInstance();
    switch (endpoint.host) {
    case ApiHost::game: return store->getCurrentHost();
    case ApiHost::account: return store->getLoginHost();
    case ApiHost::statistics: return store->getStatisticHost();
    case ApiHost::crossServer: return store->getGuildLeagueUrl();
    case ApiHost::otherServer: break;
    }
    const ServerInfo* server = store->getCompleteServerInfoById(endpoint.serverId);
    return server ? std::optional(server->getUrl()) : std::nullopt;
}

}  // namespace

void sendApiCall(const ApiEndpoint& endpoint, const ApiParameters& parameters, const WebCallbacks& callbacks) {
    const std::optional<std::string> host = baseUrlOf(endpoint);
    if (!host) return;

    const std::string url = WebApi::makeUrl(endpoint.path, endpoint.post ? ApiParameters() : parameters, *host);
    const std::string body = endpoint.post ? WebApi::makePostData(parameters) : "";
    const bool unread = !callbacks.target && !callbacks.success && !callbacks.failure;
    WebClient* client =
        endpoint.transport == WebTransport::own && unread
            ? WebClient::create(url, body, endpoint.timeout, endpoint.timeout)
            : WebClient::create(url, body, callbacks, endpoint.transport, endpoint.timeout, endpoint.timeout);
    client->setLoadingOn(endpoint.spinner);
    if (endpoint.post) {
        client->post();
    } else {
        client->get();
    }
}

std::optional<ApiParameters> playerOnServer() {
    const PlayerInfo* player = DataManager::sharedInstance()->getPlayerInfo();
    if (!player) return std::nullopt;
    return ApiParameters{{"serverId", player->getServerId()}, {"playerId", player->getId()}};
}
