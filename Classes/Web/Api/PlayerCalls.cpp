/*
 * Sends the requests about the player, the main scene, tips, sign-in and tasks. Most use the
 * default call settings, but guide progress and the main scene go over WebTransport::own without a
 * spinner, so they do not hold up the screen with one. Two overloads of getHeroSimpleInfo split on
 * the server: with a server id the request goes to that other server. The version check takes its
 * values from PreferenceManager, which must know them before the call.
 */
#include "Manager/Preferences/PreferenceManager.h"
#include "Web/Api/ApiCall.h"
#include "Web/WebApi.h"

// ---- The player and the hub ----

void WebApi::randName(int gender, const WebCallbacks& callbacks) {
    sendApiCall({"game/game/randName"}, {{"gender", gender}}, callbacks);
}

// The gender and model are both ints and sit side by side, so a swap would compile and send each
// under the other's name.
void WebApi::setCastellanInfo(int gender, int modelId, const std::string& playerName, const WebCallbacks& callbacks) {
    sendApiCall({"game/game/setCastellanInfo"}, {{"gender", gender}, {"modelId", modelId}, {"playerName", playerName}},
                callbacks);
}

void WebApi::changeName(const std::string& playerName, const WebCallbacks& callbacks) {
    sendApiCall({"game/game/changeName"}, {{"playerName", playerName}}, callbacks);
}

void WebApi::changeFigure(int playerFigure, const WebCallbacks& callbacks) {
    sendApiCall({"game/game/changeFigure"}, {{"playerFigure", playerFigure}}, callbacks);
}

// Runs without a spinner, but the callbacks are still passed on, so a caller can react when the
// progress could not be saved.
void WebApi::updateGuide(int guideId, int guideValue, const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/game/setPlayerGuideInfo", .transport = WebTransport::own, .spinner = false},
                {{"guideId", guideId}, {"guideValue", guideValue}}, callbacks);
}

void WebApi::getBagInfo(const WebCallbacks& callbacks) {
    sendApiCall({"game/game/getBagInfo"}, {}, callbacks);
}

void WebApi::buyBagCapacity(int bagCapacityId, const WebCallbacks& callbacks) {
    sendApiCall({"game/game/buyBagCapacity"}, {{"bagCapacityId", bagCapacityId}}, callbacks);
}

// The formation is an already encoded string; its layout is settled by the caller and not looked
// at here.
void WebApi::saveFormation(const std::string& formation, const WebCallbacks& callbacks) {
    sendApiCall({"game/game/saveFormation"}, {{"formation", formation}}, callbacks);
}

void WebApi::getHeroSimpleInfo(int heroId, const WebCallbacks& callbacks) {
    sendApiCall({"game/game/getHeroSimpleInfo"}, {{"heroId", heroId}}, callbacks);
}

// The server id is used twice: in the call description it selects the host, and in the parameters
// it tells that host which server is meant. Dropping the first would leave the host without a
// server to choose.
void WebApi::getHeroSimpleInfo(int heroId, int serverId, const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/game/getHeroSimpleInfo", .host = ApiHost::otherServer, .serverId = serverId},
                {{"heroId", heroId}, {"serverId", serverId}}, callbacks);
}

void WebApi::getPlayerSimpleInfo(int playerId, const WebCallbacks& callbacks) {
    sendApiCall({"game/game/getPlayerSimpleInfo"}, {{"playerId", playerId}}, callbacks);
}

void WebApi::mainSceneInfo2(const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/game/mainSceneInfo2", .transport = WebTransport::own, .spinner = false}, {}, callbacks);
}

// Sends a city, a position and a number, where mainSceneInfo2 sends nothing; the two have separate
// paths and are not interchangeable.
void WebApi::mainSceneInfo(int cityId, int x, int y, int num, const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/game/mainSceneInfo", .transport = WebTransport::own, .spinner = false},
                {{"cityId", cityId}, {"x", x}, {"y", y}, {"num", num}}, callbacks);
}

void WebApi::addEnergy(const WebCallbacks& callbacks) {
    sendApiCall({"game/game/addEnergy"}, {}, callbacks);
}

void WebApi::mount(const WebCallbacks& callbacks) {
    sendApiCall({"game/game/mount"}, {}, callbacks);
}

// The version and channel are read from the preferences on each call, so a later change there
// shows up in the next check. The parameter notEncrypted is always 1 and the caller cannot alter
// it.
void WebApi::checkVersion(const WebCallbacks& callbacks) {
    sendApiCall({"game/game/checkVersion"},
                {{"gameVersion", PreferenceManager::sharedInstance()->getVersionString()},
                 {"channel_id", PreferenceManager::sharedInstance()->getChannelId()},
                 {"notEncrypted", 1}},
                callbacks);
}

void WebApi::updateTips(int id, const WebCallbacks& callbacks) {
    sendApiCall({"game/game/updateTips"}, {{"id", id}}, callbacks);
}

// Picks the tips by type and an extra value, where updateTips names one by its id.
void WebApi::updateTipsByExtra(int type, int extra, const WebCallbacks& callbacks) {
    sendApiCall({"game/game/updateTipsByExtra"}, {{"type", type}, {"extra", extra}}, callbacks);
}

// The type is fixed at 0, so a caller cannot narrow the request down.
void WebApi::getTips(const WebCallbacks& callbacks) {
    sendApiCall({"game/game/getTips"}, {{"type", 0}}, callbacks);
}

// The request carries no on or off state, just a constant test of 0, so the caller cannot say
// which state it wants. The two energy push calls below work in the same way.
void WebApi::turnShopPush(const WebCallbacks& callbacks) {
    sendApiCall({"game/game/turnShopPush"}, {{"test", 0}}, callbacks);
}

void WebApi::turnEnergyPushTwelve(const WebCallbacks& callbacks) {
    sendApiCall({"game/game/turnEnergyPushTwelve"}, {{"test", 0}}, callbacks);
}

void WebApi::turnEnergyPushSixteen(const WebCallbacks& callbacks) {
    sendApiCall({"game/game/turnEnergyPushSixteen"}, {{"test", 0}}, callbacks);
}

// ---- Sign-in ----

void WebApi::signUp(int signUpId, const WebCallbacks& callbacks) {
    sendApiCall({"game/sign/sign"}, {{"signUpId", signUpId}}, callbacks);
}

// Sends no level, unlike levelSign, which names the level by its id.
void WebApi::levelUp(const WebCallbacks& callbacks) {
    sendApiCall({"game/sign/levelUp"}, {}, callbacks);
}

void WebApi::levelSign(int levelId, const WebCallbacks& callbacks) {
    sendApiCall({"game/sign/levelSign"}, {{"levelId", levelId}}, callbacks);
}

// Inside the body activeCode means the string argument, which hides the method of the same name.
void WebApi::activeCode(const std::string& activeCode, const WebCallbacks& callbacks) {
    sendApiCall({"game/sign/active"}, {{"activeCode", activeCode}}, callbacks);
}

void WebApi::judge(const WebCallbacks& callbacks) {
    sendApiCall({"game/sign/judge"}, {}, callbacks);
}

// ---- Tasks ----

void WebApi::playerMainTask(const WebCallbacks& callbacks) {
    sendApiCall({"game/task/playerMainTask"}, {}, callbacks);
}

void WebApi::playerDailyList(const WebCallbacks& callbacks) {
    sendApiCall({"game/task/playerDailyList"}, {}, callbacks);
}

// Main, daily and other tasks each have their own path and their own id name, so an id from one
// list must not be passed to the method of another.
void WebApi::completeMainTask(int mainTaskId, const WebCallbacks& callbacks) {
    sendApiCall({"game/task/completeMainTask"}, {{"mainTaskId", mainTaskId}}, callbacks);
}

void WebApi::completeDaily(int dailyTaskId, const WebCallbacks& callbacks) {
    sendApiCall({"game/task/completeDaily"}, {{"dailyTaskId", dailyTaskId}}, callbacks);
}

void WebApi::completeTask(int taskId, const WebCallbacks& callbacks) {
    sendApiCall({"game/task/complete"}, {{"taskId", taskId}}, callbacks);
}
