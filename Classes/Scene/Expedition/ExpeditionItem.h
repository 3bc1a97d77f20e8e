#pragma once

#include "Widget/Button/MenuItemScaleImage.h"

class ExpeditionMap;
class PlayerExpedition;

/// A node of the chain: a fight, grey until it is reached, or a chest, which shakes once it can be opened.
class ExpeditionItem : public MenuItemScaleImage {
public:
    /// A fight starts grey and shut, a chest closed and open to taps.
    ExpeditionItem(const ExpeditionMap& node, MenuCallback onTouched);

    /// Shows how the node stands. Without a record it stays as it was made.
    void updateInfo(const PlayerExpedition* record);

private:
    void showFight(const PlayerExpedition& record);
    void showChest(const PlayerExpedition& record);

    int m_nodeId;
    bool m_chest;
    std::string m_resource;
    Sprite* m_picture;
};
