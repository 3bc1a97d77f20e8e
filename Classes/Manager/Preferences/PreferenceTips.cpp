// The states of the player tips, which PreferenceManager keeps for each player.

#include "Manager/CacheManager.h"
#include "Manager/DataManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Model/Mode/MissionRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/TipsRecords.h"
#include "Util/StringUtil.h"

namespace {

// The numbers are what Settings holds for each player, so existing ones mustn't be changed or
// reused.
enum class TipState { notDue = 0, due = 1, done = 2 };

constexpr int kStarChestTipsLevel = 19;
constexpr int kStarsPerMission = 3;

/// The skill tips at these levels exist once for each gender.
constexpr int kGenderedLevels[] = {7, 20, 40};

// Asked anew each time and not kept, because the current player can change between calls.
const PlayerInfo* player() {
    return DataManager::sharedInstance()->getPlayerInfo();
}

// Needs a player, since the id is read without a check; the methods below return before they get
// here when there is none. Player 15 and tip 7 give "PLAYER_TIPS_15_7".
std::string stateKey(int tipId) {
    return StringUtil::connect("PLAYER_TIPS_", player()->getId(), "_", tipId);
}

TipState stateOf(const MstTipsInfo& tip) {
    return static_cast<TipState>(Settings::getInt(stateKey(tip.getId())));
}

void setState(int tipId, TipState state) {
    Settings::setInt(stateKey(tipId), static_cast<int>(state));
}

/// Null without a player.
const MstTipsInfo* findTip(int type, int extra) {
    if (!player()) return nullptr;
    // Only a skill tip at one of the gendered levels is looked up by the player's gender: level 20
    // uses it, level 21 uses 0.
    const bool byGender = type == TipType::kCastellanSkill && std::ranges::count(kGenderedLevels, extra) > 0;
    return CacheManager::sharedInstance()->getMstTipsInfoByExtra(type, extra, byGender ? player()->getGender() : 0);
}

/// Null without a player.
const MstTipsInfo* findStarChestTip(int mapId, int grade) {
    return player() ? CacheManager::sharedInstance()->getMstTipsInfoByExtra(TipType::kStarChest, mapId, grade)
                    : nullptr;
}

// Adds up the missing stars of the rated missions, where an unplayed one lacks all three. Stars of
// 3, 3 and 1 leave 2 lacking, so the answer is false. Without any rated mission nothing is lacking
// and it's true.
bool hasEveryStar(int mapId, int grade) {
    std::int64_t lacking = 0;
    for (const MissionInfo* mission :
         CacheManager::sharedInstance()->getMissionInfoArrayByTopIdAndGrade(mapId, grade)) {
        if (mission->getType() != MissionInfo::rated) continue;
        const PlayerMission* played = DataManager::sharedInstance()->getPlayerMissionById(mission->getId());
        lacking += std::int64_t{kStarsPerMission} - (played ? played->getStar() : 0);
    }
    return lacking <= 0;
}

}  // namespace

// Both ends count: 5 to 7 covers the levels 5, 6 and 7, as far as the table has them. The earlier
// state isn't looked at, so a tip already done becomes due again; pass only levels newly reached.
void PreferenceManager::setTips(int fromLevel, int toLevel, int type) {
    for (const int level : CacheManager::sharedInstance()->getMstExtras(type)) {
        if (level < fromLevel || level > toLevel) continue;
        if (const MstTipsInfo* tip = findTip(type, level)) setState(tip->getId(), TipState::due);
    }
}

// Done is final here, which lets getTipIds call this again and again without reviving a finished
// tip.
void PreferenceManager::setTips(int mapId, int grade) {
    const MstTipsInfo* tip = findStarChestTip(mapId, grade);
    if (!tip || stateOf(*tip) == TipState::done) return;
    const bool taken = DataManager::sharedInstance()->getPlayerMissionChestByIdAndGrade(mapId, grade) != nullptr;
    setState(tip->getId(), taken ? TipState::done : TipState::due);
}

void PreferenceManager::updatePlayerTipsByExtra(int extra, int type) {
    if (const MstTipsInfo* tip = findTip(type, extra)) setState(tip->getId(), TipState::done);
}

void PreferenceManager::updateTipsById(int tipId) {
    if (player()) setState(tipId, TipState::done);
}

void updatePlayerTipsByGender(int mapId, int grade) {
    if (const MstTipsInfo* tip = findStarChestTip(mapId, grade)) setState(tip->getId(), TipState::done);
}

// Has a side effect: it may write tip states while it collects. Below the level for chest tips no
// new ones are made due, but those already due are still listed.
std::vector<int> PreferenceManager::getTipIds() {
    if (!player()) return {};
    const bool chestTipsOpen = player()->getPlayerLevel() >= kStarChestTipsLevel;
    std::vector<int> dueIds;
    for (const MstTipsInfo* tip : CacheManager::sharedInstance()->getMstTipsInfoArray()) {
        if (chestTipsOpen && tip->getType() == TipType::kStarChest && hasEveryStar(tip->getExtra(), tip->getGender())) {
            // Must come before the state is read below, so that a chapter just completed appears
            // in this same list.
            setTips(tip->getExtra(), tip->getGender());
        }
        if (stateOf(*tip) == TipState::due) dueIds.push_back(tip->getId());
    }
    return dueIds;
}
