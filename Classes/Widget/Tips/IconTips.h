#pragma once

#include "Prelude.h"

class BaseIcon;
class EquipmentTipsPanel;
class ItemTips;
class TouchLayer;

/// On which side of an icon its tooltip goes.
enum class TipSide {
    /// With the bottom edges level.
    right,
    left,
    /// Whichever of the two faces the middle of the screen.
    inward,
    /// With the middles level.
    rightCentered,
    leftCentered,
    above,
    /// Whichever faces the middle of the screen.
    aboveOrBelow,
};

/// How far a tooltip is moved to lie inside the visible area.
enum class TipHold {
    inside,
    /// Only up or down.
    vertically,
    /// Not at all: it stands where its side puts it.
    free,
};

/// The middle of a tooltip beside a box, moved as little as is needed to lie inside `visible` as far as `hold` asks.
Vec2 placeTip(const Rect& box, Size tip, TipSide side, const Rect& visible, TipHold hold = TipHold::inside);

/// The item and equipment tooltips of one dialog or screen. At most one shows, until the next touch on that layer.
class IconTips : public Node {
public:
    /// Adds the tooltips to `owner`, at z 200. The sides are those for items and, unless it differs, for equipment.
    static IconTips* addTo(TouchLayer* owner, TipSide side = TipSide::right, std::optional<TipSide> equipmentSide = {});
    /// The same with the tooltips on another node of the owner's, such as its panel, at that z.
    static IconTips* addTo(TouchLayer* owner, Node* parent, int z, TipSide side = TipSide::right,
                           std::optional<TipSide> equipmentSide = {});
    IconTips(TouchLayer* owner, TipSide itemSide, TipSide equipmentSide);

    /// From now on a tap on the icon shows its tooltip.
    void attach(BaseIcon* icon);
    /// The same with the tooltip's middle at an offset from the icon's, as far as the screen allows. With `area`, a
    /// node that holds the icon, a tap anywhere on that node shows the tooltip, placed from the area's middle.
    void attach(BaseIcon* icon, Vec2 offset, Node* area = nullptr);
    /// Shows the tooltip of an item or equipment icon beside it, and gives it (null for an unknown id), so that a
    /// caller may place it elsewhere.
    Node* show(BaseIcon* icon) { return showFor(icon); }
    /// Shows the tooltip as a tap on an icon attached with that offset and area does.
    Node* showOffset(BaseIcon* icon, Vec2 offset, const Node* area = nullptr);
    /// The equipment tooltip's touch priority from now on; by default a few steps ahead of the owner's controls.
    void setEquipmentPriority(int priority) { m_equipmentPriority = priority; }
    /// From now on; by default the tooltips are held inside the visible area.
    void setHold(TipHold hold) { m_hold = hold; }
    /// For a screen whose tooltip opens where a touch ends, wherever it began: the icon is kept for `showOver`.
    void attachOnRelease(BaseIcon* icon);
    /// Shows the tooltip of the first icon kept by `attachOnRelease` whose box holds the world point; false for none.
    bool showOver(Vec2 world);
    /// These show a tooltip beside any node and give it, for a caller that wants it elsewhere. Null for an unknown id.
    Node* showItem(int itemId, const Node* beside);
    Node* showEquipment(int equipmentId, const Node* beside);
    /// An item's tooltip with its middle as near to a world point as the screen allows.
    void showItemAt(int itemId, Vec2 world);
    void hide();
    /// The two tooltips, made on first use.
    ItemTips* getItemTips();
    EquipmentTipsPanel* getEquipmentTipsPanel();

private:
    Node* showFor(BaseIcon* icon);
    Node* showBeside(Node* tip, const Node* anchor, TipSide side);

    TouchLayer* m_owner;
    TipSide m_itemSide;
    TipSide m_equipmentSide;
    ItemTips* m_itemTips = nullptr;
    EquipmentTipsPanel* m_equipmentTips = nullptr;
    std::optional<int> m_equipmentPriority;
    TipHold m_hold = TipHold::inside;
    std::vector<Weak<BaseIcon>> m_releaseIcons;
};
