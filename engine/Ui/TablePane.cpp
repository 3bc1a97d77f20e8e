#include "engine/Ui/TablePane.h"

namespace engine {

TablePane::TablePane(Size viewSize, TableSource source, Order order)
    : ScrollPane(viewSize), m_source(std::move(source)), m_order(order) {
    setDirection(order == Order::leftToRight ? ScrollDirection::horizontal : ScrollDirection::vertical);
}

TablePane* TablePane::create(Size viewSize, TableSource source, Order order) {
    return make<TablePane>(viewSize, std::move(source), order);
}

// ---- Loading

void TablePane::reloadData() {
    reloadAt(0, false);
}

void TablePane::reloadKeepingOffset() {
    reloadAt(m_cellEnds.empty() ? 0 : getScrolledDistance(), true);
}

void TablePane::reloadAt(float distanceFromStart, bool clamp) {
    while (!m_cells.empty()) removeCell(m_cells.begin()->first);
    const bool isRow = m_order == Order::leftToRight;
    setDirection(isRow ? ScrollDirection::horizontal : ScrollDirection::vertical);

    m_cellEnds.clear();
    const int count = m_source.count ? m_source.count() : 0;
    for (int index = 0; index < count; ++index) {
        const Size size = m_source.cellSize(index);
        m_cellEnds.push_back(getLength() + std::max(isRow ? size.width : size.height, 0.0f));
    }
    setContainerSize(isRow ? Size(getLength(), getHeight()) : Size(getWidth(), getLength()));

    const Vec2 offset = isRow                        ? Vec2(-distanceFromStart, 0)
                        : m_order == Order::bottomUp ? Vec2(0, -distanceFromStart)
                                                     : Vec2(0, getMinOffset().y + distanceFromStart);
    setContentOffset(clamp ? clampOffset(offset) : offset);
}

void TablePane::updateCell(int index) {
    if (!getCell(index)) return;
    removeCell(index);
    addCell(index);
}

void TablePane::onScrolled() {
    const float from = getScrolledDistance();
    const float to = from + (m_order == Order::leftToRight ? getWidth() : getHeight());
    const auto firstEnd = std::upper_bound(m_cellEnds.begin(), m_cellEnds.end(), from);
    const auto lastEnd = std::lower_bound(m_cellEnds.begin(), m_cellEnds.end(), to);
    const int first = static_cast<int>(firstEnd - m_cellEnds.begin());
    const int last = to > 0 ? static_cast<int>(lastEnd - m_cellEnds.begin()) : -1;

    for (const auto& [index, cell] : std::map(m_cells)) {
        if (index < first || index > last) removeCell(index);
    }
    for (int index = first; index <= last && index < getCellCount(); ++index) {
        if (!getCell(index)) addCell(index);
    }
}

void TablePane::addCell(int index) {
    // The source may have shrunk since the last reload.
    Node* cell = index < m_source.count() ? m_source.makeCell(index) : nullptr;
    if (!cell) return;
    m_cells[index] = cell;
    cell->setPosition({0, 0});
    cell->setPosition(getCellOrigin(index) - cell->getTransformToParent().origin);
    getContainer()->addChild(cell);
}

void TablePane::removeCell(int index) {
    if (const auto entry = m_cells.extract(index)) entry.mapped()->removeFromParent();
}

// ---- Geometry

Node* TablePane::getCell(int index) const {
    const auto found = m_cells.find(index);
    return found == m_cells.end() ? nullptr : found->second.get();
}

float TablePane::getLength() const {
    return m_cellEnds.empty() ? 0 : m_cellEnds.back();
}

float TablePane::getDistanceAlong(Vec2 point) const {
    return m_order == Order::leftToRight ? point.x : m_order == Order::bottomUp ? point.y : getLength() - point.y;
}

float TablePane::getScrolledDistance() const {
    const Vec2 startOfView(0, m_order == Order::topDown ? getHeight() : 0);
    return getDistanceAlong(startOfView - getContentOffset());
}

int TablePane::getIndexAt(Vec2 point) const {
    const float distance = getDistanceAlong(point);
    if (m_cellEnds.empty() || distance < 0 || distance > getLength()) return -1;
    const auto end = std::upper_bound(m_cellEnds.begin(), m_cellEnds.end() - 1, distance);
    return static_cast<int>(end - m_cellEnds.begin());
}

Vec2 TablePane::getCellOrigin(int index) const {
    if (index < 0 || index >= getCellCount()) return {};
    if (m_order == Order::topDown) return {0, getLength() - m_cellEnds[index]};
    const float start = index > 0 ? m_cellEnds[index - 1] : 0;
    return m_order == Order::leftToRight ? Vec2(start, 0) : Vec2(0, start);
}

Vec2 TablePane::clampOffset(Vec2 offset) const {
    const Vec2 clamped = ScrollPane::clampOffset(offset);
    return m_order == Order::bottomUp ? Vec2(clamped.x, std::min(clamped.y, 0.0f)) : clamped;
}

// ---- Taps

bool TablePane::onTouchBegan(Touch& touch) {
    if (!ScrollPane::onTouchBegan(touch)) return false;
    m_touchedIndex = getIndexAt(getContainer()->toNodeSpace(touch.getLocation()));
    return true;
}

void TablePane::onTouchEnded(Touch& touch) {
    const Vec2 location = touch.getLocation();
    const bool tapped = isTracking(touch) && !isTouchMoved() && isVisibleInTree() && containsWorldPoint(location) &&
                        getIndexAt(getContainer()->toNodeSpace(location)) == m_touchedIndex;
    ScrollPane::onTouchEnded(touch);
    Node* cell = getCell(m_touchedIndex);
    // A copy, because the callback may replace the source.
    if (const auto touched = m_source.touched; tapped && cell && touched) touched(m_touchedIndex, cell);
}

}  // namespace engine
