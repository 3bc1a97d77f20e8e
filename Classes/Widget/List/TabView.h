#pragma once

#include "Widget/List/ScrollView.h"

/// A grid of items in pages side by side. A swipe or a drag snaps to a whole page.
class TabView : public ScrollView {
public:
    /// With `pageDots` the view is 40 higher than `size`, for a row of dots under the grid.
    static TabView* create(Size size, const std::vector<Node*>& items, int rows, int columns, bool pageDots,
                           bool swallow);
    TabView(Size size, int rows, int columns, bool pageDots, bool swallow);

    /// Replaces the items, row by row and page by page, and shows the first page.
    void updateContent(const std::vector<Node*>& items);
    /// Either callback may be empty. `onPageShown` follows every page animation, even one to the same page.
    void setTarget(std::function<void(Node* item)> onItemTapped, std::function<void(int page)> onPageShown = {});
    /// Where in the world a tap may hit an item; without a width, anywhere in the view.
    void setVisibleRect(Rect rect) { m_tapArea = rect; }

    int getPageCount() const { return m_pageCount; }
    int getCurPage() const { return m_page; }
    /// Only stores the number.
    void setCurPage(int page) { m_page = page; }
    void previousPage();
    void nextPage();

    void setPageIconOffset(Vec2 offset);
    void updatePageIcon();

    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

private:
    Vec2 itemPosition(int index) const;
    int pageAfterDrag(const Touch& touch) const;
    void tapItemsAt(Vec2 world);
    /// Scrolls there, taking no touches meanwhile.
    void turnTo(int page);
    void unlock();

    int m_rows;
    int m_columns;
    bool m_hasDots;
    int m_pageCount = 0;
    int m_page = 0;
    bool m_locked = false;
    double m_touchStartTime = 0;
    Rect m_tapArea;
    std::vector<Ref<Node>> m_items;
    std::vector<Ref<Sprite>> m_dots;
    std::function<void(Node*)> m_onItemTapped;
    std::function<void(int)> m_onPageShown;
};
