#pragma once

#include "Prelude.h"
#include "Widget/ZOrder.h"

/// A layer over the running scene that swallows every touch. It is made for one showing and goes when removed.
class Overlay : public Layer {
public:
    /// `zOrder` is one of the ZORDER constants; its negation is the touch priority.
    explicit Overlay(int zOrder);

    /// Adds the overlay to the running scene, if there is one.
    void show();
    /// The same, growing from nothing.
    void popIn();

    bool onTouchBegan(Touch& touch) override;

protected:
    /// Removes the running scene's child with that tag.
    static void removeFromScene(int zOrder);

private:
    int m_overlayOrder;
};
