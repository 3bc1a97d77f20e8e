#pragma once

#include "Model/Shared/Rewards.h"

/// A row of a dungeon's drops: icon, name and kind. It is blank for goods without a master row.
class DungeonDropItem : public Sprite {
public:
    explicit DungeonDropItem(const Goods& drop);

private:
    void show(Node* icon, const std::string& name, int grade, const std::string& kind);
};
