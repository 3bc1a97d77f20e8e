#pragma once

class DataManager;
class JsonValue;

/// How one key of a reply's "data" reaches the player-state store: which record it is read as, and which setter takes
/// that. A record with server times is shifted to the device's clock. A key that is absent or null changes nothing.
class ReplyKey {
public:
    enum class Shape { object, array };
    struct Manner {
        bool notices = false;
    };
    /// Stores one object; a null value clears the entry.
    using Storer = void (*)(const JsonValue& object, Manner manner);
    using Clearer = void (DataManager::*)();

    constexpr ReplyKey(const char* name, Shape shape, Storer storer) : m_name(name), m_shape(shape), m_storer(storer) {}

    /// Increases are shown as gain notices, where the setter has them.
    ReplyKey withNotices() const;
    /// The same record under another key.
    ReplyKey named(const char* name) const;
    /// For an array: when it is there, `clear` runs first, so that it replaces what was stored.
    ReplyKey replacing(Clearer clear) const;
    /// For an object: when it is absent or null, the setter is given null.
    ReplyKey orCleared() const;

    void storeFrom(const JsonValue& data) const;

private:
    const char* m_name;
    Shape m_shape;
    Storer m_storer;
    Manner m_manner;
    Clearer m_clear = nullptr;
    bool m_clearedWhenAbsent = false;
};

/// The keys, each named as the server spells it. ReplyKeys.cpp has their setters.
namespace keys {

// The player
extern const ReplyKey playerInfo;
extern const ReplyKey playerRecord;
extern const ReplyKey playerGuide;
extern const ReplyKey playerGuideInfo;
extern const ReplyKey playerJudge;
extern const ReplyKey playerTipsArray;
extern const ReplyKey playerShopRecord, playerShopRecordArray;

// Items and equipment
extern const ReplyKey playerItem, playerItemArray;
extern const ReplyKey playerBagItemArray;
extern const ReplyKey playerEquipment, playerEquipmentArray;
/// "playerItemArray" as a plain stock list, and as a dungeon's drops, whose notices name the bag.
extern const ReplyKey itemStock, dungeonItems;
/// What went to the mail for want of room: it is only announced.
extern const ReplyKey annexArray;

// Heroes
extern const ReplyKey playerHero, playerHeroArray;
extern const ReplyKey playerHeroDisband, playerHeroDisbandArray;
extern const ReplyKey playerDestiny;
extern const ReplyKey playerRecruit, playerRecruitArray;
extern const ReplyKey playerMounts, playerMountsArray;

// Missions and dungeons
extern const ReplyKey playerMission;
extern const ReplyKey playerMissionArray;
extern const ReplyKey playerMissionChest, playerMissionChestArray;
extern const ReplyKey playerDungeon, playerDungeonArray;
extern const ReplyKey playerDungeonChest;

// Expedition
extern const ReplyKey playerExpedition, playerExpeditionArray;
extern const ReplyKey playerExpeditionHeroArray;
extern const ReplyKey playerExpeditionInfo;
extern const ReplyKey playerExpeditionShop;

// Arena and campaigns
extern const ReplyKey playerCompaign;
extern const ReplyKey playerCompaignShop;
extern const ReplyKey playerTeamCompaign;
extern const ReplyKey playerGuildCompaign;
extern const ReplyKey playerGuildCompaignShop;

// Guild
extern const ReplyKey guildInfo;
extern const ReplyKey playerGuildInfo;
extern const ReplyKey playerGuildBuild;
extern const ReplyKey guildDungeonSetting;
extern const ReplyKey guildPlayerDkpArray;

// Guild league
extern const ReplyKey playerGuildLeagueInfo;
extern const ReplyKey guildLeagueArrange;
extern const ReplyKey guildLeagueDefender;
extern const ReplyKey guildLeagueStatus;
extern const ReplyKey playerLeagueShop;

// Manor and fort
extern const ReplyKey playerManorBuild;
extern const ReplyKey playerManorSkill;
extern const ReplyKey playerMarket;
extern const ReplyKey playerManorHero, playerManorHeroArray;
extern const ReplyKey playerExploration, playerExplorationArray;

// Tasks and rewards
extern const ReplyKey playerTask;
extern const ReplyKey playerDailyTask, playerDailyTaskArray;
extern const ReplyKey playerMainTask, playerMainTaskArray;
extern const ReplyKey playerSignRewardArray;
extern const ReplyKey playerLevelRewardArray;
extern const ReplyKey sevenDayRecordArray;

// Friends
extern const ReplyKey playerFriend, playerFriendArray;
extern const ReplyKey playerFriendEnergy;

// Timed events
extern const ReplyKey playerActivityYueka;
extern const ReplyKey playerActivityInitial;
extern const ReplyKey playerActivityPlan;
extern const ReplyKey playerActivityRecharge;
extern const ReplyKey playerActivitySale;
extern const ReplyKey playerRechargeReward;
extern const ReplyKey playerLuckyTable;
extern const ReplyKey playerActivityDungeon, playerActivityDungeonArray;
extern const ReplyKey playerActivityExchange, playerActivityExchangeArray;
extern const ReplyKey playerActivityCumulate, playerActivityCumulateArray;
extern const ReplyKey playerActivityRebateArray;

}  // namespace keys
