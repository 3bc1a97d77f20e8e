#pragma once

#include "Prelude.h"

// What the hub offers and flags, worked out from the stores.

/// The places of the town.
enum class MAJOR_BUILD {
    mine = 1,
    market = 2,
    castle = 3,
    message = 4,
    dungeon = 5,
    mission = 6,
    recruit = 7,
    compaign = 8,
    mounts = 9,
    blacksmith = 10,
    guild = 11,
    expedition = 12,
    task = 13,
    manorHero = 14,
    guildCompaign = 15,
    fort = 16,
};

/// The tags of the slide-out menu's items.
enum class MenuEntry { heroes = 0, bag = 1, friends = 2, dailyTasks = 3, shop = 4 };

/// The tags of the event buttons, in the order in which they are placed.
enum class ActivityKind {
    signIn = 1,
    rechargeGift,
    investmentPlan,
    dungeonTasks,
    weekdayDungeons,
    sevenDays,
    rechargeEvents,
    rankings,
    initialGift,
    limitedSale,
};

/// The text that turns the player away from a place; nothing when it is open.
std::optional<std::string> buildingRefusal(MAJOR_BUILD place);

/// How many of the mine's four conditions for a flag hold, up to the first that does not.
int mineConditionsMet();

bool hasFlag(MAJOR_BUILD place);
bool hasFlag(MenuEntry entry);
bool hasFlag(ActivityKind kind);
bool isOffered(ActivityKind kind);

/// 0 without a manor.
int castleLevel();

inline constexpr int kFlagTag = 100;
/// Puts the red flag on a node, or takes it away.
void showFlag(Node* owner, bool shown, Vec2 position);
