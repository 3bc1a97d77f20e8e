#pragma once

#include "Model/Fwd.h"

class EquipmentIcon;
class LittleHeroViewItem;

/// Small pieces of the screens and panels that describe a hero.
namespace ui {

/// An empty slot with its frame and caption, for an `EquipmentSlot`.
EquipmentIcon* equipmentSlot(int slot);
/// The slots as they stand around a figure: the left column from the top, then the right one.
inline constexpr int kSlotsPerColumn = 4;
const std::vector<int>& slotsInColumns();

/// A small hero card filled with a hero; none gives an empty card.
LittleHeroViewItem* littleHeroCard(const PlayerHero* hero);

/// These leave the picture as it is for an unknown occupation.
void showOffHandFrame(EquipmentIcon* slot, int occupation);
void showAttackIcon(Sprite* icon, int occupation);
void showOccupationFlag(Sprite* flag, int occupation);

/// "Critical + 5%".
std::string destinyEffect(const DestinyInfo& destiny);

/// A hero whom a destiny names.
struct DestinyHero {
    std::string name;
    bool owned = false;
};
std::vector<DestinyHero> destinyHeroes(const DestinyInfo& destiny);

/// Adds a line with an item's picture, its name and how many are missing; nothing for an unknown item.
void addMissingItem(Node* parent, int itemId, int missing, Vec2 left);

/// The flash of a card that lands in its place, for a hidden sprite. It needs the sheet "kacao_effect".
Action* cardLanding(float secondsPerFrame);

}  // namespace ui
