/*
 * Keeps configuration, login data and the progress of each player as key and value pairs in
 * Settings; the object has no fields of its own. Values under a fixed key belong to the device,
 * while those whose key goes through getFormatKey belong to the player and server that are current
 * at the moment of the call. DataManager must therefore know both before such a value is read or
 * written. The configuration getters read the same Settings, into which initGameInfo copies
 * whatever "game.plist" holds.
 */
#include "Manager/Preferences/PreferenceManager.h"

#include "Manager/DataManager.h"
#include "Manager/Resources/ResourcePack.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Util/StringUtil.h"
#include "Util/Util.h"

#include <fmt/format.h>

namespace {

constexpr Size kReferenceLayout{960, 640};
// Only reset writes these defaults. The getters of the city take their fallback from the caller,
// so a change here shows up after a reset and not for a player who has nothing stored.
constexpr int kDefaultDirection = 3;
constexpr Vec2 kDefaultMapPoint{2632, 3222};
constexpr int kDefaultMapId = 1;

// These texts are the link to values already saved on a device. After a renaming the old value is
// no longer found, and the getter answers with its fallback as if nothing had ever been stored.
constexpr const char* kInitResource = "_KEY_INIT_RESOURCE";
constexpr const char* kLoginInfoArray = "_KEY_LOGIN_INFO_ARRAY";
constexpr const char* kDefaultLogin = "_KEY_DEFAULT_LOGIN";
constexpr const char* kLoginName = "_KEY_LOGIN_NAME";
constexpr const char* kPasswordMd5 = "_KEY_PASSWORD_MD5";
constexpr const char* kDefaultServerId = "_KEY_DEFAULT_SERVERID";
constexpr const char* kMapId = "_KEY_MAP_ID";
constexpr const char* kCityScale = "_KEY_CITY_SCALE";
constexpr const char* kDirection = "_KEY_DIRECTION";
constexpr const char* kPositionX = "_KEY_POSITION_X";
constexpr const char* kPositionY = "_KEY_POSITION_Y";
constexpr const char* kGuideStep = "_KEY_GUIDE_STEP";
constexpr const char* kActivityInitialGuide = "_KEY_ACTIVITY_INITIAL_GUIDE";
constexpr const char* kTaskAccept = "_KEY_TASK_ACCEPT";
constexpr const char* kGuideBattle = "_KEY_GUIDE_BATTLE";
constexpr const char* kGuideDungeonBattle = "_KEY_GUIDE_DUNGEON_BATTLE";
constexpr const char* kEnterBackground = "_KEY_ENTER_BACKGROUND";
constexpr const char* kLoginSecond = "_KEY_LOGIN_SECOND";
// Must stay exactly as spelled, like the other keys: under another spelling a player who turned
// the sound off would hear it again, since isAudioOn falls back to true.
constexpr const char* kAudioOn = "_KEY_KEY_AUDIO_ON";
constexpr const char* kGuildDungeonCold = "_KEY_GUILD_DUNGEON_COLD";
constexpr const char* kBugSendCold = "_KEY_BUG_SEND_COLD";
constexpr const char* kShopOrderId = "_KEY_SHOP_ORDER_ID";

std::string replaceResourceKey(const std::string& name) {
    return "_KEY_REPLACE_RESOURCE_" + name;
}

// Pads the id to three digits and lets longer ones grow: 7 gives "MODEL_007_VERSION", 1234 gives
// "MODEL_1234_VERSION".
std::string modelKey(int modelId) {
    return StringUtil::format("MODEL_%03d_VERSION", modelId);
}

std::string mapKey(const std::string& name) {
    return StringUtil::format("MAP_%s", name);
}

// Replaces the id with the first skill of its pack, so that all skills of a pack lead to one key.
// Setting the version for one of them sets it for the others too.
std::string skillKey(int skillId) {
    return StringUtil::format("SKILL_%03d_VERSION", ResourcePack::firstSkillOf(skillId));
}

std::string gamePackKey(int pack) {
    return StringUtil::format("GAME_RESOURCE_PACKET_%03d", pack);
}

// Each kind has its own switch, so kind 2 is kept under "_KEY_PUSH_ON_2". No player id goes in:
// the choice holds for the whole device.
std::string pushKey(int kind) {
    return StringUtil::format("%s_%d", "_KEY_PUSH_ON", kind);
}

// Built from the user id and not the player id, unlike getFormatKey. User 12 on server 3 gives
// "_USER_SERVER_INFO_12_3", which can be looked up without that server being the current one.
std::string summaryKey(int userId, int serverId) {
    return StringUtil::format("%s_%d_%d", "_USER_SERVER_INFO", userId, serverId);
}

}  // namespace

// Created at the first call and the same object from then on; the language makes the
// initialisation of a local static safe across threads.
PreferenceManager* PreferenceManager::sharedInstance() {
    static PreferenceManager instance;
    return &instance;
}

// Runs over an empty list when the file yields nothing, which leaves the settings as they were. A
// key that is already stored is overwritten. Every value goes in as text, whatever its type in the
// file.
void PreferenceManager::initGameInfo() {
    const Plist configuration = Plist::load("game.plist").value_or(Plist());
    for (const auto& [key, value] : configuration.members()) Settings::setString(key, value.asString());
}

// The two login values are shared by the device, but direction, position and map go through
// getFormatKey. Call this while the player in question is still current, or the defaults land
// under other ids. The server id, the list of remembered logins and the default user stay as they
// are.
void PreferenceManager::reset() {
    setLoginName("");
    setPassword("");
    setCastellanDirection(kDefaultDirection);
    setCastellanPosition(kDefaultMapPoint);
    setMapId(kDefaultMapId);
}

// Appends the server id first, then the player id: "_KEY_MAP_ID" on server 2 for player 15 becomes
// "_KEY_MAP_ID_2_15". With neither known it ends in "_0_0", and what is saved there isn't found
// again once a player is loaded.
std::string PreferenceManager::getFormatKey(const std::string& base) const {
    const ServerInfo* server = DataManager::sharedInstance()->getCurrentServerInfo();
    const PlayerInfo* player = DataManager::sharedInstance()->getPlayerInfo();
    return base + StringUtil::format("_%d_%d", server ? server->getId() : 0, player ? player->getId() : 0);
}

// The smaller of the two ratios wins, because the larger would push the other side out of view. A
// visible area of 1280 x 720 gives 1.333 and 1.125; with 1.125 the layout measures 1080 x 720 and
// fits.
float PreferenceManager::getScaleFactor() const {
    const Size visible = Director::shared().getVisibleSize();
    return std::min(visible.width / kReferenceLayout.width, visible.height / kReferenceLayout.height);
}

// Configuration

int PreferenceManager::getChannelId() const {
    // Goes through toInt because initGameInfo stored the value as text; the same holds for the
    // other numeric ids of the configuration.
    return StringUtil::toInt(Settings::getString("KEY_CHANNEL_ID"));
}

std::string PreferenceManager::getChannelName() const {
    return Settings::getString("KEY_CHANNEL_NAME");
}

int PreferenceManager::getShopId() const {
    return StringUtil::toInt(Settings::getString("KEY_SHOP_ID"));
}

int PreferenceManager::getPlatformId() const {
    return StringUtil::toInt(Settings::getString("KEY_PLATFORM_ID"));
}

int PreferenceManager::getGameId() const {
    return StringUtil::toInt(Settings::getString("KEY_GAME_ID"));
}

std::string PreferenceManager::getVersionString() const {
    return Settings::getString("KEY_VERSION");
}

std::string PreferenceManager::getAppstoreUrl() const {
    return Settings::getString("KEY_APPSTORE_URL");
}

std::string PreferenceManager::getUserType() const {
    return Settings::getString("KEY_USERTYPE");
}

int PreferenceManager::getPT() const {
    return StringUtil::toInt(Settings::getString("KEY_PT"));
}

std::string PreferenceManager::getAccountServerUrl() const {
    return Settings::getString("ACCOUNT_SERVER_URL");
}

std::string PreferenceManager::getStatisticUrl() const {
    return Settings::getString("STATISTIC_URL");
}

std::string PreferenceManager::getDatabaseKey() const {
    return Settings::getString("KEY_DATABASE_KEY");
}

// Installed resource packs

void PreferenceManager::setInitResourceFlag() {
    // Kept as text and not as a bool, so a reader has to compare with "YES". No method of this
    // class takes the flag back.
    Settings::setString(kInitResource, "YES");
}

std::string PreferenceManager::getInitResourceFlag() const {
    return Settings::getString(kInitResource);
}

void PreferenceManager::setReplaceResource(const std::string& name, bool replace) {
    Settings::setBool(replaceResourceKey(name), replace);
}

bool PreferenceManager::getReplaceResource(const std::string& name) const {
    return Settings::getBool(replaceResourceKey(name));
}

void PreferenceManager::setModelVersion(int modelId, float version) {
    Settings::setFloat(modelKey(modelId), version);
}

float PreferenceManager::getModelVersion(int modelId) const {
    return Settings::getFloat(modelKey(modelId));
}

void PreferenceManager::setMapVersion(const std::string& name, float version) {
    Settings::setFloat(mapKey(name), version);
}

float PreferenceManager::getMapVersion(const std::string& name) const {
    return Settings::getFloat(mapKey(name));
}

void PreferenceManager::setSkillVersion(int skillId, float version) {
    Settings::setFloat(skillKey(skillId), version);
}

float PreferenceManager::getSkillVersion(int skillId) const {
    return Settings::getFloat(skillKey(skillId));
}

void PreferenceManager::setGameResourceVersion(int pack, float version) {
    Settings::setFloat(gamePackKey(pack), version);
}

float PreferenceManager::getGameResourceVersion(int pack) const {
    return Settings::getFloat(gamePackKey(pack));
}

// Logins

void PreferenceManager::setLoginInfoArray(const std::string& json) {
    Settings::setString(kLoginInfoArray, json);
}

// The fallback is an empty JSON array, so a caller can parse the result on the first run without a
// special case.
std::string PreferenceManager::getLoginInfoArray() const {
    return Settings::getString(kLoginInfoArray, "[]");
}

void PreferenceManager::setDefaultUser(int index) {
    Settings::setInt(kDefaultLogin, index);
}

int PreferenceManager::getDefaultUser() const {
    return Settings::getInt(kDefaultLogin);
}

void PreferenceManager::setLoginName(const std::string& name) {
    Settings::setString(kLoginName, name);
}

std::string PreferenceManager::getLoginName() const {
    return Settings::getString(kLoginName);
}

void PreferenceManager::setPassword(const std::string& digest) {
    Settings::setString(kPasswordMd5, digest);
}

std::string PreferenceManager::getPassword() const {
    return Settings::getString(kPasswordMd5);
}

void PreferenceManager::setServerId(int serverId) {
    Settings::setInt(kDefaultServerId, serverId);
}

int PreferenceManager::getServerId() const {
    return Settings::getInt(kDefaultServerId);
}

// The name goes in as it is, even with "_" inside: figure 3, "red_fox", level 25 and VIP level 4
// are saved as "3_red_fox_25_4". PlayerSummary::parse relies on the figure coming first and the
// two levels last, so a new field or order needs a change there and makes summaries already saved
// unreadable. Without a current server the summary goes under server id 0.
void PreferenceManager::setUserServerPlayerInfo(int figure, const std::string& name, int level, int vipLevel) {
    const DataManager* store = DataManager::sharedInstance();
    const ServerInfo* server = store->getCurrentServerInfo();
    Settings::setString(summaryKey(store->getUserId(), server ? server->getId() : 0),
                        StringUtil::format("%d_%s_%d_%d", figure, name, level, vipLevel));
}

std::string PreferenceManager::getUserServerPlayerInfo(int userId, int serverId) const {
    return Settings::getString(summaryKey(userId, serverId));
}

// "3_red_fox_25_4" splits into five parts: the first is the figure 3, the last the VIP level 4,
// the one before it the level 25, and what remains is joined again to "red_fox". An empty text, as
// for a server never played on, has too few parts and gives nothing.
std::optional<PlayerSummary> PlayerSummary::parse(const std::string& text) {
    const std::vector<std::string> parts = StringUtil::split(text, "_");
    if (parts.size() < 4) return std::nullopt;
    // With at least four parts this points to the third or a later one, so the range for the name
    // below holds one part or more.
    const auto level = parts.end() - 2;
    return PlayerSummary{.figure = StringUtil::toInt(parts.front()),
                         .name = fmt::to_string(fmt::join(parts.begin() + 1, level, "_")),
                         .level = StringUtil::toInt(*level),
                         .vipLevel = StringUtil::toInt(parts.back())};
}

// The city

void PreferenceManager::setMapId(int mapId) {
    Settings::setInt(getFormatKey(kMapId), mapId);
}

// Answers with the fallback until this player has stored a map on this server; the other getters
// of the city do the same.
int PreferenceManager::getMapId(int fallback) const {
    return Settings::getInt(getFormatKey(kMapId), fallback);
}

void PreferenceManager::setCityScale(float scale) {
    Settings::setFloat(getFormatKey(kCityScale), scale);
}

float PreferenceManager::getCityScale(float fallback) const {
    return Settings::getFloat(getFormatKey(kCityScale), fallback);
}

void PreferenceManager::setCastellanDirection(int direction) {
    Settings::setInt(getFormatKey(kDirection), direction);
}

int PreferenceManager::getCastellanDirection(int fallback) const {
    return Settings::getInt(getFormatKey(kDirection), fallback);
}

// Uses one key for each axis. Write both together, since the getter applies its fallback to x and
// y separately and would otherwise mix a stored value with a default.
void PreferenceManager::setCastellanPosition(Vec2 position) {
    Settings::setFloat(getFormatKey(kPositionX), position.x);
    Settings::setFloat(getFormatKey(kPositionY), position.y);
}

Vec2 PreferenceManager::getCastellanPosition(Vec2 fallback) const {
    return {Settings::getFloat(getFormatKey(kPositionX), fallback.x),
            Settings::getFloat(getFormatKey(kPositionY), fallback.y)};
}

// The tutorial

void PreferenceManager::setGuideStep(int step) {
    Settings::setInt(getFormatKey(kGuideStep), step);
}

// The fallback of -1 lets a caller tell a player without any stored step from one who stands at
// step 0.
int PreferenceManager::getGuideStep() const {
    return Settings::getInt(getFormatKey(kGuideStep), -1);
}

// True means the opposite of what it means for the two battle flags below: here the guide is over,
// there the battle is still ahead.
void PreferenceManager::setActivityInitialGuide(bool shown) {
    Settings::setBool(getFormatKey(kActivityInitialGuide), shown);
}

bool PreferenceManager::getActivityInitialGuide() const {
    return Settings::getBool(getFormatKey(kActivityInitialGuide));
}

void PreferenceManager::setTaskAcceptFlag(int flag) {
    Settings::setInt(getFormatKey(kTaskAccept), flag);
}

int PreferenceManager::getTaskAcceptFlag() const {
    return Settings::getInt(getFormatKey(kTaskAccept));
}

void PreferenceManager::setGuideBattle(bool pending) {
    Settings::setBool(getFormatKey(kGuideBattle), pending);
}

// Falls back to true, so a player without an entry still has the battle to play until false is
// stored.
bool PreferenceManager::getGuideBattle() const {
    return Settings::getBool(getFormatKey(kGuideBattle), true);
}

void PreferenceManager::setGuideDungeonBattle(bool pending) {
    Settings::setBool(getFormatKey(kGuideDungeonBattle), pending);
}

// Starts out as pending too, but under its own key, so finishing one battle leaves the other open.
bool PreferenceManager::getGuideDungeonBattle() const {
    return Settings::getBool(getFormatKey(kGuideDungeonBattle), true);
}

// The device

void PreferenceManager::setEntierBackgroundSecond(float secondOfDay) {
    Settings::setFloat(kEnterBackground, secondOfDay);
}

float PreferenceManager::getEntierBackgroundSecond() const {
    return Settings::getFloat(kEnterBackground);
}

void PreferenceManager::setLoginSecond(int second) {
    Settings::setInt(kLoginSecond, second);
}

int PreferenceManager::getLoginSecond() const {
    return Settings::getInt(kLoginSecond);
}

void PreferenceManager::setAudioOn(bool on) {
    Settings::setBool(kAudioOn, on);
}

// Sound counts as on until the player has switched it off.
bool PreferenceManager::isAudioOn() const {
    return Settings::getBool(kAudioOn, true);
}

void PreferenceManager::setGuildDungeonColdTime(int time) {
    Settings::setInt(kGuildDungeonCold, time);
}

int PreferenceManager::getGuildDungeonColdTime() const {
    return Settings::getInt(kGuildDungeonCold);
}

// Stores the moment of sending and not the end of the wait, so whoever reads it must add the
// length of the wait.
void PreferenceManager::setBugSendColdTime() {
    Settings::setInt(kBugSendCold, Util::getCurrentTime());
}

int PreferenceManager::getBugSendColdTime() const {
    return Settings::getInt(kBugSendCold);
}

void PreferenceManager::setPushOn(int kind, bool on) {
    Settings::setBool(pushKey(kind), on);
}

// A kind that was never switched counts as on, so a newly added kind starts enabled for existing
// players.
bool PreferenceManager::getPushOn(int kind) const {
    return Settings::getBool(pushKey(kind), true);
}

// There is room for one order id on the device; a second call overwrites the first.
void PreferenceManager::setShopOrderId(int orderId) {
    Settings::setInt(kShopOrderId, orderId);
}

int PreferenceManager::getShopOrderId() const {
    return Settings::getInt(kShopOrderId);
}
