/*
 * Opens the tooltip of a tapped item or equipment icon and keeps it on the screen. Each showing
 * closes whatever is open, looks the record up by id, fills the panel for that kind and then
 * places it. Positions are worked out in world space for the tooltip's middle and turned into this
 * node's space last. The two panels are children of this node that are made once and reused, so
 * closing a tooltip only makes it invisible.
 */
#include "Widget/Tips/IconTips.h"

#include "Manager/Stores.h"
#include "Widget/Icon/EquipmentIcon.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/TouchLayer.h"
#include "Widget/Tips/EquipmentTipsPanel.h"
#include "Widget/Tips/ItemTips.h"

namespace {

/// Ahead of the owner's menus and lists, and behind a dialog of the next level.
constexpr int kScrollPrioritySteps = 5;

/// The middle of something `length` long, held between two ends; if it is too long, `high` holds.
float holdWithin(float middle, float length, float low, float high) {
    // With a length of 100 between 0 and 640 the middle stays within 50 and 590. With a length of
    // 700 a middle of 0 first becomes 350 and then 290, so the far end sits at 640 and 60 stick
    // out at the low end. That order matters: std::clamp is undefined when its bounds cross like
    // this.
    return std::min(std::max(middle, low + length / 2), high - length / 2);
}

Vec2 holdInside(Vec2 middle, Size tip, const Rect& visible, TipHold hold = TipHold::inside) {
    if (hold == TipHold::free) return middle;
    const float y = holdWithin(middle.y, tip.height, visible.minY(), visible.maxY());
    if (hold == TipHold::vertically) return {middle.x, y};
    return {holdWithin(middle.x, tip.width, visible.minX(), visible.maxX()), y};
}

// Gives the tip's middle, hence the half sizes. By now `placeTip` has resolved `inward`, and has
// turned `aboveOrBelow` into `above` for a box in the lower half, so here `aboveOrBelow` means
// below.
Vec2 besideBox(const Rect& box, Size tip, TipSide side) {
    const float right = box.maxX() + tip.width / 2;
    const float left = box.minX() - tip.width / 2;
    switch (side) {
    case TipSide::right: return {right, box.minY() + tip.height / 2};
    case TipSide::left: return {left, box.minY() + tip.height / 2};
    case TipSide::rightCentered: return {right, box.center().y};
    case TipSide::leftCentered: return {left, box.center().y};
    case TipSide::aboveOrBelow: return {box.center().x, box.minY() - tip.height / 2};
    case TipSide::inward:
    case TipSide::above: break;
    }
    return {box.center().x, box.maxY() + tip.height / 2};
}

}  // namespace

Vec2 placeTip(const Rect& box, Size tip, TipSide side, const Rect& visible, TipHold hold) {
    // A box centred at x 300 on a screen centred at 568 gets its tip on the right; one exactly in
    // the middle gets it on the left.
    if (side == TipSide::inward) side = box.center().x < visible.center().x ? TipSide::right : TipSide::left;
    if (side == TipSide::aboveOrBelow && box.center().y <= visible.center().y) side = TipSide::above;
    return holdInside(besideBox(box, tip, side), tip, visible, hold);
}

IconTips* IconTips::addTo(TouchLayer* owner, TipSide side, std::optional<TipSide> equipmentSide) {
    return addTo(owner, owner, 200, side, equipmentSide);
}

IconTips* IconTips::addTo(TouchLayer* owner, Node* parent, int z, TipSide side, std::optional<TipSide> equipmentSide) {
    IconTips* tips = ui::place(parent, make<IconTips>(owner, side, equipmentSide.value_or(side))).z(z);
    owner->onAnyTouch(weakCall(tips, &IconTips::hide));
    return tips;
}

IconTips::IconTips(TouchLayer* owner, TipSide itemSide, TipSide equipmentSide)
    : m_owner(owner), m_itemSide(itemSide), m_equipmentSide(equipmentSide) {}

void IconTips::attach(BaseIcon* icon) {
    m_owner->onTap(icon, whileAlive(this, [this, icon] { show(icon); }));
}

void IconTips::attach(BaseIcon* icon, Vec2 offset, Node* area) {
    Node* touched = area ? area : icon;
    m_owner->onTap(touched, whileAlive(this, [this, icon, touched, offset] { showOffset(icon, offset, touched); }));
}

Node* IconTips::showOffset(BaseIcon* icon, Vec2 offset, const Node* area) {
    Node* tip = icon ? showFor(icon) : nullptr;
    // `showFor` has already put the tip beside the icon; the position below replaces that one. The
    // size is read only now because an item's panel changes height with its text.
    if (!tip) return nullptr;
    const Vec2 wanted = (area ? area : icon)->getWorldBoundingBox().center() + offset;
    tip->setPosition(toNodeSpace(holdInside(wanted, tip->getContentSize(), ui::visibleRect(), m_hold)));
    return tip;
}

// The casts also yield null for a null icon. An icon of neither class shows nothing and leaves an
// open tooltip as it is, since `hide` is reached only through the two calls below.
Node* IconTips::showFor(BaseIcon* icon) {
    if (const auto* item = dynamic_cast<ItemIcon*>(icon)) return showItem(item->getItemId(), icon);
    const auto* equipment = dynamic_cast<EquipmentIcon*>(icon);
    return equipment ? showEquipment(equipment->getEquipmentId(), icon) : nullptr;
}

Node* IconTips::showItem(int itemId, const Node* beside) {
    // Comes before the lookup, so an unknown id closes the open tooltip too.
    hide();
    const ItemInfo* item = masterData()->getItemInfo(itemId);
    if (!item) return nullptr;
    ui::lazyChild(this, m_itemTips)->updateInfo(item);
    return showBeside(m_itemTips, beside, m_itemSide);
}

Node* IconTips::showEquipment(int equipmentId, const Node* beside) {
    hide();
    const EquipmentInfo* equipment = masterData()->getEquipmentInfo(equipmentId);
    if (!equipment) return nullptr;
    ui::lazyChild(this, m_equipmentTips)->updateInfo(equipment);
    // Set at each showing, so that a priority given after the panel was made counts from the next
    // one.
    m_equipmentTips->setTouchPriority(m_equipmentPriority.value_or(m_owner->controlPriority(kScrollPrioritySteps)));
    return showBeside(m_equipmentTips, beside, m_equipmentSide);
}

void IconTips::showItemAt(int itemId, Vec2 world) {
    // `showItem` needs some node as an anchor; this one serves, and the placement it leads to is
    // overwritten at once.
    if (Node* tip = showItem(itemId, this)) {
        tip->setPosition(toNodeSpace(holdInside(world, tip->getContentSize(), ui::visibleRect(), m_hold)));
    }
}

void IconTips::attachOnRelease(BaseIcon* icon) {
    // Entries whose icon is gone are dropped at each addition, so the list doesn't keep growing
    // when icons are replaced.
    std::erase_if(m_releaseIcons, [](const Weak<BaseIcon>& kept) { return !kept; });
    m_releaseIcons.emplace_back(icon);
}

bool IconTips::showOver(Vec2 world) {
    for (BaseIcon* icon : m_releaseIcons) {
        // The first icon hit decides: if it has no tooltip to show, the answer is false and later
        // icons aren't tried.
        if (icon && TouchLayer::isHit(icon, world)) return showFor(icon) != nullptr;
    }
    return false;
}

void IconTips::hide() {
    for (Node* tip : getChildren()) tip->setVisible(false);
}

// The tip must be filled before this, as its size enters the placement.
Node* IconTips::showBeside(Node* tip, const Node* anchor, TipSide side) {
    const Vec2 world = placeTip(anchor->getWorldBoundingBox(), tip->getContentSize(), side, ui::visibleRect(), m_hold);
    tip->setPosition(toNodeSpace(world));
    tip->setVisible(true);
    return tip;
}

// A tooltip made here waits hidden until it is shown.
ItemTips* IconTips::getItemTips() {
    // Hidden only when it is made here, so asking for the panel doesn't close one that is showing.
    if (!m_itemTips) ui::lazyChild(this, m_itemTips)->setVisible(false);
    return m_itemTips;
}

EquipmentTipsPanel* IconTips::getEquipmentTipsPanel() {
    if (!m_equipmentTips) ui::lazyChild(this, m_equipmentTips)->setVisible(false);
    return m_equipmentTips;
}
