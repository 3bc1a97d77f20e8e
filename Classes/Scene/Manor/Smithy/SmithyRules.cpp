/*
 * Works out enchantment costs and decomposing yields from the player's and the master data and
 * changes neither. The yield reuses enchantCost, so the material returned comes from the same row
 * that prices the enchantment.
 */
#include "Scene/Manor/Smithy/SmithyRules.h"

#include "Manager/Stores.h"
#include "Model/Item/EquipmentRecords.h"
#include "Model/Manor/ManorRecords.h"

namespace smithy {

std::optional<EnchantCost> enchantCost(const PlayerEquipment& piece, int type) {
    const SmithyEnchantInfo* row = masterData()->getSmithyEnchantInfo(piece.getGrade(), piece.getRequireLevel());
    if (row && type == normalEnchant) return EnchantCost{row->getItemId1(), row->getItemCount1(), row->getCoinCost()};
    if (row && type == seniorEnchant)
        return EnchantCost{row->getItemId2(), row->getItemCount2(), row->getDiamondCost()};
    return std::nullopt;
}

const char* alreadyEnchantedKey(int enchantFlag, int type) {
    // Levels are ordered: flag 2 refuses type 1 as well as type 2, while flag 1 still lets type 2
    // through.
    if (enchantFlag < type) return nullptr;
    return enchantFlag == normalEnchant ? "STRING_MANOR_SMITHY_TIPS_6_1" : "STRING_MANOR_SMITHY_TIPS_6_2";
}

std::map<int, DecomposeItemInfo> decomposeYield(const std::set<int>& pieceIds) {
    std::map<int, DecomposeItemInfo> yield;
    const auto add = [&yield](int itemId, int min, int max) {
        // The first use of an id creates a zeroed entry, so pieces that share a material add up: 1
        // to 3 and 2 to 4 give 3 to 7.
        yield[itemId].min += min;
        yield[itemId].max += max;
    };
    for (const int pieceId : pieceIds) {
        const PlayerEquipment* piece = playerData()->getPlayerEquipmentById(pieceId);
        if (!piece) continue;
        const auto* row = masterData()->getSmithyDecomposeInfo(piece->getGrade(), piece->getRequireLevel());
        if (!row) continue;
        add(row->getItemId(), row->getCountMin(), row->getCountMax());
        // The flag doubles as the type, and a flag of 0 matches neither type and adds nothing. The
        // spent count is exact, so it goes into both bounds.
        if (const auto spent = enchantCost(*piece, piece->getEnchantFlag()))
            add(spent->itemId, spent->itemCount, spent->itemCount);
    }
    return yield;
}

bool bagTakes(int materials, int freeSlots) {
    // Compared signed: an over-full bag has no free slot, where an unsigned count would wrap round to endless room.
    return materials <= 0 || freeSlots >= materials;
}

}  // namespace smithy
