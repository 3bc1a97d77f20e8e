/*
 * Sends the current player's id to the web service and stores three parts of an accepted reply;
 * without a player no request goes out, and an unaccepted reply stores nothing.
 */
#include "Manager/PayManager.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Web/WebApi.h"

void PayManager::getDiamond() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (!player) return;
    WebApi::getDiamond(player->getId(),
                       {static_cast<Object*>(nullptr), &PayManager::getDiamondSuccessed, Reply::failed});
}

void PayManager::getDiamondSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo, keys::playerActivityYueka, keys::playerShopRecordArray);
}
