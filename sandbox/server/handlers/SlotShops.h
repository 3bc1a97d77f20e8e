#pragma once

#include "sandbox/server/Handler.h"

namespace server {

/// A shop that offers each player six rows of a master table, each to be bought once.
struct SlotShop {
    /// The player's record, such as "playerCompaignShop".
    const char* record;
    const char* table;
    /// Takes the price of one row of the table, or refuses.
    std::function<void(Player&, const Value& goods)> chargeFor;

    /// The day's first offer: for `seedPlayer` and `onNewDay`.
    void open(Player& player) const;
    /// Answers "buyItem".
    void buy(Request& request) const;
    /// Brings new goods, and gives the price of that: the first of `prices`, then the second, until none is left.
    int restock(Player& player, const std::vector<int>& prices) const;
};

/// Takes so much from a balance in a record, such as `player["playerGuildCompaign"]["medal"]`, or refuses.
void chargeMedals(Value& balance, int price);

}  // namespace server
