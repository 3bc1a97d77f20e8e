#pragma once

#include "Model/Shared/Rewards.h"

/// A row of a dungeon's drops: icon, name and kind. It is blank for goods without a master row.
class DungeonDropItem : public Sprite {
public:
    explicit DungeonDropItem(const Goods& drop);

    /// Shows another drop in place of the one shown.
    void updateInfo(const Goods& drop);

    /// A `GoodsKind`.
    int getType() const { return m_type; }
    /// The drop's `ItemInfo` or `EquipmentInfo`; null for goods without a master row.
    const BaseModel* getInfo() const { return m_info.get(); }

private:
    void show(Node* icon, const std::string& name, int grade, const std::string& kind);

    int m_type = 0;
    Ref<BaseModel> m_info;
};
