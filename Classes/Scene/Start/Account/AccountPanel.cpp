/*
 * Supplies what the account panels share: the look, the input frames, the buttons and the way a
 * login ends. The user id must be in the player data before finishLogin runs, since that reads it
 * back to save it as the default and then moves on to the start panel.
 */
#include "Scene/Start/Account/AccountPanel.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Stores.h"
#include "Scene/Start/StartScene.h"
#include "Widget/Kit/Build.h"

AccountPanel::AccountPanel(StartScene* scene) : DialogLayer(2), m_scene(scene) {
    addPanel("image/ui/start_login_bg.png");
    ui::sprite(panel(), "image/ui/game_logo_small.png", ui::belowTop(panel(), 62));
}

Sprite* AccountPanel::addInputFrame(const std::string& icon, float y) {
    Sprite* frame = ui::sprite(panel(), "start_input_bg.png", ui::midline(panel(), y));
    ui::sprite(frame, icon, {32, frame->getHeight() / 2});
    return frame;
}

void AccountPanel::addButton(const std::string& name, float dx, MenuCallback callback) {
    Node* button =
        ui::button(menu(), fmt::format("start_btn_{}.png", name), ui::midline(panel(), 66, dx), std::move(callback));
    ui::sprite(button, fmt::format("start_label_{}.png", name));
}

void AccountPanel::leaveFor(void (StartScene::*activateNext)()) {
    deactivate();
    // The scene is held weakly: if it is gone, the panel closes and nothing opens in its place.
    if (m_scene) (m_scene.get()->*activateNext)();
}

void AccountPanel::storeUser(int userId) {
    playerData()->setUserId(userId);
    playerData()->setUserChannel(userId, masterData()->getChannelId());
}

// Every login closes its panel: one left open would take the start panel's touches, being a level above it.
void AccountPanel::finishLogin() {
    PreferenceManager::sharedInstance()->setDefaultUser(playerData()->getUserId());
    leaveFor(&StartScene::activateStartLayer);
}
