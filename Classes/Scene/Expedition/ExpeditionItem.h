#pragma once

#include "Widget/Button/MenuItemScaleImage.h"

class ExpeditionMap;
class PlayerExpedition;

/// A node of the chain: a fight, grey until it is reached, or a chest, which shakes once it can be opened.
class ExpeditionItem : public MenuItemScaleImage {
public:
    /// Without a record the node stays shut.
    ExpeditionItem(const ExpeditionMap& node, const PlayerExpedition* record, MenuCallback onTouched);

private:
    void showFight(const ExpeditionMap& node, const PlayerExpedition* record);
    void showChest(const ExpeditionMap& node, const PlayerExpedition* record);
};
