#pragma once

#include "Scene/Bag/MainBagLayer.h"

class CountLine;

/// Buys the bag's slots up to a capacity.
class BagExpandLayer : public DialogLayer {
public:
    explicit BagExpandLayer(MainBagLayer* bag);

    void updateInfo(int targetCapacity);
    /// The bag that it refreshes.
    void setMainBagLayer(MainBagLayer* bag) { m_bag = bag; }

private:
    CountLine* addLine(const char* leadKey, const char* tailKey, float y);
    void commitTouched();
    void cancelTouched() { closeTouched(); }
    void expandSuccessed(const char* body);
    /// The network alert, without a re-send.
    static void apiFailed();

    Weak<MainBagLayer> m_bag;
    int m_target = 0;
    CountLine* m_slots;
    CountLine* m_coins;
    CountLine* m_diamonds;
};
