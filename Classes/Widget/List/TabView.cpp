/*
 * Shows items in pages side by side and turns between them by touch or by call. A touch that ends
 * as a drag picks a page and goes to `turnTo`, while a plain tap goes to the item callback.
 * `turnTo` sets the page number at once, starts the scroll and locks the view; `unlock` then
 * updates the dots and reports the page.
 */
#include "Widget/List/TabView.h"

namespace {
constexpr float kDotStripHeight = 40;
constexpr float kDotSpacing = 30;
constexpr float kDotY = 12;
/// In points a second.
constexpr float kSwipeSpeed = 400;
constexpr float kTurnSeconds = 0.2f;
constexpr float kLockSeconds = 0.22f;
}  // namespace

TabView* TabView::create(Size size, const std::vector<Node*>& items, int rows, int columns, bool pageDots,
                         bool swallow) {
    auto* view = make<TabView>(size, rows, columns, pageDots, swallow);
    view->updateContent(items);
    return view;
}

TabView::TabView(Size size, int rows, int columns, bool pageDots, bool swallow)
    : ScrollView({size.width, size.height + (pageDots ? kDotStripHeight : 0)}, swallow), m_rows(rows),
      m_columns(columns), m_hasDots(pageDots) {}

void TabView::updateContent(const std::vector<Node*>& items) {
    for (Node* dot : std::exchange(m_dots, {})) dot->removeFromParent();
    for (Node* item : std::exchange(m_items, {})) item->removeFromParent();

    const Size page = getViewSize();
    const int perPage = m_rows * m_columns;
    m_page = 0;
    // Rounds up for a part-filled last page: 7 items on pages of 2 rows by 3 columns make (7 + 5)
    // / 6 = 2 pages.
    m_pageCount = (static_cast<int>(items.size()) + perPage - 1) / perPage;
    setContainerSize({m_pageCount * page.width, page.height});
    // Back to page 0 in view too: left where it was, the view would show a later page (or nothing, with fewer pages)
    // under the dot of page 0.
    setContentOffset({0, 0});

    for (int i = 0; m_hasDots && i < m_pageCount; ++i) {
        // Centres the row of dots: 3 pages in a view 300 wide put them at 120, 150 and 180.
        const float x = page.width / 2 + (i - (m_pageCount - 1) / 2.0f) * kDotSpacing;
        m_dots.emplace_back(add(Sprite::create(), {x, kDotY}, 1));
    }
    for (Node* item : items) {
        getContainer()->add(item, itemPosition(static_cast<int>(m_items.size())), Anchor::center);
        m_items.emplace_back(item);
    }
    updatePageIcon();
}

// Gives the middle of the item's cell in container space, with row 0 at the top. With 2 rows and 3
// columns, index 7 is page 1, row 0, column 1: x is 1.5 page widths, and y is three quarters up
// the space above the dot strip.
Vec2 TabView::itemPosition(int index) const {
    const int page = index / (m_rows * m_columns);
    const int row = index / m_columns % m_rows;
    const int column = index % m_columns;
    const Size size = getViewSize();
    const float floor = m_hasDots ? kDotStripHeight : 0;
    return {size.width * (page + (column + 0.5f) / m_columns),
            floor + (size.height - floor) * (m_rows - row - 0.5f) / m_rows};
}

void TabView::setTarget(std::function<void(Node*)> onItemTapped, std::function<void(int)> onPageShown) {
    m_onItemTapped = std::move(onItemTapped);
    m_onPageShown = std::move(onPageShown);
}

void TabView::previousPage() {
    if (!m_locked) turnTo(m_page - 1);
}

void TabView::nextPage() {
    if (!m_locked) turnTo(m_page + 1);
}

void TabView::setPageIconOffset(Vec2 offset) {
    // The offset is added to where the dots stand, so repeated calls add up. `updateContent` makes
    // new dots at their usual place, without it.
    for (Node* dot : m_dots) dot->setPosition(dot->getPosition() + offset);
}

void TabView::updatePageIcon() {
    for (int page = 0; Sprite * dot : m_dots)
        dot->setPicture(page++ == m_page ? "icon_point_1.png" : "icon_point_2.png");
}

bool TabView::onTouchBegan(Touch& touch) {
    // A swallowing view that took touches outside itself, or while hidden, would block the rest of its screen.
    if (m_locked || !ScrollView::onTouchBegan(touch)) return false;
    m_touchStartTime = Clock::monotonicSeconds();
    return true;
}

void TabView::onTouchEnded(Touch& touch) {
    // Read before `endDrag`, which forgets the touch this depends on.
    const bool dragged = isTracking(touch) && isTouchMoved();
    // Forgotten also while hidden: a touch left tracked would refuse every later one, and the view would never move.
    endDrag();
    if (!isVisible()) return;
    if (dragged) {
        turnTo(pageAfterDrag(touch));
    } else if (!m_locked) {
        tapItemsAt(touch.getLocation());
    }
}

int TabView::pageAfterDrag(const Touch& touch) const {
    const Vec2 way = toNodeSpace(touch.getLocation()) - toNodeSpace(touch.getStartLocation());
    const double seconds = Clock::monotonicSeconds() - m_touchStartTime;
    // A swipe must beat the speed over its whole time: 60 points in 0.1 seconds exceeds the 40
    // needed, but in 0.2 seconds it falls short of 80. Only the sideways direction chooses the
    // page.
    if (way.length() > kSwipeSpeed * seconds) return way.x > 0 ? m_page - 1 : m_page + 1;
    const float width = getViewSize().width;
    // Otherwise the page under the view's middle wins: with a width of 300, an offset of -400
    // gives floor(550 / 300) = 1, and -460 gives 2.
    return static_cast<int>(std::floor((width / 2 - getContentOffset().x) / width));
}

void TabView::tapItemsAt(Vec2 world) {
    if (!m_onItemTapped || (m_tapArea.size.width != 0 && !m_tapArea.contains(world))) return;
    const Vec2 point = getContainer()->toNodeSpace(world);
    // A copy, because the callback may call `updateContent`, which would change `m_items` during
    // the loop.
    const std::vector<Ref<Node>> items = m_items;
    for (Node* item : items) {
        if (item->getBoundingBox().contains(point)) m_onItemTapped(item);
    }
}

void TabView::turnTo(int page) {
    // The inner maximum keeps the upper bound at 0 when there are no pages, since `std::clamp`
    // needs bounds in order.
    m_page = std::clamp(page, 0, std::max(0, m_pageCount - 1));
    setContentOffsetIn(kTurnSeconds, {-m_page * getViewSize().width, 0});
    m_locked = true;
    // Slightly longer than the scroll itself, so the page is reported after the turn has had time
    // to finish.
    scheduleOnce(&TabView::unlock, kLockSeconds);
}

void TabView::unlock() {
    updatePageIcon();
    // Cleared before the callback, so that the callback can itself turn the page.
    m_locked = false;
    if (m_onPageShown) m_onPageShown(m_page);
}
