/*
 * Works out what the guild dungeon's screens show and allow: boss lookups, damage texts, when an
 * auction lot closes and which bids it takes. BidTerms::of gathers the price row, the top bid and
 * the player's DKP from the stores. refusalOf then judges a bid by those copied numbers alone, so
 * the terms must be made again after the stores change.
 */
#include "Scene/Guild/Dungeon/GuildDungeonRules.h"

#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Scene/Guild/GuildRules.h"
#include "Util/Saturated.h"
#include "Util/Util.h"

namespace guild {
namespace {

constexpr int kLongDamage = 100000;
constexpr int kDamageUnit = 10000;
constexpr int kTuesday = 2;
constexpr int kShortestAuction = 6 * kSecondsPerHour;

using IdsByDungeon = std::map<int, std::set<int>>;

// Returns a copy, and an empty set for a dungeon without an entry, so callers need no check of
// their own.
std::set<int> idsOf(const IdsByDungeon& table, int dungeonId) {
    const auto found = table.find(dungeonId);
    return found == table.end() ? std::set<int>() : found->second;
}

}  // namespace

const MonsterInfo* bossMonster(int bossId) {
    const GuildBossInfo* boss = masterData()->getGuildBossInfo(bossId);
    return boss ? masterData()->getMonsterInfo(boss->getMonsterId()) : nullptr;
}

std::string percentText(double part, double whole) {
    // A monster row without health would divide by zero.
    return fmt::format("{:.2f}%", whole > 0 ? part * 100 / whole : 0.0);
}

std::string damageText(int damage) {
    // The division drops the remainder: 99999 is written in full, while 123456 becomes 12 with the
    // unit.
    return damage < kLongDamage ? std::to_string(damage) : std::to_string(damage / kDamageUnit) + tr("STRING_WAN");
}

std::set<int> getDungeonSkillSet(int dungeonId) {
    // Built once, on the first call. A skill may stand under several dungeons, as 5011 does under
    // 1 and 12.
    static const IdsByDungeon kSkills{
        {1, {5011, 4811, 4911}},
        {2, {5111, 5205}},
        {3, {5411, 5311, 5511}},
        {4, {5104, 5602}},
        {5, {4411, 4511, 4311, 5511}},
        {6, {9511, 9911, 10011}},
        {7, {10111, 10211}},
        {8, {10411, 10311}},
        {9, {10811, 10911, 11011, 11111, 10511, 10611, 10711}},
        {10, {11211, 11411, 11311}},
        {11, {9511, 9211}},
        {12, {5011, 10411, 9511}},
        {13, {11611, 2805}},
        {14, {11911, 11711, 11811}},
        {15, {9011, 1311, 9111, 5600}},
        {16, {11311, 11211, 12002}},
        {17, {12111, 5105}},
        {18, {10905, 12805, 1305}},
        {19, {13005, 12905}},
        {20, {13105, 13205}},
        {21, {13305, 13405}},
        {22, {13505, 9105, 6905}},
        {23, {13911, 13811}},
        {24, {14011, 10411, 14111}},
        {25, {14311, 14211, 14411}},
        {26, {14711, 14511, 14611}},
        {27, {14811, 14911, 15011, 15111}},
    };
    return idsOf(kSkills, dungeonId);
}

std::set<int> getExtraDungeonModelSet(int dungeonId) {
    static const IdsByDungeon kModels{{6, {86, 87}},  {21, {103}},    {23, {30, 37}},
                                      {24, {30, 37}}, {25, {30, 37}}, {27, {52}}};
    return idsOf(kModels, dungeonId);
}

int auctionEnd(int start) {
    const int midnight = Util::getFormationTime(0, saturated::sum(start, kSecondsPerDay), false);
    // A lot made on Wednesday at 20:00 has 4 hours to midnight, fewer than 6, so it runs to the
    // midnight after, 28 hours in all. One made on Monday at 20:00 still ends after 4 hours,
    // because its midnight begins a Tuesday. Exactly 6 hours is enough and adds no day.
    const bool extended =
        Util::getWeek(midnight) != kTuesday && saturated::difference(midnight, start) < kShortestAuction;
    return extended ? saturated::sum(midnight, kSecondsPerDay) : midnight;
}

bool isAuctionOver(const GuildAuction& lot, int now) {
    // A lot is still open in the very second of its end; a status above 0 closes it whatever the
    // time.
    return lot.getStatus() > 0 || now > auctionEnd(lot.getCreateTime());
}

std::optional<BidTerms> BidTerms::of(const GuildAuction& lot) {
    const MstGuildDkp* price = masterData()->getGuildDkpByTypeAndId(lot.getItemType(), lot.getItemId());
    const GuildDungeon* dungeon = masterData()->getGuildDungeonByBossId(lot.getBossId());
    if (!price || !dungeon) return std::nullopt;

    BidTerms terms;
    terms.topDungeonId = dungeon->getTopDungeonId();
    terms.baseDkp = price->getBaseDkp();
    terms.addDkp = price->getAddDkp();
    // The bid of someone who is no longer in the guild is passed over, so the price falls back to
    // baseDkp.
    if (lot.getPlayerId() != 0 && playerData()->getGuildPlayerInfo(lot.getPlayerId())) {
        terms.highestBid = lot.getDkpCount();
    }
    if (const GuildPlayerDkp* points = playerData()->getGuildPlayerDkp(terms.topDungeonId)) {
        // A player who raises their own bid can count it again: 300 points and an own bid of 200
        // make 500 available.
        terms.available = points->getDkpNum() + (isSelf(lot.getPlayerId()) ? terms.highestBid.value_or(0) : 0);
    }
    return terms;
}

std::optional<std::string> BidTerms::refusalOf(int bid) const {
    // DKP is checked before the price. With a top bid of 200 and a step of 10 the minimum is 210,
    // so a bid of 205 is refused for the step, or for lack of DKP if only 150 are available.
    if (available.value_or(0) < bid) return tr("STRING_GUILD_AUCTION_TIPS_4");
    if (bid >= minimum()) return std::nullopt;
    return highestBid ? tr("STRING_GUILD_AUCTION_TIPS_5_2", addDkp) : tr("STRING_GUILD_AUCTION_TIPS_5_1", baseDkp);
}

}  // namespace guild
