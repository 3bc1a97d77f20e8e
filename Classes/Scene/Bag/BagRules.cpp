/*
 * Works out the bag's numbers from plain values and master data. statusOf and capacityAt go
 * through slotAt, which turns a tab's cell, counted from 0, into a bag slot, counted from 1, to be
 * compared with the two capacities. The other functions price new slots, measure a hero's
 * experience and read the JSON text in an item's type value.
 */
#include "Scene/Bag/BagRules.h"

#include "Manager/Stores.h"
#include "Model/Hero/HeroRecords.h"
#include "Model/Item/ItemRecords.h"

namespace bag {
namespace {

constexpr int kAllSlots = 108;
constexpr int kRowsInView = 5;

/// Each slot after `from`, up to and with `to`, has the price. All other slots are free.
struct PriceBand {
    int from;
    int to;
    Price each;
};
constexpr PriceBand kPriceBands[] = {
    {20, 50, {.coins = 2000}},
    {50, 60, {.diamonds = 1}},
    {60, 80, {.diamonds = 3}},
    {80, kAllSlots, {.diamonds = 5}},
};

/// A tab leaves out the slots that hold the other tabs' entries.
int slotAt(const Grid& grid, int cell) {
    // With 30 entries in the bag and 10 of them on this tab, cell 0 is slot 0 + 1 + 30 - 10 = 21.
    // At a capacity of 40, cells 0 to 19 are then open.
    return cell + 1 + grid.allEntries - grid.entries;
}

JsonValue valueOf(const ItemInfo& item) {
    return JsonValue::parse(item.getTypeValue());
}

}  // namespace

int Grid::cellCount() const {
    const int slots = std::max(0, kAllSlots - (allEntries - entries));
    // Rounds up to whole rows: 21 entries on other tabs leave 87 slots, which become 88 cells.
    return (slots + kColumns - 1) / kColumns * kColumns;
}

BAG_ITEM_STATUS Grid::statusOf(int cell) const {
    const int slot = slotAt(*this, cell);
    if (slot <= capacity) return BAG_ITEM_STATUS::open;
    return slot <= vipCapacity ? BAG_ITEM_STATUS::buyable : BAG_ITEM_STATUS::locked;
}

int Grid::capacityAt(int cell) const {
    return slotAt(*this, cell);
}

int rowsToReveal(int cell) {
    // Cell 25 lies in the seventh row (25 / 4 + 1), so two rows must scroll away. Cells 0 to 19
    // need no scrolling.
    return std::max(0, cell / kColumns + 1 - kRowsInView);
}

Price unlockPrice(int capacity, int target) {
    Price sum;
    for (const PriceBand& band : kPriceBands) {
        // The overlap of the wanted slots with the band, or 0 when they do not meet. From 45 to 55
        // the first band gives 50 - 45 = 5 slots for 10000 coins, and the second 55 - 50 = 5 slots
        // for 5 diamonds.
        const int slots = std::max(0, std::min(target, band.to) - std::max(capacity, band.from));
        sum.coins += slots * band.each.coins;
        sum.diamonds += slots * band.each.diamonds;
    }
    return sum;
}

int expThreshold(int level) {
    const ExpInfo* row = masterData()->getExpInfo(level);
    return row ? row->getHero() : 1;
}

float expPercent(int level, int exp) {
    const ExpInfo* before = masterData()->getExpInfo(level - 1);
    // Experience is a running total, so the level starts where the one before it ended. With
    // totals of 100 and 300, 150 points fill (150 - 100) * 100 / 200 = 25 percent.
    const int start = before ? before->getHero() : 0;
    const int span = expThreshold(level) - start;
    return span == 0 ? 0 : std::clamp((exp - start) * 100.0f / span, 0.0f, 100.0f);
}

bool canGainExp(int level, int exp, int playerLevel) {
    return level < playerLevel || exp < expThreshold(level);
}

std::optional<Goods> chestKey(const ItemInfo& chest) {
    const Goods key = Goods::fromJson(valueOf(chest)["require"][0]);
    // An id of 0 stands for a chest that opens without a key.
    return key.id == 0 ? std::nullopt : std::optional(key);
}

std::optional<std::vector<Goods>> contentsOf(const ItemInfo& pack) {
    const std::optional<JsonValue> entries = JsonValue::tryParse(pack.getTypeValue());
    // Text that does not parse gives nullopt, while a valid but empty list gives an empty vector,
    // so callers can tell the two apart.
    if (!entries) return std::nullopt;
    std::vector<Goods> contents;
    for (const JsonValue& entry : *entries) contents.push_back(Goods::fromJson(entry));
    return contents;
}

std::vector<int> destiniesOf(const ItemInfo& stone) {
    const JsonValue fates = valueOf(stone)["fate"];
    std::vector<int> destinyIds;
    for (const JsonValue& fate : fates) destinyIds.push_back(fate["id"].asInt());
    return destinyIds;
}

const RecipeInfo* recipeOf(const ItemInfo& item) {
    const int recipeId = valueOf(item)["valuel"].asInt();
    return recipeId == 0 ? nullptr : masterData()->getRecipeInfo(recipeId);
}

bool isMaterialSellable(const ItemInfo& material) {
    return !valueOf(material)["extra"].isNull() || (!material.getAssembleInfo() && !material.getDisassembleInfo());
}

}  // namespace bag
