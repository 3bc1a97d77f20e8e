/*
 * Builds a dark layer with a question and two buttons and puts it on the running scene. The layer
 * claims each touch that reaches it, while its menu is asked one step earlier, so that the buttons
 * get their touches first.
 */
#include "host/Device/LeavePrompt.h"

namespace host {
namespace {

/// Above everything of the game's, as z-order and as negated touch priority.
constexpr int kFrontmost = 100'000;

MenuItem* button(const std::string& caption, Color4 color, MenuCallback callback) {
    MenuItem* item = MenuItem::create(std::move(callback));
    item->setContentSize({220, 60});
    item->add(LayerColor::create(color, item->getContentSize()));
    item->addCentered(TextLabel::create(caption, "", 26));
    return item;
}

}  // namespace

LeavePrompt* LeavePrompt::show(std::function<void()> onLeave) {
    Scene* scene = Director::shared().getRunningScene();
    // Without a running scene there is nothing to lie on: no prompt is made and the caller gets
    // null.
    return scene ? scene->add(make<LeavePrompt>(std::move(onLeave)), {}, kFrontmost) : nullptr;
}

LeavePrompt::LeavePrompt(std::function<void()> onLeave) : LayerColor({0, 0, 0, 220}) {
    enableTouch(-kFrontmost);
    const Vec2 center = Director::shared().getVisibleCenter();
    add(TextLabel::create("Leave the game?", "", 40), center + Vec2(0, 60));

    // The menu has -100001 against the layer's -100000; with equal or swapped numbers the layer
    // could take the touches meant for the buttons.
    Menu* menu = add(Menu::create(-kFrontmost - 1));
    menu->add(button("Leave (Return)", {160, 48, 40, 255}, std::move(onLeave)), center + Vec2(-130, -40));
    menu->add(button("Stay (Esc)", {56, 120, 56, 255}, [this] { removeFromParent(); }), center + Vec2(130, -40));
}

}  // namespace host
