#pragma once

/// What the stores and the timed events ask of the tutorial. Until the tutorial installs itself, nothing happens.
class GuideListener {
public:
    static GuideListener& current();
    /// The listener must stay alive until it is replaced; null removes it.
    static void install(GuideListener* listener);

    virtual ~GuideListener() = default;

    /// The player's task has changed.
    virtual void checkGuide3() {}
    virtual void checkGuide12() {}
    /// The item that the guide waits for has arrived.
    virtual void checkGuide5() {}
    virtual void checkGuide8() {}

    /// A step was dropped, so its guide may be triggered again in this session.
    virtual void resetCheckGuide3() {}
    virtual void resetCheckGuide9() {}

    /// Whether the tutorial overlay is up.
    virtual bool guideLayerOn() const { return false; }
    virtual void viewGuide(int /*step*/) {}
    /// Adds the introduction of the first event to the running scene, with `ZORDER_GUIDE` as z-order and tag.
    virtual void viewActivityInitialGuide() {}
};
