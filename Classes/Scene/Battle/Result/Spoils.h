#pragma once

#include "Prelude.h"

class HeroResultItem;
class IconTips;
class Reply;

/// How what a mission paid is shown, after a battle and after a sweep alike. Everything that these add starts hidden.
namespace spoils {

/// A card for each hero of the reply, from `first` rightwards, and then takes the heroes into the store.
std::vector<HeroResultItem*> addHeroCards(Node* parent, Vec2 first, const Reply& reply, int exp);
/// Shows the cards one after the other, and runs their bars.
void showHeroCards(const std::vector<HeroResultItem*>& cards);

/// When an icon's tooltip opens: on a tap on the icon, or when a touch ends over it, wherever it began (the owner of
/// the tooltips then hands its ends of touches to `IconTips::showOver`).
enum class TipOpens { onTap, onRelease };

/// An icon for each item and piece of equipment that dropped, from `first` rightwards. An icon's tag is its entry in
/// the log, so another kind of entry leaves its place empty.
std::vector<Node*> addLoot(Node* parent, Vec2 first, const Reply& reply, IconTips* tips,
                           TipOpens opens = TipOpens::onTap);

/// Shows the label and counts it up from "+0" in a second.
void countUp(Label* label, int amount);

}  // namespace spoils
