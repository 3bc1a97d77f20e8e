#pragma once

#include <optional>
#include <string>

/// What the tutorial's rules ask of its overlay. Until an overlay installs itself, nothing happens.
class GuideListener {
public:
    static GuideListener& current();
    /// The listener must stay alive until it is replaced; null removes it.
    static void install(GuideListener* listener);

    virtual ~GuideListener() = default;

    virtual void viewGuide(int /*step*/) {}
    /// Adds the introduction of the first event to the running scene, with `ZORDER_GUIDE` as z-order and tag.
    virtual void viewActivityInitialGuide() {}

    /// The step that the running scene's overlay shows, if it has one.
    virtual std::optional<int> stepOnShow() const { return {}; }
    virtual void setGuideText(const std::string& /*text*/) {}
    virtual void removeGuide() {}
};
