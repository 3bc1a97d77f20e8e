/*
 * Sends the friend and mail requests, with the arguments as parameters and the replies going
 * straight to the caller's callbacks. All go to the default host except one overload of
 * getFriendInfo, which asks another server. Several actions come in pairs, one for a single entry
 * and one for all; the form for all sends no ids, so the choice of entries is not made here.
 */
#include "Web/Api/ApiCall.h"
#include "Web/WebApi.h"

// ---- Friends ----

void WebApi::getFriendList(const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/getFriendList"}, {}, callbacks);
}

void WebApi::getFriendRequire(const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/getFriendRequire"}, {}, callbacks);
}

// Answers one request by the friend's id; commitRequireAll has a path of its own and needs no list
// from the caller.
void WebApi::commitRequire(int friendId, const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/commitRequire"}, {{"friendId", friendId}}, callbacks);
}

void WebApi::commitRequireAll(const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/commitRequireAll"}, {}, callbacks);
}

void WebApi::ignoreRequire(int friendId, const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/ignoreRequire"}, {{"friendId", friendId}}, callbacks);
}

void WebApi::addFriend(int friendId, const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/addFriend"}, {{"friendId", friendId}}, callbacks);
}

void WebApi::deleteFriend(int friendId, const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/deleteFriend"}, {{"friendId", friendId}}, callbacks);
}

// Searches by id, so a name typed by the player cannot be passed here.
void WebApi::searchFriend(int friendId, const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/searchFriend"}, {{"friendId", friendId}}, callbacks);
}

void WebApi::randPlayer(const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/randPlayer"}, {}, callbacks);
}

void WebApi::getFriendInfo(int friendId, const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/getFriendInfo"}, {{"friendId", friendId}}, callbacks);
}

// The server id selects the host and is also sent as a parameter. The call sets
// kCrossServerTimeout, which getHeroSimpleInfo, the similar call for a hero, does not. Both
// arguments are ints: the friend comes first, the server second.
void WebApi::getFriendInfo(int friendId, int serverId, const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/friend/getFriendInfo",
                 .host = ApiHost::otherServer,
                 .serverId = serverId,
                 .timeout = kCrossServerTimeout},
                {{"friendId", friendId}, {"serverId", serverId}}, callbacks);
}

void WebApi::getSendEnergy(const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/getSendEnergy"}, {}, callbacks);
}

void WebApi::sendEnergy(int friendId, const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/sendEnergy"}, {{"friendId", friendId}}, callbacks);
}

void WebApi::sendEnergyAll(const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/sendEnergyAll"}, {}, callbacks);
}

// The key is a plain id, whereas sendEnergy uses friendId, so a friend's id should not be assumed
// to fit here.
void WebApi::receiveEnergy(int id, const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/receiveEnergy"}, {{"id", id}}, callbacks);
}

void WebApi::receiveEnergyAll(const WebCallbacks& callbacks) {
    sendApiCall({"game/friend/receiveEnergyAll"}, {}, callbacks);
}

// ---- Mail ----

void WebApi::getAllMessage(const WebCallbacks& callbacks) {
    sendApiCall({"game/message/getAllMessage"}, {}, callbacks);
}

void WebApi::getAllSendMessage(const WebCallbacks& callbacks) {
    sendApiCall({"game/message/getAllSendMessage"}, {}, callbacks);
}

void WebApi::readMessage(int messageId, const WebCallbacks& callbacks) {
    sendApiCall({"game/message/readMessage"}, {{"messageId", messageId}}, callbacks);
}

// Identified by the message, not by the annex; reading the message is a separate request.
void WebApi::getAnnex(int messageId, const WebCallbacks& callbacks) {
    sendApiCall({"game/message/getAnnex"}, {{"messageId", messageId}}, callbacks);
}

void WebApi::deleteMessage(int messageId, const WebCallbacks& callbacks) {
    sendApiCall({"game/message/deleteMessage"}, {{"messageId", messageId}}, callbacks);
}

// Sends no ids, so the caller cannot spare single messages; deleteMessage removes one by its id.
void WebApi::clearReadedMessage(const WebCallbacks& callbacks) {
    sendApiCall({"game/message/clearReadedMessage"}, {}, callbacks);
}

// The text goes out unchanged: an empty or very long message is not stopped here.
void WebApi::sendMessage(int addresseeId, const std::string& content, const WebCallbacks& callbacks) {
    sendApiCall({"game/message/sendMessage"}, {{"addresseeId", addresseeId}, {"content", content}}, callbacks);
}
