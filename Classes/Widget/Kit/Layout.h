#pragma once

#include "Prelude.h"

/// Where things go.
namespace ui {

/// What full-screen backgrounds and dialog panels are scaled by, so that 960 x 640 of them is always visible.
float scaleFactor();

Rect visibleRect();
Vec2 visibleCenter();
/// A point of the visible area, in fractions of it: `visiblePoint(Anchor::topLeft) + Vec2(76, -37)`.
Vec2 visiblePoint(Vec2 anchor);

/// Points in a node's own space: on its vertical middle line, below its top edge, and in from its top corners.
Vec2 midline(const Node* node, float y, float dx = 0);
Vec2 belowTop(const Node* node, float down, float dx = 0);
Vec2 fromTopLeft(const Node* node, Vec2 inset);
Vec2 fromTopRight(const Node* node, Vec2 inset);

/// The point `gap` to the right of a node, level with its position, for a sibling anchored at its left.
Vec2 rightOf(const Node* node, float gap = 0);
/// Anchors siblings at their left middle and puts them in a line from `start`. Gives the x at which the line ends.
float lineUp(const std::vector<Node*>& nodes, Vec2 start, float gap = 0);
/// The same, with the middle of the line at `center`.
void lineUpCentered(const std::vector<Node*>& nodes, Vec2 center, float gap = 0);

/// Place `index` of a grid that is filled row by row, rightwards and downwards from `first`.
Vec2 gridPosition(int index, int columns, Vec2 first, Size step);
/// How far place `index` of `count` evenly spaced places lies from their middle.
float centeredOffset(int index, int count, float spacing);

}  // namespace ui
