/*
 * Works out what a hero's sale gives back and whether the sale is refused. SaleReturns::of gathers
 * the parts from the helpers above it, which read the hero and the master data and change neither.
 * The kind of sale affects the coin refund and the skill cards; the other parts are computed alike
 * for both.
 */
#include "Scene/Hero/Sale/SaleRules.h"

#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Util/Json.h"

namespace {

// returnedPotions spends the experience in this order, so a smaller potion placed earlier would
// use up what a larger one could hold.
constexpr int kPotionsBySize[] = {90, 73, 32};
/// Every skill that was ever raised returns one of these.
constexpr int kSkillPage = 20;
constexpr int kExperiencePercent = 65;
constexpr int kPlainCoinPercent = 75;
constexpr int kSeniorCoinPercent = 85;

int percentOf(int amount, int percent) {
    // The product is taken in 64 bits, so a large amount cannot overflow before the division.
    // Fractions are dropped: 65 percent of 99 is 64.
    return static_cast<int>(std::int64_t{amount} * percent / 100);
}

int returnedCoins(const PlayerHero& hero, bool senior) {
    const int level = hero.getOccupationLevel();
    // Below level 1, or without a cost record, nothing is refunded and only the coins for the star
    // remain.
    const OccupationCostInfo* spent = level >= 1 ? masterData()->getOccupationCostInfo(level, hero.getStar()) : nullptr;
    const int refund = spent ? percentOf(spent->getCostSum(), senior ? kSeniorCoinPercent : kPlainCoinPercent) : 0;
    return getGainCoin(hero.getStar()) + refund;
}

std::vector<Goods> returnedPotions(int experience) {
    std::vector<Goods> potions;
    for (const int itemId : kPotionsBySize) {
        const ItemInfo* potion = masterData()->getItemInfo(itemId);
        const int size = potion ? potion->getPotionAmount() : 0;
        // This skips a missing potion, avoids dividing by zero and keeps entries with a count of 0
        // out of the list. With sizes 1000, 100 and 10, an experience of 2345 gives 2, 3 and 4
        // potions, and the last 5 is lost.
        if (size < 1 || experience < size) continue;
        potions.push_back({GoodsKind::item, itemId, experience / size});
        experience %= size;
    }
    return potions;
}

/// A plain sale keeps the cards of each skill's last step.
std::vector<Goods> returnedSkillCards(const PlayerHero& hero, bool senior) {
    // Skills that use the same card add up under one item id, and the map yields the ids in
    // ascending order.
    std::map<int, int> counts;
    for (const SkillInfo* skill : hero.getSkillArray()) {
        if (skill->getLevel() < 2) continue;
        ++counts[kSkillPage];
        // A level 2 skill has been raised by a single step, which a plain sale keeps, so only the
        // page is returned.
        if (!senior && skill->getLevel() < 3) continue;
        // For kind 12 and skill id 1204, a senior sale counts the steps 1200 to 1203 and a plain
        // one 1200 to 1202. Ids without a record are passed over.
        const int lastStep = skill->getId() - (senior ? 1 : 2);
        for (int id = skill->getKind() * 100; id <= lastStep; ++id) {
            const SkillInfo* step = masterData()->getSkillInfo(id);
            if (step && step->getSkillCardId() != 0) counts[step->getSkillCardId()] += step->getLevelUpNeed();
        }
    }
    std::vector<Goods> cards;
    for (const auto& [itemId, count] : counts) cards.push_back({GoodsKind::item, itemId, count});
    return cards;
}

}  // namespace

SaleReturns SaleReturns::of(const PlayerHero& hero, bool senior) {
    SaleReturns returns{.summon = getGainSummon(hero.getStar()),
                        .coins = returnedCoins(hero, senior),
                        .heroCards = 1,
                        .potions = returnedPotions(percentOf(hero.getLevelExp(), kExperiencePercent)),
                        .skillCards = returnedSkillCards(hero, senior),
                        .advanceItems = {.type = GoodsKind::item}};
    for (const HeroAdvancedInfo* step : masterData()->getHeroAdvancedArray()) {
        if (step->getOccupation() != hero.getOccupationId() || step->getStar() != hero.getStar()) continue;
        // Each step up to the hero's present one adds its items and its hero cards, on top of the
        // one card set above.
        if (step->getAdvance() > hero.getAdvance()) continue;
        returns.advanceItems.id = step->getItemId();
        returns.advanceItems.count += step->getItemCount();
        returns.heroCards += step->getContractCount();
    }
    return returns;
}

int getGainSummon(int star) {
    return playerData()->getRecruitDisbandFeedback(star);
}

int getGainCoin(int star) {
    return masterData()->getGainCoin(star);
}

// The first reason that applies is the one returned, so the order of the tests decides what the
// player reads.
const char* saleRefusal(const PlayerHero& hero) {
    if (hero.getIsCastellan()) return "STRING_HERO_INHERIT_TIPS_3";
    if (hero.isOnBattle()) return "STRING_HERO_INHERIT_TIPS_8";
    for (int slot = 1; slot <= EquipmentSlot::kCount; ++slot) {
        if (hero.getEquipmentId(slot) != 0) return "STRING_HERO_INHERIT_TIPS_4";
    }
    return nullptr;
}
