#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

// The lines of mixed texts, numbers and icons that several parts of the shop show.
namespace shop {

/// Adds three labels, the middle one green, and gives them in order for the caller to line up.
std::vector<Node*> addSentence(Node* parent, const std::string& before, const std::string& stressed,
                               const std::string& after, float fontSize);
/// How many more of the goods can be bought today.
void addPurchasesLeft(Node* parent, const ShopItemInfo& goods, float fontSize, Vec2 center);
/// The diamonds still to recharge for the next VIP level, which is called `nextName`.
void addWayToNextLevel(Node* parent, int missing, const std::string& nextName, float fontSize, Vec2 center);
/// Empty for an unknown kind of money.
Node* addCurrencyIcon(Node* parent, int moneyType);

}  // namespace shop
