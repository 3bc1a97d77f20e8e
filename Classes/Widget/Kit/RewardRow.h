#pragma once

#include "Model/Shared/Rewards.h"
#include "Prelude.h"

class BaseIcon;
class IconTips;

namespace ui {

/// An item icon with its count (unless that is 0) or an equipment icon (with a count above 1).
BaseIcon* goodsIcon(const Goods& goods);
/// The file of the bare picture, equipment by its plain icon number; empty for goods of an unknown kind or id.
std::string goodsPicture(const Goods& goods);
/// The filled slots of a reward row, in order.
std::vector<Goods> goodsOf(const FiveItemReward& reward);
/// The slots whose item id is not 0, in order, as the level-up dialog shows them.
std::vector<Goods> slotsOf(const FiveItemReward& reward);

}  // namespace ui

/// Reward icons in a row, or in several: `ui::place(panel(), RewardRow::create(goods, {.tips = m_tips}), {240, 140})`.
class RewardRow : public Node {
public:
    struct Style {
        /// From one icon's middle to the next, across and down.
        float spacing = 94;
        float iconScale = 1;
        /// Whether each row is centred on the node's position; otherwise the first icon lies there.
        bool centered = true;
        /// Icons in a row; 0 is no limit.
        int columns = 0;
        /// When given, a tap on an icon shows its tooltip.
        IconTips* tips = nullptr;
        /// Every icon shows its count, also a count of 0.
        bool everyCount = false;
    };

    static RewardRow* create(const std::vector<Goods>& goods, Style style);
    static RewardRow* create(const std::vector<Goods>& goods);
    explicit RewardRow(Style style) : m_style(style) {}

    void setGoods(const std::vector<Goods>& goods);
    const std::vector<BaseIcon*>& getIcons() const { return m_icons; }

private:
    Style m_style;
    std::vector<BaseIcon*> m_icons;
};
