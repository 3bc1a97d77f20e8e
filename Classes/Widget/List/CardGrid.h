#pragma once

#include "Widget/List/ScrollView.h"

/// A vertically scrolling grid of cards, row by row from the top left, each card in the middle of its cell unless
/// told otherwise. The content is as high as its rows (plus any extra height), so a short grid rests at the top of
/// its view. Cards out of view are hidden.
class CardGrid : public ScrollView {
public:
    static CardGrid* create(Size viewSize, int columns, Size cellSize, int touchPriority);
    CardGrid(Size viewSize, int columns, Size cellSize, int touchPriority);

    /// Cards stand with their bottom left corner at this point of their cell instead of in its middle.
    void setCardCorner(Vec2 corner) { m_corner = corner; }
    /// The content is this much higher than its rows; the extra lies above the first row.
    void setExtraHeight(float height) { m_extraHeight = height; }
    /// How far above the top of the content the grid opens (the first row partly above the view).
    void setTopLift(float lift) { m_topLift = lift; }

    /// Replaces the cards and shows the top; other children of the container stay.
    void setCards(const std::vector<Node*>& cards);
    /// The same, but leaves the content offset as it was, even where the new content ends sooner.
    void setCardsKeepingOffset(const std::vector<Node*>& cards);
    /// Takes the cards away but leaves the content as high as these rows, at the top or at the offset it had.
    void clearForRows(int rows, bool keepingOffset);
    const std::vector<Ref<Node>>& getCards() const { return m_cards; }

    /// The offset that shows the top.
    float getTopOffset() const;
    /// Scrolls this many whole rows down from the top, even past the end of the content.
    void scrollToRow(int row);

protected:
    void onScrolled() override;

private:
    void layOut(const std::vector<Node*>& cards, std::optional<float> keptOffset);
    void removeCards();
    void resize(int rows);

    int m_columns;
    Size m_cellSize;
    std::optional<Vec2> m_corner;
    float m_extraHeight = 0;
    float m_topLift = 0;
    std::vector<Ref<Node>> m_cards;
};
