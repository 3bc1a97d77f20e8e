#pragma once

#include "engine/Ui/ScrollPane.h"

#include <map>

namespace engine {

/// Where a table's cells come from, and who hears of taps on them. Only `touched` may be left empty.
struct TableSource {
    std::function<int()> count;
    std::function<Size(int index)> cellSize;
    /// A new node, which the table puts with its origin at the bottom left of the cell's place. Null leaves the place
    /// empty.
    std::function<Node*(int index)> makeCell;
    /// A touch began and ended on the cell without scrolling.
    std::function<void(int index, Node* cell)> touched = {};
};

/// A table view: a scroll view of cells in a column or a row. It holds only the visible cells and never reuses one.
class TablePane : public ScrollPane {
public:
    /// Where cell 0 is.
    enum class Order { topDown, bottomUp, leftToRight };

    /// Empty until `reloadData`.
    TablePane(Size viewSize, TableSource source, Order order = Order::topDown);
    static TablePane* create(Size viewSize, TableSource source, Order order = Order::topDown);

    /// Takes effect with the next reload.
    void setSource(TableSource source) { m_source = std::move(source); }

    /// Builds the visible cells anew, at once, and returns to the start.
    void reloadData();
    /// The same, but stays as far from the start as it was, as far as the new content allows.
    void reloadKeepingOffset();
    /// Builds one cell anew, if it is visible.
    void updateCell(int index);

    /// As of the last reload.
    int getCellCount() const { return static_cast<int>(m_cellEnds.size()); }
    /// Null for a cell that is not visible.
    Node* getCell(int index) const;
    const std::map<int, Ref<Node>>& getVisibleCells() const { return m_cells; }
    /// Cells are built anew and never kept for reuse, so there is none to hand back: always null.
    Node* dequeueCell() const { return nullptr; }
    /// The cell at a point of the container's space, or -1.
    int getIndexAt(Vec2 point) const;
    /// The bottom left of a cell's place in the container's space.
    Vec2 getCellOrigin(int index) const;

    Vec2 clampOffset(Vec2 offset) const override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

protected:
    void onScrolled() override;

private:
    void reloadAt(float distanceFromStart, bool clamp);
    float getLength() const;
    /// How far along the table, from the start of cell 0, a point of the container's space lies.
    float getDistanceAlong(Vec2 point) const;
    float getScrolledDistance() const;
    void addCell(int index);
    void removeCell(int index);

    TableSource m_source;
    Order m_order;
    std::vector<float> m_cellEnds;
    std::map<int, Ref<Node>> m_cells;
    int m_touchedIndex = -1;
};

}  // namespace engine
