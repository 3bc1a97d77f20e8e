// Which places of the town are open, and which have something waiting.

#include "Manager/GameConstantManager.h"
#include "Manager/Stores.h"
#include "Model/Manor/ManorRecords.h"
#include "Model/Mode/ArenaRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/PlayerRecord.h"
#include "Scene/Hub/HubRules.h"
#include "Util/Saturated.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kMineCastleLevel = 2;
constexpr int kMarketCastleLevel = 3;
constexpr int kGuildCompaignLevel = 45;
// This is both the size of the array in mineConditionsMet and the score that hasFlag expects.
// Raising it without adding a condition would leave a false element at the end, and the mine would
// never be flagged.
constexpr int kMineConditions = 4;
/// The tavern is flagged while the first kind's free recruits are all left, a fixed number.
constexpr int kFirstKindFullCount = 5;

// An empty result means open; otherwise the text tells the player why the place is closed.
std::optional<std::string> unless(bool open, const char* textKey) {
    return open ? std::nullopt : std::optional(tr(textKey));
}

// A missing player counts as below the level. The level also goes into the text, so the message
// names the one that is needed.
std::optional<std::string> belowLevel(int level, const char* textKey) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    return player && player->getPlayerLevel() >= level ? std::nullopt : std::optional(tr(textKey, level));
}

bool hasFreeRecruit() {
    const PlayerRecord* record = playerData()->getPlayerRecord();
    if (!record) return false;
    const int firstKindLeft = record->getRecruitTimes1();
    // A full count is flagged at once, whatever the cooldown says.
    if (firstKindLeft == kFirstKindFullCount) return true;
    const int sinceFirstKind = saturated::difference(Util::getCurrentTime(), record->getRecruitUseTime1());
    // The wait has to be longer than the cooldown: with 600, a difference of 600 is not enough and
    // 601 is.
    if (firstKindLeft > 0 && sinceFirstKind > gameConstant(KEY_RECRUIT_1_CD)) return true;
    // The other two kinds have no cooldown test here; one recruit left is enough.
    return record->getRecruitTimes2() > 0 || record->getRecruitTimes3() > 0;
}

bool hasArenaBattle() {
    // belowLevel also refuses when there is no player, so past this line getPlayerInfo() can be
    // used without a test of its own.
    if (buildingRefusal(MAJOR_BUILD::compaign)) return false;
    const PlayerCompaign* arena = playerData()->getPlayerCompaign();
    const VipInfo* vip = masterData()->getVipInfo(playerData()->getPlayerInfo()->getVipLevel());
    // Needs a battle left under the VIP level's limit and an arena time that has already passed.
    return arena && vip && arena->getCompaignTimes() < vip->getCompaignTimes() &&
           arena->getCompaignTime() < Util::getCurrentTime();
}

}  // namespace

// Without a manor the level is 0, which keeps both the mine and the market closed.
int castleLevel() {
    const PlayerManorBuild* manor = playerData()->getPlayerManorBuild();
    return manor ? manor->getCastleLevel() : 0;
}

std::optional<std::string> buildingRefusal(MAJOR_BUILD place) {
    using enum MAJOR_BUILD;
    switch (place) {
    case mine: return unless(castleLevel() >= kMineCastleLevel, "STRING_MANOR_TIPS_1");
    case market: return unless(castleLevel() >= kMarketCastleLevel, "STRING_MANOR_TIPS_2");
    // Mounts open with the first mount record, not at a level.
    case mounts: return unless(!playerData()->getPlayerMountsInfos().empty(), "STRING_MOUNTS_TIPS_9");
    case castle: return belowLevel(gameConstant(KEY_MANOR_OPEN_LEVEL), "STRING_OPEN_CASTLE");
    case dungeon: return belowLevel(gameConstant(KEY_DUNGEON_OPEN_LEVEL), "STRING_OPEN_DUNGEON");
    case recruit: return belowLevel(gameConstant(KEY_RECRUIT_OPEN_LEVEL), "STRING_OPEN_RECRUIT");
    case compaign: return belowLevel(gameConstant(KEY_COMPAIGN_OPEN_LEVEL), "STRING_OPEN_COMPAIGN");
    case blacksmith: return belowLevel(gameConstant(KEY_SMITHY_OPEN_LEVEL), "STRING_OPEN_SMITHY");
    case guild: return belowLevel(gameConstant(KEY_GUILD_CREATE_LEVEL), "STRING_OPEN_GUILD");
    case expedition: return belowLevel(gameConstant(KEY_EXPEDITION_OPEN_LEVEL), "STRING_OPEN_EXPEDITION");
    case guildCompaign: return belowLevel(kGuildCompaignLevel, "STRING_OPEN_GUILD_COMPAIGN");
    case fort: return belowLevel(gameConstant(KEY_FORT_OPEN_LEVEL), "STRING_FORT_EXPEDITION");
    // A place without a rule above is open.
    default: return std::nullopt;
    }
}

// Counts how many conditions hold in a row from the first, so their order matters. At castle level
// 2 with the gold times used up the result is 2, even if no mining is under way. With a manor it
// is at least 1, so 0 means there is none.
int mineConditionsMet() {
    const PlayerManorBuild* manor = playerData()->getPlayerManorBuild();
    if (!manor) return 0;
    const std::array<bool, kMineConditions> conditions{
        true,
        manor->getCastleLevel() >= kMineCastleLevel,
        manor->getGoldTimes() < gameConstant(KEY_MINER_GOLD_MAX_TIMES),
        !manor->getIsMining() ||
            saturated::sum(manor->getGoldStartTime(), manor->getNeedTime()) < Util::getCurrentTime(),
    };
    // If no condition fails, find returns the end and the difference is the full count of 4.
    return static_cast<int>(std::ranges::find(conditions, false) - conditions.begin());
}

bool hasFlag(MAJOR_BUILD place) {
    switch (place) {
    // The mine is flagged only when every condition holds.
    case MAJOR_BUILD::mine: return mineConditionsMet() == kMineConditions;
    case MAJOR_BUILD::message: return playerData()->getUnreadMessage() >= 1;
    case MAJOR_BUILD::recruit: return hasFreeRecruit();
    case MAJOR_BUILD::compaign: return hasArenaBattle();
    case MAJOR_BUILD::task: return playerData()->hasMainTaskReward();
    default: return false;
    }
}

void showFlag(Node* owner, bool shown, Vec2 position) {
    // The old flag goes first, so repeated calls do not pile flags up and a new position takes
    // effect. With `shown` false this is all that happens.
    owner->removeChildByTag(kFlagTag);
    if (shown) ui::sprite(owner, "image/major/icon_flag.png", position).z(1).tag(kFlagTag);
}
