#pragma once

// The side panels of items that take effect at once.

#include "Scene/Bag/Panels/BagItemLayer.h"

/// A consumable. An exp potion goes on to the choice of a hero.
class BagConsumableLayer : public BagItemLayer {
public:
    BagConsumableLayer();

private:
    void useTouched();
};

/// A fate stone with its destinies: give it to the castellan, or break it up.
class BagFateLayer : public BagItemLayer {
public:
    BagFateLayer();

private:
    void showItem(const ItemInfo& stone) override;
    void addDestiny(const DestinyInfo& destiny, float y);

    void useTouched();
    void useDestiny();
    void useSuccessed(const char* body) override;
    void disassembleTouched();
    void disassemble();
    void disassembleSuccessed(const char* body);

    Node* m_content;
};
