#pragma once

#include "Model/Fwd.h"
#include "Model/Shared/Rewards.h"
#include "Prelude.h"

/// What selling a hero is expected to return. What is booked is what the server's reply carries.
struct SaleReturns {
    int summon = 0;
    int coins = 0;
    /// How many of its own cards a senior sale gives back.
    int heroCards = 0;
    /// The largest first.
    std::vector<Goods> potions;
    /// By ascending item.
    std::vector<Goods> skillCards;
    /// Its count is 0 for a hero who was never advanced.
    Goods advanceItems;

    static SaleReturns of(const PlayerHero& hero, bool senior);
};

/// By star; 0 outside 1 to 14.
int getGainSummon(int star);
int getGainCoin(int star);

/// The text key of the reason why the hero cannot be sold, or null.
const char* saleRefusal(const PlayerHero& hero);
