#pragma once

#include "Scene/Guide/Steps/GuideStep.h"
#include "Scene/Hub/HubRules.h"

/// The words in which the step table is written.
namespace guide {

using Steps = std::vector<GuideStep>;
using Acts = std::vector<GuideAct>;
using Area = GuideStep::TapArea;

/// The steps that every new player goes through in one sitting, and those that wait for a level or an item.
Steps firstSteps();
Steps laterSteps();

// ---- Triggers

inline GuideStep::Trigger opensOn(std::same_as<SceneIdentifier> auto... screens) {
    return {.screens = {screens...}, .gated = true};
}
inline GuideStep::Trigger goesOnAt(std::same_as<SceneIdentifier> auto... screens) {
    return {.screens = {screens...}};
}
inline const GuideStep::Trigger shownDirectly{};
inline constexpr std::nullopt_t anywhere = std::nullopt;

// ---- Places

/// So many points from an anchor of the visible area, or from its centre.
GuidePlace from(Vec2 anchor, float x, float y);
GuidePlace center(float x, float y);
/// For what is scaled with the screen, measured from the centre of 960 x 640: `mid` on a panel that is centred, and
/// `top` on one that hangs from the top edge.
GuidePlace mid(float x, float y);
GuidePlace top(float x, float y);
/// The point of `top` inside a picture of the visible area, whose corner is its origin.
Vec2 getPointOffsetAnchorTop2(float x, float y);
GuidePlace operator+(const GuidePlace& place, Vec2 offset);

// ---- Showing

/// Darkens the screen and has the guide say a text, with the bubble to her left or right.
GuideAct sayLeft(const std::string& key, const GuidePlace& figure);
GuideAct sayRight(const std::string& key, const GuidePlace& figure);
void hideMask(GuideViewLayer& overlay);
/// A window in the mask, `scale` times the size of "common_white.png".
GuideAct cutOut(const GuidePlace& place, Vec2 scale);

/// Circles the place; the arrow stands below or above it.
GuideAct markBelow(const GuidePlace& place);
GuideAct markAbove(const GuidePlace& place);

/// Draws a copy of the control above the mask, at the mark unless a place is given.
GuideAct copy(const std::function<Node*()>& makeCopy, const GuidePlace& place = {});
GuideAct copyPicture(const std::string& picture);
/// For a control that is scaled with the screen.
GuideAct copyScaled(const std::string& picture);
GuideAct copyBuilding(MAJOR_BUILD building, const GuidePlace& place = {});

// ---- Moving on

void close(GuideViewLayer& overlay);
/// Shows another step in the same overlay.
GuideAct next(int step);
/// Has another step shown once its screen is running.
GuideAct post(int step);
/// Notes the sub-step that the guide has reached: on the device, on the server, or both.
GuideAct local(int subStep);
GuideAct send(int subStep);
GuideAct save(int subStep);
/// Raises the counter of milestones.
GuideAct milestone(int number);
/// Looks for the next guide, and shows it at once if it can be.
void checkGuides(GuideViewLayer&);
void openSound(GuideViewLayer&);

// ---- Acting on the screen

/// Calls a hook of the running screen, if that is of the hook's class.
template <class Screen, class... Params>
GuideAct hook(void (Screen::*method)(Params...), std::type_identity_t<Params>... args) {
    return [=](GuideViewLayer&) {
        if (auto* screen = dynamic_cast<Screen*>(Director::shared().getRunningScene())) (screen->*method)(args...);
    };
}
GuideAct all(const Acts& acts);

/// Closes the hub's open panel and scrolls the town.
GuideAct showTown(float offset);
/// Marks the return button of a full screen, `x` from the left edge.
GuideAct markReturn(const std::string& key, float x);

}  // namespace guide
