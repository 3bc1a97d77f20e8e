#pragma once

#include "Model/Fwd.h"
#include "Model/Shared/Rewards.h"

enum class BAG_ITEM_STATUS {
    /// Empty, or holding an entry that has no picture so far.
    open = 1,
    filled = 2,
    buyable = 3,
    /// Beyond what the VIP level allows.
    locked = 4,
};

namespace bag {

inline constexpr int kColumns = 4;

/// The cells of one tab: its entries and the free slots, then the slots for sale, then the locked ones.
struct Grid {
    /// Those on this tab, and those in the whole bag.
    int entries;
    int allEntries;
    int capacity;
    int vipCapacity;

    int cellCount() const;
    BAG_ITEM_STATUS statusOf(int cell) const;
    /// The capacity that buying up to this cell gives.
    int capacityAt(int cell) const;
};

/// How many rows the grid must scroll for a cell to be in view.
int rowsToReveal(int cell);

struct Price {
    int coins = 0;
    int diamonds = 0;

    bool operator==(const Price&) const = default;
};

/// What it costs to go from one capacity to another.
Price unlockPrice(int capacity, int target);

// ---- A hero's experience, which is a running total

/// The share of `level` that the total has filled, from 0 to 100.
float expPercent(int level, int exp);
/// The total at which a level is complete.
int expThreshold(int level);
/// A hero can fill the player's level, but not pass it.
bool canGainExp(int level, int exp, int playerLevel);

// ---- What an item's "type_value" says

/// The key that a chest needs, if any.
std::optional<Goods> chestKey(const ItemInfo& chest);
/// The entries of a pack, hero pack or fate box; nothing when the text is no JSON.
std::optional<std::vector<Goods>> contentsOf(const ItemInfo& pack);
/// The destinies that a fate stone lists.
std::vector<int> destiniesOf(const ItemInfo& stone);
/// Null when the item names no recipe that exists.
const RecipeInfo* recipeOf(const ItemInfo& item);
/// A material that converts into something is sold only when it is marked as extra.
bool isMaterialSellable(const ItemInfo& material);

}  // namespace bag
