#pragma once

#include "Widget/Kit/TouchLayer.h"

/// The base of the modal dialogs that a screen makes once, keeps as a hidden child (at z 10 unless it says otherwise)
/// and shows on demand. While shown, it has a dark mask behind it and swallows every touch that reaches it.
class ActivateLayer : public TouchLayer {
public:
    explicit ActivateLayer(int level = 0);

    /// Pops in; does nothing while shown. The sender is not looked at, so that a button may call it directly; it may
    /// be null. Overrides keep the same default.
    virtual void activate(Object* sender = nullptr);
    /// Run when the showing has ended; nothing in the base. Overrides call the base.
    virtual void onactivatedEnd();
    /// Vanishes in the next frame; does nothing while hidden. The sender is as for `activate`.
    virtual void deactivate(Object* sender = nullptr);
    /// Run when the hiding has ended: hides the layer, turns its touches off and, while the mask flag is set, removes
    /// the parent's child that bears this layer's mask tag. Overrides call the base.
    virtual void ondeactivatedEnd();

    /// The same two without the animation.
    void setActivate();
    void setDeactivate();
    /// Changes at the start of a showing or hiding.
    bool isActivate() const { return m_shown; }

    /// A dialog of a higher level takes touches before one of a lower level.
    void setLevel(int level);
    int getLevel() const { return m_level; }
    void setIsMask(bool masked) { m_masked = masked; }

    /// The one-shot timers of `setActivate` and `setDeactivate`: each calls the end of its showing or hiding.
    void delayActivate(float dt);
    void delayDeactivate(float dt);

private:
    void beginShowing();
    void stopPending();
    int maskTag() const;

    Weak<Node> m_mask;
    int m_level = 0;
    bool m_shown = false;
    bool m_masked = true;
};
