#include "Widget/List/CardGrid.h"

#include "Widget/Kit/Layout.h"

CardGrid* CardGrid::create(Size viewSize, int columns, Size cellSize, int touchPriority) {
    return make<CardGrid>(viewSize, columns, cellSize, touchPriority);
}

CardGrid::CardGrid(Size viewSize, int columns, Size cellSize, int touchPriority)
    : ScrollView(viewSize), m_columns(columns), m_cellSize(cellSize) {
    setDirection(ScrollDirection::vertical);
    setTouchPriority(touchPriority);
}

void CardGrid::setCards(const std::vector<Node*>& cards) {
    layOut(cards, 0);
}

void CardGrid::setCardsKeepingOffset(const std::vector<Node*>& cards) {
    layOut(cards, getContentOffset().y - getMinOffset().y);
}

void CardGrid::scrollToRow(int row) {
    scrollFromTop(row * m_cellSize.height);
}

void CardGrid::layOut(const std::vector<Node*>& cards, float distanceFromTop) {
    for (Node* card : std::exchange(m_cards, {})) card->removeFromParent();

    const int rows = (static_cast<int>(cards.size()) + m_columns - 1) / m_columns;
    const float height = std::max(rows * m_cellSize.height, getViewSize().height);
    setContainerSize({getViewSize().width, height});

    const Vec2 first(m_cellSize.width / 2, height - m_cellSize.height / 2);
    for (Node* card : cards) {
        const int index = static_cast<int>(m_cards.size());
        getContainer()->add(card, ui::gridPosition(index, m_columns, first, m_cellSize), Anchor::center);
        m_cards.emplace_back(card);
    }
    scrollFromTop(distanceFromTop);
}

void CardGrid::scrollFromTop(float distance) {
    setContentOffset(clampOffset({0, getMinOffset().y + distance}));
    onScrolled();
}

void CardGrid::onScrolled() {
    const Rect view(-getContentOffset(), getViewSize());
    for (Node* card : m_cards) card->setVisible(card->getBoundingBox().intersects(view));
}
