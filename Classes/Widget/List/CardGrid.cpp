/*
 * Places cards in fixed-size cells inside a scrolling container and hides those that leave the
 * view. Both ways of setting cards end in `layOut`, which removes the old cards, sizes the
 * container for the new rows, adds the cards and sets the offset last.
 */
#include "Widget/List/CardGrid.h"

CardGrid* CardGrid::create(Size viewSize, int columns, Size cellSize, int touchPriority) {
    return make<CardGrid>(viewSize, columns, cellSize, touchPriority);
}

CardGrid::CardGrid(Size viewSize, int columns, Size cellSize, int touchPriority)
    : ScrollView(viewSize), m_columns(columns), m_cellSize(cellSize) {
    setDirection(ScrollDirection::vertical);
    setTouchPriority(touchPriority);
}

void CardGrid::setCards(const std::vector<Node*>& cards) {
    layOut(cards, std::nullopt);
}

void CardGrid::setCardsKeepingOffset(const std::vector<Node*>& cards) {
    layOut(cards, getContentOffset().y);
}

void CardGrid::clearForRows(int rows, bool keepingOffset) {
    const float kept = getContentOffset().y;
    removeCards();
    resize(rows);
    setContentOffset({0, keepingOffset ? kept : getTopOffset()});
}

float CardGrid::getTopOffset() const {
    return getViewSize().height - getContainerSize().height + m_topLift;
}

void CardGrid::scrollToRow(int row) {
    // A view 300 high over content 500 high has a top offset of -200; with cells 100 high, row 1
    // gives -100.
    setContentOffset({0, getTopOffset() + row * m_cellSize.height});
}

void CardGrid::removeCards() {
    for (Node* card : std::exchange(m_cards, {})) card->removeFromParent();
}

void CardGrid::resize(int rows) {
    setContainerSize({getViewSize().width, rows * m_cellSize.height + m_extraHeight});
}

void CardGrid::layOut(const std::vector<Node*>& cards, std::optional<float> keptOffset) {
    removeCards();
    // Rounds up so that a part-filled row counts: 7 cards in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(cards.size()) + m_columns - 1) / m_columns;
    resize(rows);

    for (Node* card : cards) {
        const int index = static_cast<int>(m_cards.size());
        // Y grows upwards, so the first row gets the largest y. With 3 rows of 3, index 4 is
        // column 1, one cell height above the bottom.
        const Vec2 cell(index % m_columns * m_cellSize.width, (rows - 1 - index / m_columns) * m_cellSize.height);
        if (m_corner) {
            getContainer()->add(card, cell + *m_corner, Anchor::bottomLeft);
        } else {
            getContainer()->add(card, cell + m_cellSize.center(), Anchor::center);
        }
        m_cards.emplace_back(card);
    }
    setContentOffset({0, keptOffset.value_or(getTopOffset())});
}

void CardGrid::onScrolled() {
    const Rect view(-getContentOffset(), getViewSize());
    for (Node* card : m_cards) card->setVisible(card->getBoundingBox().intersects(view));
}
