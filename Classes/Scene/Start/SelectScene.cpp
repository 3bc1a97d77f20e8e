/*
 * Holds the figure panel and the name panel and shows one of them at a time. A panel never opens
 * the other itself: it asks the scene, which disables one, enables the other and passes on the
 * chosen gender and model.
 */
#include "Scene/Start/SelectScene.h"

#include "Manager/Guide/GuideManager.h"
#include "Scene/Start/NewPlayer/SelectGenderLayer.h"
#include "Scene/Start/NewPlayer/SelectNameLayer.h"

void reachCreationStep(CreationStep step) {
    GuideManager::sharedInstance()->raiseGuideStep(static_cast<int>(step));
}

SelectScene* SelectScene::scene(int /*originalPanel*/) {
    return make<SelectScene>();
}

SelectScene::SelectScene()
    : m_genderPanel(add(make<SelectGenderLayer>(this))), m_namePanel(add(make<SelectNameLayer>(this))) {
    activateSelectGenderLayer();
}

void SelectScene::activateSelectGenderLayer() {
    m_genderPanel->setEnable(true);
    m_namePanel->setEnable(false);
}

void SelectScene::activateSelectNameLayer(Castellan gender, int modelId) {
    m_genderPanel->setEnable(false);
    m_namePanel->setEnable(true);
    // Runs on each visit, so the entrance plays afresh and the name starts out empty.
    m_namePanel->updateInfo(gender, modelId);
}
