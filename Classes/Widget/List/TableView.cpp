/*
 * Makes a table from its source and order, then sets whether it swallows touches.
 */
#include "Widget/List/TableView.h"

TableView* TableView::create(TableSource source, Size viewSize, bool swallow, Order order) {
    auto* table = make<TableView>(viewSize, std::move(source), order);
    table->setSwallowsTouches(swallow);
    return table;
}
