#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

namespace manor {

// ---- The castle

inline constexpr int kHighestCastleLevel = 4;
inline constexpr int kTaxTokenItem = 69;

/// What the next castle level asks for: player levels, or exactly the stars of one chapter.
struct CastleCondition {
    const char* textKey;
    int have;
    int needed;
    bool exactly = false;

    bool isMet() const { return exactly ? have == needed : have >= needed; }
};

/// Nothing for a level that has no next one.
std::optional<CastleCondition> castleCondition(int castleLevel, int playerLevel);
/// A limit of 0 is no limit.
bool isTaxLimitReached(int collections, int limit);
/// Whether the collections left show in red: only at the limit itself.
bool isAtTaxLimit(int collections, int limit);
/// The movement of the collection effect that announces a lucky multiple.
int taxMovement(int rate);

// ---- The gold mine

inline constexpr int kCrewSize = 5;
/// The miner in each slot, or 0.
using Crew = std::array<int, kCrewSize>;

enum class MineStatus { noCrew, recruited, mining, finished };

Crew crewOf(const PlayerManorBuild& mine);
bool isBestCrew(const Crew& crew);
int runEnd(const PlayerManorBuild& mine);
MineStatus mineStatus(const PlayerManorBuild& mine, int now);
/// The diamonds for the next roll of the whole crew; 0 when no roll is left.
int rerollPrice(int rollsMade);
/// The coins of one run.
int runOutput(const PlayerManorBuild& mine);
/// The index of the first team whose miners are all in the crew.
std::optional<int> teamOf(const Crew& crew, const std::vector<MinerTeamInfo*>& teams);

// ---- The market

inline constexpr int kMarketResetPrice = 200;

/// Slots count from 1. From the third on, each opens with the hardest grade of the chapter of its number.
bool isMarketSlotOpen(int slot);
int secondsUntilRestock();

// ---- The heroes' hall

/// Whether the player has, or once had, a hero of that template.
bool isCollected(int monsterId);
int collectedHeroCount();
/// The attribute under whose name a bonus is shown to a castellan of that gender.
int shownAttribute(int attribute, int gender);

}  // namespace manor
