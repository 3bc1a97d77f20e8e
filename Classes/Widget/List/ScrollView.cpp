#include "Widget/List/ScrollView.h"

ScrollView* ScrollView::create(Size viewSize, bool swallow, Node* container) {
    return make<ScrollView>(viewSize, swallow, container);
}

ScrollView::ScrollView(Size viewSize, bool swallow, Node* container) : ScrollPane(viewSize, container) {
    setSwallowsTouches(swallow);
}

void ScrollView::hideOutside() {
    if (!getParent()) return;
    // Compared in the container's space, which also holds while a dialog around the view is scaled to nothing.
    const Rect view(-getContentOffset(), getViewSize());
    const std::vector<Ref<Node>> children = getContainer()->getChildren();
    for (Node* child : children) child->setVisible(child->getBoundingBox().intersects(view));
}
