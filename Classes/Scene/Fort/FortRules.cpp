/*
 * Holds the fort's rules apart from its screens: which trips a tab lists, how long a trip still
 * takes, which heroes may advance, and what an advance or a star demands. The functions read the
 * stores and change nothing in them. Lists are taken by value, so filtering and sorting leave the
 * caller's list alone, though the records are shared. For an advance, nextAdvance finds the step
 * that contractItem, purseFor and advanceRefusal are then asked about.
 */
#include "Scene/Fort/FortRules.h"

#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Util/ExchangeSort.h"
#include "Util/RecordLists.h"
#include "Util/Saturated.h"
#include "Util/Util.h"

namespace fort {
namespace {

std::optional<TripTab> tabOf(const PlayerExploration& trip) {
    switch (trip.getStatus()) {
    case PlayerExploration::notStarted: return TripTab::offered;
    case PlayerExploration::underWay: return TripTab::running;
    case PlayerExploration::succeeded:
    case PlayerExploration::failed:
    case PlayerExploration::rewarded: return TripTab::finished;
    // No value equals no tab, so tripsOf leaves a trip with an unknown status out of every list.
    default: return std::nullopt;
    }
}

}  // namespace

std::vector<PlayerExploration*> tripsOf(TripTab tab, std::vector<PlayerExploration*> trips) {
    std::erase_if(trips, [tab](const PlayerExploration* trip) { return tabOf(*trip) != tab; });
    // Offers keep the order they came in. Running trips are sorted by their start, finished ones
    // by their finish.
    if (tab == TripTab::offered) return trips;
    const auto timeOf = [tab](const PlayerExploration* trip) {
        return tab == TripTab::running ? trip->getStartTime() : trip->getFinishTime();
    };
    exchangeSort(trips, [&timeOf](const auto* a, const auto* b) { return timeOf(a) > timeOf(b); });
    return trips;
}

int secondsLeft(const PlayerExploration& trip) {
    // The adjustment is taken off the local clock first: with a finish at 1000, a clock of 950 and
    // an adjustment of 20, 70 seconds are left. The result is negative once the trip is overdue,
    // so callers that display it have to clamp it.
    return trip.getFinishTime() - (Util::getCurrentTime() - playerData()->getAdjustTime());
}

const char* recallQuestionKey(const std::vector<PlayerExploration*>& trips) {
    constexpr std::size_t kMostOffers = 6;
    // Five offers still get the ordinary question; from the sixth on it is the other one.
    const bool full = tripsOf(TripTab::offered, trips).size() >= kMostOffers;
    return full ? "STRING_EXPLORATION_TIPS_9" : "STRING_EXPLORATION_TIPS_8";
}

std::vector<PlayerHero*> advanceCandidates(std::vector<PlayerHero*> heroes) {
    constexpr int kLowestStar = 10;
    std::erase_if(heroes,
                  [](const PlayerHero* hero) { return hero->getStar() < kLowestStar || hero->getIsCastellan(); });
    const auto rank = [](const PlayerHero* hero) {
        // Arrays compare from the left, so the advance decides first, and star, level and
        // occupation only break ties in that order.
        return std::array{hero->getAdvance(), hero->getStar(), hero->getLevel(), hero->getOccupationId()};
    };
    exchangeSort(heroes, [&rank](const auto* a, const auto* b) { return rank(a) < rank(b); });
    return heroes;
}

const HeroAdvancedInfo* nextAdvance(const PlayerHero& hero) {
    // A hero at advance 2 is looked up with 3, under his present occupation and star.
    return masterData()->getHeroAdvancedInfo(hero.getOccupationId(), hero.getStar(),
                                             saturated::sum(hero.getAdvance(), 1));
}

std::optional<int> contractItem(const PlayerHero& hero, const HeroAdvancedInfo& step) {
    const HeroSold* sale = masterData()->getHeroSold(hero.getMonsterId());
    // No value stands for two cases, a hero without a sale record and a step that asks for no
    // contracts. advanceRefusal demands no contracts in either.
    if (!sale || step.getContractCount() < 1) return std::nullopt;
    return sale->getItemId();
}

int purseFor(const HeroAdvancedInfo& step) {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    return step.costsCoins() ? player->getCoin() : player->getDiamond();
}

// Returns the message key of the first demand that is not met, in the order level, materials,
// currency, or null if the hero may advance. Missing items and missing contracts share one
// message. Owning exactly the amount asked for is enough.
const char* advanceRefusal(const PlayerHero& hero, const HeroAdvancedInfo& step) {
    if (hero.getLevel() < step.getLevel()) return "STRING_HERO_ADVANCED_TIPS_2";
    const auto contract = contractItem(hero, step);
    const bool lacksContracts = contract && ownedCount(*contract) < step.getContractCount();
    if (ownedCount(step.getItemId()) < step.getItemCount() || lacksContracts) return "STRING_HERO_ADVANCED_TIPS_3";
    if (purseFor(step) >= step.getCurrencyCount()) return nullptr;
    return step.costsCoins() ? "STRING_HERO_ADVANCED_TIPS_4" : "STRING_HERO_ADVANCED_TIPS_5";
}

std::optional<int> starUpCoins(const PlayerHero& hero) {
    // At occupation level 0 the star costs no coins, and the cost table is not consulted.
    if (hero.getOccupationLevel() == 0) return 0;
    const OccupationCostInfo* paid = masterData()->getOccupationCostInfo(hero.getOccupationLevel(), hero.getStar());
    const OccupationCostInfo* due =
        masterData()->getOccupationCostInfo(hero.getOccupationLevel(), saturated::sum(hero.getStar(), 1));
    if (!paid || !due) return std::nullopt;
    // The table holds running totals, so the price is the difference: 300 at the present star and
    // 450 at the next make 150.
    return due->getCostSum() - paid->getCostSum();
}

bool canStarUp(const PlayerHero& hero, const HeroStarInfo& next) {
    // No value means that the price is unknown and forbids the star, while a price of 0 is a value
    // and passes. The test for it stands before *coins is read.
    const auto coins = starUpCoins(hero);
    return hero.getLevel() >= next.getLevel() && ownedCount(next.getItemId()) >= next.getItemCount() && coins &&
           playerData()->getPlayerInfo()->getCoin() >= *coins;
}

}  // namespace fort
