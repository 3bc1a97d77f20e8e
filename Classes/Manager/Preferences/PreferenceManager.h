#pragma once

#include "Prelude.h"

#include <string>
#include <vector>

/// The kinds of player tips. A tip's "extra" is the level at which it falls due, unless said otherwise.
namespace TipType {
inline constexpr int kFormationPlace = 1;
inline constexpr int kSmithy = 2;
inline constexpr int kCastellanSkill = 3;
inline constexpr int kDungeon = 4;
inline constexpr int kVipLevel = 5;
inline constexpr int kLevelReward = 6;
inline constexpr int kStarChest = 7;  ///< "extra" is the chapter and "gender" the mission grade
/// Those whose "extra" is the player level at which they fall due.
inline constexpr int kLevelTypes[] = {kFormationPlace, kSmithy, kCastellanSkill, kDungeon, kLevelReward};
}  // namespace TipType

/// Everything that the device remembers between runs. Each setter writes the settings to disk at once.
class PreferenceManager {
public:
    static PreferenceManager* sharedInstance();

    /// Copies every key of "game.plist" into the settings.
    void initGameInfo();
    /// Forgets the login and puts the current player's figure back at the city's default place.
    void reset();
    /// The key under which the current player on the current server keeps a value; a missing id counts as 0.
    std::string getFormatKey(const std::string& base) const;
    /// How far a 960 x 640 layout can be scaled and still be wholly visible.
    float getScaleFactor() const;

    // Configuration
    int getChannelId() const;
    std::string getChannelName() const;
    int getShopId() const;
    int getPlatformId() const;
    int getGameId() const;
    std::string getVersionString() const;
    std::string getAppstoreUrl() const;
    std::string getUserType() const;
    int getPT() const;
    std::string getAccountServerUrl() const;
    std::string getStatisticUrl() const;
    std::string getDatabaseKey() const;

    // Installed resource packs; the version of a pack that was never installed is 0
    void setInitResourceFlag();
    /// "YES" once the first resource set-up is done, else empty.
    std::string getInitResourceFlag() const;
    void setReplaceResource(const std::string& name, bool replace);
    bool getReplaceResource(const std::string& name) const;
    void setModelVersion(int modelId, float version);
    float getModelVersion(int modelId) const;
    void setMapVersion(const std::string& name, float version);
    float getMapVersion(const std::string& name) const;
    /// The skills of one hundred share a pack.
    void setSkillVersion(int skillId, float version);
    float getSkillVersion(int skillId) const;
    void setGameResourceVersion(int pack, float version);
    float getGameResourceVersion(int pack) const;

    // Logins
    /// The remembered logins as a JSON array, kept unchanged. It must hold no password in clear.
    void setLoginInfoArray(const std::string& json);
    std::string getLoginInfoArray() const;
    void setDefaultUser(int index);
    int getDefaultUser() const;
    void setLoginName(const std::string& name);
    std::string getLoginName() const;
    /// Takes a digest, never the password itself.
    void setPassword(const std::string& digest);
    std::string getPassword() const;
    void setServerId(int serverId);
    int getServerId() const;
    /// Saves "figure_name_level_vipLevel" for the current user and server.
    void setUserServerPlayerInfo(int figure, const std::string& name, int level, int vipLevel);
    /// That summary, or empty. `PlayerSummary::parse` takes it apart.
    std::string getUserServerPlayerInfo(int userId, int serverId) const;

    // The current player's place in the city
    void setMapId(int mapId);
    int getMapId(int fallback) const;
    void setCityScale(float scale);
    float getCityScale(float fallback) const;
    void setCastellanDirection(int direction);
    int getCastellanDirection(int fallback) const;
    void setCastellanPosition(Vec2 position);
    Vec2 getCastellanPosition(Vec2 fallback) const;

    // The current player's tutorial
    void setGuideStep(int step);
    /// -1 when none is stored.
    int getGuideStep() const;
    void setActivityInitialGuide(bool shown);
    bool getActivityInitialGuide() const;
    void setTaskAcceptFlag(int flag);
    int getTaskAcceptFlag() const;
    /// True while the battle is still to be played.
    void setGuideBattle(bool pending);
    bool getGuideBattle() const;
    void setGuideDungeonBattle(bool pending);
    bool getGuideDungeonBattle() const;

    // The device
    void setEntierBackgroundSecond(float secondOfDay);
    float getEntierBackgroundSecond() const;
    void setLoginSecond(int second);
    int getLoginSecond() const;
    void setAudioOn(bool on);
    bool isAudioOn() const;
    void setGuildDungeonColdTime(int time);
    int getGuildDungeonColdTime() const;
    /// Notes that a bug report is sent now.
    void setBugSendColdTime();
    int getBugSendColdTime() const;
    void setPushOn(int kind, bool on);
    bool getPushOn(int kind) const;
    void setShopOrderId(int orderId);
    int getShopOrderId() const;

    // Player tips, which announce newly opened features; without a player these do nothing
    /// Makes the tips of a type due for the levels from `fromLevel` to `toLevel`.
    void setTips(int fromLevel, int toLevel, int type);
    /// Makes a star chest's tip due, or done when the chest has been taken.
    void setTips(int mapId, int grade);
    /// Marks a tip done because the player has used its feature.
    void updatePlayerTipsByExtra(int extra, int type);
    /// Marks a tip done.
    void updateTipsById(int tipId);
    /// The due tips in table order, after making those of fully starred chapters due.
    std::vector<int> getTipIds();
};

/// Marks the tip of a star chest done.
void updatePlayerTipsByGender(int mapId, int grade);

/// What the server list shows of the player's character on one server.
struct PlayerSummary {
    int figure = 0;
    std::string name;
    int level = 0;
    int vipLevel = 0;

    /// Reads "figure_name_level_vipLevel" from both ends, since the name may hold "_". Nothing for too few parts.
    static std::optional<PlayerSummary> parse(const std::string& text);
};
