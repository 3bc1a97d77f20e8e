#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

namespace smithy {

/// The enchant levels, which are also the types of the request.
enum : int { normalEnchant = 1, seniorEnchant = 2 };

struct EnchantCost {
    int itemId;
    int itemCount;
    /// Coins for the normal enchantment, diamonds for the senior one.
    int price;
};

/// Nothing for a piece without a row.
std::optional<EnchantCost> enchantCost(const PlayerEquipment& piece, int type);
/// The tip for a piece that is enchanted that highly already, or null.
const char* alreadyEnchantedKey(int enchantFlag, int type);

/// How many of one material come of decomposing.
struct DecomposeItemInfo {
    int min = 0;
    int max = 0;

    bool operator==(const DecomposeItemInfo&) const = default;
};

/// By item id. An enchanted piece also returns the material of its enchantment.
std::map<int, DecomposeItemInfo> decomposeYield(const std::set<int>& pieceIds);
/// Whether the free bag slots take one of each material; a yield of nothing needs no room.
bool bagTakes(int materials, int freeSlots);

}  // namespace smithy
