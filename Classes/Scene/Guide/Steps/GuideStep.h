#pragma once

#include "Manager/SceneIdentifier.h"
#include "Prelude.h"

class GuideViewLayer;

/// A point of the screen, worked out when it is needed.
using GuidePlace = std::function<Vec2()>;
/// One thing that a step does, on being shown or tapped.
using GuideAct = std::function<void(GuideViewLayer&)>;

/// A row of the tutorial: where it is shown, how it looks, and what the player's tap does.
struct GuideStep {
    /// How a step that has been posted comes to be shown. One without screens cannot be posted: it is shown directly,
    /// by the step before it or by the scripted battle.
    struct Trigger {
        std::set<SceneIdentifier> screens;
        /// It would open a guide, and is dropped if another is on show.
        bool gated = false;
    };
    struct TapArea {
        Size size;
        /// The mark, if empty.
        GuidePlace center = {};
    };

    /// The guide's number x 100 + the sub-step.
    int id;
    Trigger trigger;
    std::vector<GuideAct> show;
    /// Without one, a tap anywhere will do.
    std::optional<TapArea> area;
    std::vector<GuideAct> tap;

    int guide() const { return id / 100; }
};

/// Null for an id that is no step.
const GuideStep* findGuideStep(int id);
