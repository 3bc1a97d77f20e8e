/*
 * Writes content downwards on a page node whose origin is kept at the top of the scrolled
 * container. Each addition places its node at y = -m_depth and then calls `addGap`, which moves
 * the depth on, resizes the container and scrolls to the top. Additions therefore appear in the
 * order of the calls.
 */
#include "Widget/List/ScrollColumn.h"

#include "Util/StringUtil.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr float kHeadingHeight = 30;
constexpr float kTextSize = 18;
constexpr float kTextGap = 4;
}  // namespace

ScrollColumn* ScrollColumn::create(Size viewSize, int touchPriority) {
    return make<ScrollColumn>(viewSize, touchPriority);
}

ScrollColumn::ScrollColumn(Size viewSize, int touchPriority)
    : ScrollView(viewSize), m_page(ui::node(this, {0, viewSize.height})) {
    setDirection(ScrollDirection::vertical);
    setTouchPriority(touchPriority);
}

void ScrollColumn::addHeading(const std::string& picture, std::optional<float> line) {
    Sprite* heading = ui::sprite(m_page, picture, {0, -m_depth}).anchor(Anchor::topLeft);
    if (line) {
        addGap(*line);
    } else if (m_lineHeight) {
        // Rounds up to whole lines: a heading 50 high on lines of 24 takes 3 lines, so 72.
        addGap(std::ceil(heading->getHeight() / *m_lineHeight) * *m_lineHeight);
    } else {
        addGap(std::max(kHeadingHeight, heading->getHeight()));
    }
}

Label* ScrollColumn::addText(const std::string& text) {
    KrLabelTTF* label =
        ui::paragraph(m_page, text, kTextSize, m_textWidth.value_or(getViewSize().width), {0, -m_depth});
    if (m_lineHeight) {
        addGap(static_cast<float>(label->getLines().size()) * *m_lineHeight);
    } else {
        addGap(label->getHeight() + kTextGap);
    }
    return label;
}

void ScrollColumn::addTexts(const char* keyFormat, int first, int last) {
    for (int number = first; number <= last; ++number) addText(tr(StringUtil::format(keyFormat, number)));
}

void ScrollColumn::addRow(const std::vector<Cell>& cells, float height, Vec2 anchor) {
    // The anchor decides how far below the row's top the node's point lies: for a height of 24,
    // the centre gives 12 and the top gives 0.
    for (const auto& [node, x] : cells) m_page->add(node, {x, -m_depth - height * (1 - anchor.y)}, anchor);
    addGap(height);
}

void ScrollColumn::append(Node* node, float x) {
    m_page->add(node, {x, -m_depth}, Anchor::topLeft);
    addGap(node->getBoundingBox().size.height);
}

void ScrollColumn::addGap(float height) {
    m_depth += height;
    // A page shorter than the view is still given the view's height, so that it hangs from the top
    // rather than resting at the bottom.
    const float pageHeight = std::max(m_depth, getViewSize().height);
    setContainerSize({getViewSize().width, pageHeight});
    m_page->setPositionY(pageHeight);
    scrollToTop();
}

void ScrollColumn::clear() {
    m_page->removeAllChildren();
    // Taking back the whole depth returns it to 0 and also resets the container's size and the
    // page's position.
    addGap(-m_depth);
}
