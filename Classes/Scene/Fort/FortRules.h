#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

namespace fort {

// ---- Exploration

enum class TripTab { offered, running, finished };

/// The trips of a tab; of the running and the finished ones the latest comes first.
std::vector<PlayerExploration*> tripsOf(TripTab tab, std::vector<PlayerExploration*> trips);
/// By the server's clock; 0 or less once the trip is due.
int secondsLeft(const PlayerExploration& trip);
/// The question before a recall, which warns when the list of offers has no room to take the trip back.
const char* recallQuestionKey(const std::vector<PlayerExploration*>& trips);

// ---- Advancing heroes

/// Those of the heroes who can advance, from the least advanced to the most.
std::vector<PlayerHero*> advanceCandidates(std::vector<PlayerHero*> heroes);
/// Null for a hero at the last step.
const HeroAdvancedInfo* nextAdvance(const PlayerHero& hero);
/// The item that a step takes as the hero's contract, if it takes any.
std::optional<int> contractItem(const PlayerHero& hero, const HeroAdvancedInfo& step);
/// How much the player has of the currency that the step costs.
int purseFor(const HeroAdvancedInfo& step);
/// The tip that says what is lacking, or null.
const char* advanceRefusal(const PlayerHero& hero, const HeroAdvancedInfo& step);

// ---- The castellan's star

/// The coins that bring the hero's enhancements up to the next star; nothing when a row is missing.
std::optional<int> starUpCoins(const PlayerHero& hero);
bool canStarUp(const PlayerHero& hero, const HeroStarInfo& next);

}  // namespace fort
