/*
 * Builds the title screen and opens its panels on demand. The base layer is added at once and may
 * be handed an earlier platform login; the other panels go through a getter that creates them when
 * first needed. Each activate method calls its getter first, so the member pointer is filled
 * before it is used.
 */
#include "Scene/Start/StartScene.h"

#include "Scene/Start/Account/CredentialsLayer.h"
#include "Scene/Start/Account/StartLoginLayer.h"
#include "Scene/Start/StartAnnouncementLayer.h"
#include "Scene/Start/StartBaseLayer.h"
#include "Scene/Start/StartLayer.h"
#include "Scene/Start/StartServerLayer.h"
#include "Scene/Transition/RunningScreen.h"
#include "Widget/Kit/Build.h"

StartScene* StartScene::scene() {
    return scene(false, "", "");
}

StartScene* StartScene::scene(bool showStartLayer, const std::string& userId, const std::string& accessCode) {
    auto* scene = make<StartScene>();
    markScreen(scene, SceneIdentifier::start);
    StartBaseLayer* base = scene->add(make<StartBaseLayer>(scene));
    // Handing over a login also sets the base layer's flag, so it must not happen without one; the
    // two strings are ignored when the flag is false.
    if (showStartLayer) base->setEarlierLogin({.userId = userId, .accessCode = accessCode});
    return scene;
}

StartLayer* StartScene::getStartLayer() {
    return ui::lazyChild(this, m_start, this);
}

StartLoginLayer* StartScene::getStartLoginLayer() {
    return ui::lazyChild(this, m_login, this);
}

StartAccountLayer* StartScene::getStartAccountLayer() {
    return ui::lazyChild(this, m_account, this);
}

StartRegisterLayer* StartScene::getStartRegisterLayer() {
    return ui::lazyChild(this, m_register, this);
}

StartServerLayer* StartScene::getStartServerLayer() {
    // This panel is built without the scene, so the scene is set here, again on each call.
    ui::lazyChild(this, m_servers)->setStartScene(this);
    return m_servers;
}

StartAnnouncementLayer* StartScene::getStartAnnouncementLayer() {
    return ui::lazyChild(this, m_announcement);
}

void StartScene::activateStartLayer() {
    getStartLayer()->activate();
}

void StartScene::activateStartLoginLayer() {
    getStartLoginLayer()->activate();
}

void StartScene::activateStartAccountLayer() {
    getStartAccountLayer()->activate();
}

void StartScene::activateStartRegisterLayer() {
    getStartRegisterLayer()->activate();
}

void StartScene::activateStartServerLayer(std::function<void()> onPicked) {
    getStartServerLayer()->activate();
    // Uses m_servers directly, which is valid only because the getter above has just filled it.
    // The callback is passed anew at every opening.
    m_servers->setTarget(std::move(onPicked));
}

void StartScene::activateStartAnnouncementLayer(const ActivityAnnouncementParams& announcement) {
    getStartAnnouncementLayer()->activate();
    // The same order holds here: the getter must have run before m_announcement is used.
    m_announcement->updateInfo(announcement);
}
