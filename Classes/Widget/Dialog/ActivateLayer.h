#pragma once

#include "Widget/Kit/TouchLayer.h"

/// The base of the modal dialogs that a screen makes once, keeps as a hidden child (at z 10 unless it says otherwise)
/// and shows on demand. While shown, it has a dark mask behind it and swallows every touch that reaches it.
class ActivateLayer : public TouchLayer {
public:
    explicit ActivateLayer(int level = 0);

    /// Pops in; does nothing while shown.
    virtual void activate();
    /// Vanishes in the next frame; does nothing while hidden.
    virtual void deactivate();
    /// The same two without the animation.
    void setActivate();
    void setDeactivate();
    /// Changes at the start of a showing or hiding.
    bool isActivate() const { return m_shown; }

    /// Run when the showing or hiding has ended. Overrides call the base.
    virtual void onactivatedEnd();
    virtual void ondeactivatedEnd();

    /// A dialog of a higher level takes touches before one of a lower level.
    void setLevel(int level);
    int getLevel() const { return m_level; }
    void setIsMask(bool masked) { m_masked = masked; }

private:
    void beginShowing();
    void startTransition(Action* action);

    Weak<Node> m_mask;
    int m_level = 0;
    bool m_shown = false;
    bool m_masked = true;
};
