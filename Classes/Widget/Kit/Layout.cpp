/*
 * Computes positions from the visible area or from a node's size. As y grows upwards, distances
 * from the top are subtracted from the height. Most functions only return coordinates, but
 * `lineUp` and `lineUpCentered` also anchor and move the nodes.
 */
#include "Widget/Kit/Layout.h"

#include "Manager/Preferences/PreferenceManager.h"

namespace ui {

float scaleFactor() {
    return PreferenceManager::sharedInstance()->getScaleFactor();
}

Rect visibleRect() {
    return Director::shared().getVisibleRect();
}

Vec2 visibleCenter() {
    return visibleRect().center();
}

Vec2 visiblePoint(Vec2 anchor) {
    const Rect area = visibleRect();
    return area.origin + Vec2(area.size.width * anchor.x, area.size.height * anchor.y);
}

Vec2 midline(const Node* node, float y, float dx) {
    return {node->getWidth() / 2 + dx, y};
}

Vec2 belowTop(const Node* node, float down, float dx) {
    return midline(node, node->getHeight() - down, dx);
}

Vec2 fromTopLeft(const Node* node, Vec2 inset) {
    return {inset.x, node->getHeight() - inset.y};
}

Vec2 fromTopRight(const Node* node, Vec2 inset) {
    return {node->getWidth() - inset.x, node->getHeight() - inset.y};
}

Vec2 rightOf(const Node* node, float gap) {
    return {node->getBoundingBox().maxX() + gap, node->getPositionY()};
}

float lineUp(const std::vector<Node*>& nodes, Vec2 start, float gap) {
    float end = start.x;
    for (Node* node : nodes) {
        node->setAnchorPoint(Anchor::left);
        node->setPosition(start);
        // Read after the anchor and position are set, as both shift the bounding box. The end
        // excludes the last gap: widths 30 and 50 from x 0 with a gap of 10 end at 90.
        end = rightOf(node).x;
        start.x = end + gap;
    }
    return end;
}

void lineUpCentered(const std::vector<Node*>& nodes, Vec2 center, float gap) {
    // Starting from x 0, the returned end is the line's width; the second pass moves the nodes
    // into place.
    const float width = lineUp(nodes, {0, center.y}, gap);
    lineUp(nodes, {center.x - width / 2, center.y}, gap);
}

Vec2 gridPosition(int index, int columns, Vec2 first, Size step) {
    // With 4 columns, index 6 is row 1, column 2. `columns` must not be 0.
    const int row = index / columns;
    return {first.x + index % columns * step.width, first.y - row * step.height};
}

float centeredOffset(int index, int count, float spacing) {
    // Four places 90 apart lie at -135, -45, 45 and 135.
    return (index - (count - 1) / 2.0f) * spacing;
}

}  // namespace ui
