// The cache's life, its configuration values, and the look-ups that filter, sort or derive.

#include "Manager/Cache/MasterTables.h"
#include "Manager/DataManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Resources/ResourcePack.h"
#include "Platform/GamePlatform.h"
#include "Util/ExchangeSort.h"
#include "Util/StringUtil.h"
#include "Util/Util.h"

namespace {

// The device identifier is kept among the configuration values under this key: initGameInfo writes
// it and getMacAddress reads it.
constexpr const char* kMacAddressKey = "KEY_ANDROID_MAC";

// Both ends belong to the range that getDungeonInfoArray leaves out: 14 and 20 are listed, 15 to
// 19 are not.
constexpr int kFirstSpecialDungeon = 15;
constexpr int kLastSpecialDungeon = 19;
constexpr int kVipPageShopType = 4;
constexpr int kOpenEndedRank = -1;

// type1 and type2 are separate fields, so the value 2 means one thing in the first and another in
// the second. Compare each constant only with its own field.
constexpr int kChainTask = 1;       // type1
constexpr int kRepeatedTask = 2;    // type1
constexpr int kTimeWindowTask = 2;  // type2

// Indexed by star - 1, with one entry for each star from 1 to 14. getGainCoin takes its upper
// limit from the array's size, so adding an entry extends the range of stars.
constexpr int kCardCoinsByStar[] = {1000,   2000,   3000,   10000,  30000,  80000,  120000,
                                    200000, 240000, 300000, 360000, 450000, 450000, 450000};

struct FriendLimit {
    int fromLevel;
    const char* constant;
};

// The order must stay from the highest level down, because getFriendMax takes the first entry
// whose fromLevel is reached. With 10 at the front, a player of level 47 would get the limit for
// 10 to 15 instead of the one for 45 to 50.
constexpr FriendLimit kFriendLimits[] = {
    {50, KEY_FRIEND_MAX_50_50}, {45, KEY_FRIEND_MAX_45_50}, {40, KEY_FRIEND_MAX_40_45},
    {35, KEY_FRIEND_MAX_35_40}, {30, KEY_FRIEND_MAX_30_35}, {25, KEY_FRIEND_MAX_25_30},
    {20, KEY_FRIEND_MAX_20_25}, {15, KEY_FRIEND_MAX_15_20}, {10, KEY_FRIEND_MAX_10_15},
};

std::vector<DailyTaskInfo*> inDisplayOrder(std::vector<DailyTaskInfo*> tasks) {
    exchangeSort(tasks, [](auto* a, auto* b) { return a->getSort() < b->getSort(); });
    return tasks;
}

// Finds the row of one id whose level band holds the level, both ends included. With bands 1 to 10
// and 11 to 20, level 10 takes the first and level 11 the second; a level outside the id's bands
// gives null.
template <class SmithyRow>
SmithyRow* rowForLevel(const std::vector<SmithyRow*>& rows, int id, int level) {
    return firstOf(rows, [=](auto* row) {
        return row->getId() == id && row->getLevelMin() <= level && level <= row->getLevelMax();
    });
}

}  // namespace

CacheManager::CacheManager() : m_tables(std::make_unique<Tables>()) {
    // The maximum storage is a single value beside the stores, so it needs its own action at
    // reset. Without it getMaxStorage would go on giving the old value, as it reads again only
    // when the value is absent.
    m_tables->enrol(OnReset::empty, [this] { m_tables->guildShopMaxStorage.reset(); });
}

// Defined in this file because unique_ptr needs the complete Tables type to delete it, and
// MasterTables.h is included here.
CacheManager::~CacheManager() = default;

CacheManager* CacheManager::sharedInstance() {
    // Built at the first call and kept until the program ends, so the pointer stays valid and must
    // not be deleted.
    static CacheManager instance;
    return &instance;
}

void CacheManager::initAllInfo() {
    initAllItemInfo();
    initAllEquipmentInfo();
    initAllDailyTaskInfo();
    initAllMainTaskInfo();
    initAllHeroSoldInfo();
    initAllManorHero();
    initAllHeroStarInfo();
    initAllTeamCompaignGain();
}

void CacheManager::reset() {
    // Only the tables are affected; the values that initGameInfo put into m_configuration stay.
    m_tables->reset();
}

// Configuration

void CacheManager::initGameInfo() {
    // If game.plist can't be loaded, an empty list takes its place, and the device identifier is
    // then the only value set here.
    const Plist configuration = Plist::load("game.plist").value_or(Plist());
    for (const auto& [key, value] : configuration.members()) m_configuration.set(key, value.asString());
    // Set after the loop so that the device's own value wins over an entry of the same key in
    // game.plist.
    m_configuration.set(kMacAddressKey, GamePlatform::getDeviceIdenti());
}

std::string CacheManager::getMacAddress() const {
    return m_configuration.get(kMacAddressKey);
}

int CacheManager::getChannelId() const {
    return StringUtil::toInt(m_configuration.get("KEY_CHANNEL_ID"));
}

std::string CacheManager::getChannelName() const {
    return m_configuration.get("KEY_CHANNEL_NAME");
}

// Heroes

HeroAdvancedInfo* CacheManager::getHeroAdvancedInfo(int occupation, int star, int advance) {
    return firstOf(getHeroAdvancedArray(), [=](auto* row) {
        return row->getOccupation() == occupation && row->getStar() == star && row->getAdvance() == advance;
    });
}

int CacheManager::getGainCoin(int star) {
    // The range is checked before the index is formed: star 4 reads entry 3 and gives 10000, while
    // 0 and 15 give 0.
    return star >= 1 && star <= std::ssize(kCardCoinsByStar) ? kCardCoinsByStar[star - 1] : 0;
}

int CacheManager::getCurLevelByExp(int experience) {
    int level = 0;
    for (const ExpInfo* row : getAllExpInfo()) {
        // The level is taken before the test, so the row that stops the loop is the answer. With
        // thresholds of 100 for level 1 and 300 for level 2, experience 99 gives 1, and 100
        // already gives 2. Experience beyond the last threshold gives the last level, and an empty
        // table gives 0.
        level = row->getId();
        if (row->getHero() > experience) break;
    }
    return level;
}

// Resource packs

std::set<int> CacheManager::getAllSkillId() {
    std::set<int> packs;
    // Several skills can share a pack, so each id is reduced to the first skill of its pack and
    // the set drops the repeats.
    for (const SkillInfo* skill : m_tables->skills.all()) packs.insert(ResourcePack::firstSkillOf(skill->getId()));
    return packs;
}

std::set<int> CacheManager::getAllModelId() {
    // The ids are read straight from the store's keys, so the whole table has to be loaded first;
    // single records kept earlier would give only part of them.
    initAllModelInfo();
    const std::vector<int> ids = m_tables->models.stored().keys();
    return {ids.begin(), ids.end()};
}

std::set<std::string> CacheManager::getAllMapId() {
    std::set<std::string> names;
    for (const MapInfo* map : m_tables->maps.all()) names.insert(map->getMapName());
    for (const DungeonInfo* dungeon : m_tables->dungeons.all()) names.insert(dungeon->getMapName());
    for (const MissionInfo* mission : m_tables->missions.all()) names.insert(mission->getMapName());
    // A record without a map names no pack: one asked for by the empty name could only fail to download.
    names.erase("");
    return names;
}

// Equipment

std::vector<EquipmentInfo*> CacheManager::getEquipmentInfoArrayBySetId(int setId) {
    return filtered(m_tables->equipment.all(), [=](auto* piece) { return piece->getSetId() == setId; });
}

// Missions and dungeons

std::vector<MissionInfo*> CacheManager::getMissionInfoArrayByTopIdAndGrade(int topMissionId, int grade) {
    return filtered(m_tables->missions.all(), [=](auto* mission) {
        return mission->getTopMissionId() == topMissionId && mission->getGrade() == grade;
    });
}

MissionInfo* CacheManager::getLastMissionInfoByTopIdAndGrade(int topMissionId, int grade) {
    const std::vector<MissionInfo*> missions = getMissionInfoArrayByTopIdAndGrade(topMissionId, grade);
    // The last mission is the one with the greatest sort order, whatever its id or place in the
    // list. The list needs a name of its own, since the iterator points into it and is read on the
    // next line.
    const auto last = std::ranges::max_element(missions, {}, &MissionInfo::getSortOrder);
    return last == missions.end() ? nullptr : *last;
}

std::vector<DungeonInfo*> CacheManager::getDungeonInfoArray() {
    return filtered(m_tables->dungeons.all(), [](auto* dungeon) {
        return dungeon->getId() < kFirstSpecialDungeon || dungeon->getId() > kLastSpecialDungeon;
    });
}

DungeonInfo* CacheManager::getNextDungeonInfo(int id) {
    const std::vector<DungeonInfo*> dungeons = m_tables->dungeons.all();
    const DungeonInfo* current = getDungeonInfo(id);
    if (!current) return nullptr;

    // This searches the unfiltered table, so the special dungeons that getDungeonInfoArray leaves
    // out can be found as the next one.
    const auto dungeonAt = [&dungeons](int group, int sortOrder) {
        return firstOf(dungeons, [=](auto* dungeon) {
            return dungeon->getTopDungeonId() == group && dungeon->getSortOrder() == sortOrder;
        });
    };
    // From group 2, order 5, this tries group 2, order 6, and then group 3, order 1; if neither
    // exists the result is null. Orders within a group therefore have to be consecutive and start
    // at 1, or dungeons are passed over.
    DungeonInfo* next = dungeonAt(current->getTopDungeonId(), current->getSortOrder() + 1);
    return next ? next : dungeonAt(current->getTopDungeonId() + 1, 1);
}

// Arena

CompaignRankReward* CacheManager::getCompaignRankRewardByRank(int rank) {
    return firstOf(m_tables->arenaRankRewards.all(), [=](auto* band) {
        if (band->getRankBottom() == kOpenEndedRank) return rank <= band->getRankTop();
        return band->getRankTop() <= rank && rank <= band->getRankBottom();
    });
}

// Guild

void CacheManager::initGuildShopInfo() {
    m_tables->guildShopMaxStorage = GuildShopDao::getMaxStorage();
    m_tables->guildShop.load();
}

GuildShop* CacheManager::getGuildShop(int id) {
    const IdMap<GuildShop>& levels = m_tables->guildShop.stored();
    // An absent id causes a load, and the search is then repeated through the same reference,
    // which sees the new rows. Null means that the id is absent even after that.
    if (!levels.contains(id)) initGuildShopInfo();
    return levels.find(id);
}

int CacheManager::getMaxStorage() {
    // An empty optional means not read yet, which differs from a stored 0. If the load brings no
    // value, the caller gets 0.
    if (!m_tables->guildShopMaxStorage) initGuildShopInfo();
    return m_tables->guildShopMaxStorage.value_or(0);
}

GuildDungeon* CacheManager::getGuildDungeonByBossId(int bossId) {
    return firstOf(getAllGuildDungeon(), [=](auto* dungeon) { return dungeon->getBossId() == bossId; });
}

std::optional<std::string> CacheManager::getTitleByTopDungeonId(int topDungeonId) {
    // The title is taken from the first dungeon of the chapter, so the other rows are not
    // consulted. No row at all gives nullopt, which a caller can tell from an empty title.
    const GuildDungeon* first =
        firstOf(getAllGuildDungeon(), [=](auto* dungeon) { return dungeon->getTopDungeonId() == topDungeonId; });
    if (!first) return std::nullopt;
    return first->getTitle();
}

MstGuildDkp* CacheManager::getGuildDkpByTypeAndId(int itemType, int itemId) {
    return firstOf(m_tables->guildDkp.all(),
                   [=](auto* price) { return price->getItemType() == itemType && price->getItemId() == itemId; });
}

GuildLeagueReward* CacheManager::getGuildLeagueRewardByScore(int score) {
    // Both ends of a band count. A score that lies in no band gives null, and where bands overlap
    // the first one wins.
    return firstOf(m_tables->leagueRewards.all(),
                   [=](auto* band) { return band->getScoreMin() <= score && score <= band->getScoreMax(); });
}

// Smithy

SmithyDecomposeInfo* CacheManager::getSmithyDecomposeInfo(int id, int level) {
    return rowForLevel(m_tables->smithyDecompositions.all(), id, level);
}

SmithyEnchantInfo* CacheManager::getSmithyEnchantInfo(int id, int level) {
    return rowForLevel(m_tables->smithyEnchantments.all(), id, level);
}

// Daily tasks

std::vector<DailyTaskInfo*> CacheManager::getDailyTaskInfoType1Array() {
    return inDisplayOrder(
        filtered(m_tables->dailyTasks.all(), [](auto* task) { return task->getType1() == kChainTask; }));
}

// Only type2 is tested here, so a chain task with a time window appears both in this list and in
// the one for type 1.
std::vector<DailyTaskInfo*> CacheManager::getDailyTaskInfoType2Array() {
    return inDisplayOrder(
        filtered(m_tables->dailyTasks.all(), [](auto* task) { return task->getType2() == kTimeWindowTask; }));
}

std::vector<DailyTaskInfo*> CacheManager::getDailyTaskInfoType3Array() {
    return filtered(m_tables->dailyTasks.all(), [](auto* task) {
        // Repeated tasks with a time window are left to the type 2 list, so these two lists share
        // no task. Unlike the other two, this list is not put into display order.
        return task->getType1() == kRepeatedTask && task->getType2() != kTimeWindowTask;
    });
}

// Shop and friends

std::vector<ShopItemInfo*> CacheManager::getShopItemArrayByType(int type) {
    auto items = filtered(m_tables->shopItems.all(), [=](auto* item) { return item->getType() == type; });
    exchangeSort(items, [](auto* a, auto* b) { return a->getSortOrder() < b->getSortOrder(); });
    return items;
}

std::vector<ShopItemInfo*> CacheManager::getShopItemArrayByVipLevel(int vipLevel) {
    // The VIP limit has to be equal, not merely reached: level 3 lists the items for level 3 and
    // not those for levels 1 and 2.
    return filtered(m_tables->shopItems.all(),
                    [=](auto* item) { return item->getType() == kVipPageShopType && item->getVipLimit() == vipLevel; });
}

int CacheManager::getFriendMax() {
    const PlayerInfo* player = DataManager::sharedInstance()->getPlayerInfo();
    // Without a player the level counts as 0, which reaches none of the entries and ends at the
    // limit for the lowest levels.
    const int level = player ? player->getPlayerLevel() : 0;
    for (const FriendLimit& limit : kFriendLimits) {
        if (level >= limit.fromLevel) return gameConstant(limit.constant);
    }
    return gameConstant(KEY_FRIEND_MAX_1_10);
}

// Tips

MstTipsInfo* CacheManager::getMstTipsInfoByExtra(int type, int extra, int gender) {
    return firstOf(getMstTipsInfoArray(), [=](auto* tip) {
        return tip->getType() == type && tip->getExtra() == extra && tip->getGender() == gender;
    });
}

std::vector<int> CacheManager::getMstExtras(int type) {
    std::vector<int> extras;
    for (const MstTipsInfo* tip : getMstTipsInfoArray()) {
        // Each extra is kept once, in the order of first appearance: 3, 1, 3 becomes 3, 1.
        if (tip->getType() == type && !containsTipsExtra(extras, tip->getExtra())) extras.push_back(tip->getExtra());
    }
    return extras;
}

bool CacheManager::containsTipsExtra(const std::vector<int>& extras, int extra) {
    return std::ranges::find(extras, extra) != extras.end();
}

TipsInfo* CacheManager::getRandTipsInfo() {
    const PlayerInfo* player = DataManager::sharedInstance()->getPlayerInfo();
    // No player means no level to choose by, so there is no tip, whereas getFriendMax carries on
    // with level 0.
    if (!player) return nullptr;
    const int level = player->getPlayerLevel();
    const auto tips = filtered(m_tables->loadingTips.all(),
                               [=](auto* tip) { return tip->getLowLevel() <= level && level <= tip->getMaxLevel(); });
    // The empty list is handled first because it has no valid index. The draw relies on Util::rand
    // leaving out its upper bound, as an index equal to the size would lie past the end.
    return tips.empty() ? nullptr : tips[Util::rand(0, static_cast<int>(tips.size()))];
}
