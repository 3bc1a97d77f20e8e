#pragma once

#include "Widget/List/ScrollView.h"

/// A vertical scroll view that is written from the top down, like a page. Each addition scrolls back to the top.
class ScrollColumn : public ScrollView {
public:
    /// A table cell: what it shows and the x of its middle.
    using Cell = std::pair<Node*, float>;

    static ScrollColumn* create(Size viewSize, int touchPriority);
    ScrollColumn(Size viewSize, int touchPriority);

    /// A caption picture at the left, on a line of 30, or of its own height when that is more. With a `line`, the
    /// heading takes that much whatever its height.
    void addHeading(const std::string& picture, std::optional<float> line = {});
    /// Body text of size 18, wrapped at the view's width, with 4 points below it.
    Label* addText(const std::string& text);
    /// For a page written in lines: from now on a text takes as many lines of `height` as it has, without a gap, and
    /// a heading its own height in whole lines.
    void useLines(float height) { m_lineHeight = height; }
    /// From now on texts wrap at `width` rather than at the view's width.
    void setTextWidth(float width) { m_textWidth = width; }
    /// The texts whose keys are the printf-style `keyFormat` filled with `first` to `last`.
    void addTexts(const char* keyFormat, int first, int last);
    /// One line of a table. Each cell stands on its x by `anchor`, at the same height of the line: by default in the
    /// line's middle, and with `Anchor::top` hung from the line's top.
    void addRow(const std::vector<Cell>& cells, float height = 24, Vec2 anchor = Anchor::center);
    /// Any node, with its top left corner at `x`, taking its own height.
    void append(Node* node, float x = 0);
    void addGap(float height);
    void clear();

private:
    /// Its origin is the page's top left corner.
    Node* m_page;
    float m_depth = 0;
    std::optional<float> m_lineHeight;
    std::optional<float> m_textWidth;
};
