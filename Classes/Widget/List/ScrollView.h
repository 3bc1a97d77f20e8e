#pragma once

#include "Prelude.h"

/// The game's scroll view, which may swallow its touches. What scrolls goes into `getContainer()`.
class ScrollView : public ScrollPane {
public:
    static ScrollView* create(Size viewSize, bool swallow = false, Node* container = nullptr);
    explicit ScrollView(Size viewSize, bool swallow = false, Node* container = nullptr);

    /// Shows the container's children that are in view and hides the others.
    void hideOutside();
};
