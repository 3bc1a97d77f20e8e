#pragma once

#include "Scene/Bag/Panels/BagItemLayer.h"

class EquipmentIcon;

/// A recipe: up to four materials around what they make.
class BagRecipeLayer : public BagItemLayer {
public:
    /// The tags of a material's icon.
    static constexpr int kLackingTag = 100;
    static constexpr int kEnoughTag = 200;

    BagRecipeLayer();

private:
    struct Slot {
        ItemIcon* icon;
        Node* arrow;
        /// The material's stream into the middle.
        Armature* effect;
        int movement;
    };

    void addSlot(Vec2 direction, const char* arrow, int movement);
    void showItem(const ItemInfo& item) override;
    void showMaterial(const Slot& slot, int itemId, int needed);
    void showProduct(const RecipeInfo& recipe);

    void composeTouched();
    void composeSuccessed(const char* body);
    void playComposing();

    Sprite* m_circle;
    std::vector<Slot> m_slots;
    ItemIcon* m_productItem;
    EquipmentIcon* m_productEquipment;
    PriceLine* m_fee;
};
