#pragma once

#include "Prelude.h"

/// The game's table view, which may swallow its touches. It is empty until `reloadData`. See also `ui::table`.
class TableView : public TablePane {
public:
    static TableView* create(TableSource source, Size viewSize, bool swallow = false, Order order = Order::topDown);

    using TablePane::TablePane;

    /// The cell at a point of the container's space, or -1.
    int indexFromOffset(Vec2 offset) const { return getIndexAt(offset); }
};
