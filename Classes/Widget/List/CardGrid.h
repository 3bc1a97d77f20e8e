#pragma once

#include "Widget/List/ScrollView.h"

/// A vertically scrolling grid that centres each card in its cell, row by row from the top left. Cards out of view
/// are hidden.
class CardGrid : public ScrollView {
public:
    static CardGrid* create(Size viewSize, int columns, Size cellSize, int touchPriority);
    CardGrid(Size viewSize, int columns, Size cellSize, int touchPriority);

    /// Replaces the cards and scrolls to the top; other children of the container stay.
    void setCards(const std::vector<Node*>& cards);
    /// The same, but stays as far from the top as it was, as far as the new cards allow.
    void setCardsKeepingOffset(const std::vector<Node*>& cards);
    const std::vector<Ref<Node>>& getCards() const { return m_cards; }

    /// Scrolls so that the row is the first in view, or as near to that as the content allows.
    void scrollToRow(int row);

protected:
    void onScrolled() override;

private:
    void layOut(const std::vector<Node*>& cards, float distanceFromTop);
    void scrollFromTop(float distance);

    int m_columns;
    Size m_cellSize;
    std::vector<Ref<Node>> m_cards;
};
