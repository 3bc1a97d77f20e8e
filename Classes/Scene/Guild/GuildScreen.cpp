/*
 * Gives the guild's layers their ways out, either to another layer through the scene or to the hub
 * through a scene transition.
 */
#include "Scene/Guild/GuildScreen.h"

#include "Manager/AudioManager.h"
#include "Scene/Transition/TransitionScene.h"

namespace {
constexpr int kWayBackZ = 6;
}  // namespace

void GuildScreen::addWayBack(MenuCallback touched, std::optional<int> touchPriority) {
    // Order and touch priority belong to the menu around the button, so both are set on the
    // button's parent.
    Node* menu = addReturnButton(std::move(touched))->getParent();
    menu->setZOrder(kWayBackZ);
    if (touchPriority) menu->setTouchPriority(*touchPriority);
}

void GuildScreen::viewGuildLayer() {
    if (m_scene) m_scene->viewGuildLayer();
}

void GuildScreen::viewGuildNewLayer() {
    if (m_scene) m_scene->viewGuildNewLayer();
}

void GuildScreen::returnGuild() {
    AudioManager::playUICloseEffect();
    viewGuildLayer();
}

void GuildScreen::returnMain() {
    AudioManager::playUICloseEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::guild);
}
