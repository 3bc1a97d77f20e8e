#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

namespace guild {

// ---- Bosses

/// In place of the health of the boss before, where there is none or it has no state.
inline constexpr int kNoBossBefore = -1;

/// The monster that a guild boss is; null when either row is missing.
const MonsterInfo* bossMonster(int bossId);
/// "12.50%"; a whole of 0 gives "0.00%" rather than a division by zero.
std::string percentText(double part, double whole);
/// The number, or from 100000 on its ten thousands with their unit.
std::string damageText(int damage);

/// The skills whose effects a dungeon's boss shows, and the models that it summons or turns into.
std::set<int> getDungeonSkillSet(int dungeonId);
std::set<int> getExtraDungeonModelSet(int dungeonId);

// ---- The auction

/// The first midnight after `start`; a day later when that is less than six hours away, but never beyond the
/// midnight that begins a Tuesday.
int auctionEnd(int start);
bool isAuctionOver(const GuildAuction& lot, int now);

/// What the player may bid on one lot.
struct BidTerms {
    int topDungeonId = 0;
    int baseDkp = 0;
    int addDkp = 0;
    /// Absent when nobody has bid, or the bidder has left the guild.
    std::optional<int> highestBid;
    /// The player's DKP, with their own bid on this lot; absent when they have no DKP record for the chapter.
    std::optional<int> available;

    /// From the store; nothing when the lot has no price row or its boss no dungeon.
    static std::optional<BidTerms> of(const GuildAuction& lot);

    int currentPrice() const { return highestBid.value_or(baseDkp); }
    int minimum() const { return highestBid ? *highestBid + addDkp : baseDkp; }
    /// The text that refuses a bid, or nothing.
    std::optional<std::string> refusalOf(int bid) const;
};

}  // namespace guild
