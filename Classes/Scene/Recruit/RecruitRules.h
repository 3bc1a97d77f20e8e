#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

class Reply;

/// The kinds of recruit count from 1, the cheapest.
inline constexpr int kRecruitKinds = 3;

/// In summon points.
int recruitCost(int kind);

/// Where the free recruits of one kind stand.
struct FreeRecruit {
    enum class State {
        ready,
        /// For the cool-down between two uses, or for the refill.
        waiting,
        /// The refill's time has passed, but the record has not had it yet.
        refillDue,
    };

    State state = State::waiting;
    int usesLeft = 0;
    int usesInAll = 0;
    int secondsLeft = 0;

    static FreeRecruit of(int kind, const PlayerRecord& record, int now);
};

/// When the offer of a recruited hero ends.
int expiryOf(const PlayerRecruit& entry);
/// The summon points for letting the hero go; 0 for an unknown template.
int disbandRefund(const PlayerRecruit& entry);

/// A disband's reply: the player's info, with the summon points returned as gain notices, and with its times as the
/// server sent them (unlike the other replies, it is not shifted onto the device's clock).
void storeDisbandPlayerInfo(const Reply& reply);

/// The items of the price that the player is short of, each with how many are missing.
std::vector<std::pair<int, int>> missingItems(const RecruitCostInfo& cost);

/// The heroes with whom the tutorial teaches recruiting, by the player's gender.
inline constexpr int kMaleTutorialRecruit = 136;
inline constexpr int kFemaleTutorialRecruit = 137;

constexpr bool isTutorialRecruit(int monsterId) {
    return monsterId == kMaleTutorialRecruit || monsterId == kFemaleTutorialRecruit;
}
