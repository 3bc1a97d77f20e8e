#pragma once

#include "Prelude.h"

class IconTips;

/// The left side of the shop: the player's VIP level, the way to the next, and a preview of that level's packs.
class VipStrip : public Sprite {
public:
    explicit VipStrip(IconTips* tips);

    void updateVipInfo();

private:
    void showPacks(int level);

    IconTips* m_tips;
    Label* m_level;
    ProgressTimer* m_bar;
    Node* m_nextLevel;
    Label* m_giftTitle;
    Node* m_packs;
};
