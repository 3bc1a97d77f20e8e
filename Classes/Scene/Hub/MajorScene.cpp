#include "Scene/Hub/MajorScene.h"

#include "Manager/AudioManager.h"
#include "Scene/Bag/MainBagLayer.h"
#include "Scene/Hub/MainTipsLayer.h"
#include "Scene/Manor/ManorCastleLayer.h"
#include "Scene/Manor/Mine/ManorGoldOreLayer.h"
#include "Scene/Transition/TransitionScene.h"

MajorScene* MajorScene::scene() {
    return make<MajorScene>();
}

MajorScene::MajorScene() : m_layer(add(make<MajorLayer>(this))) {
    addChild(make<MainTipsLayer>(this));
}

void MajorScene::activateMainSignLayer(bool showLevel) {
    m_layer->showPanel(HubPanel::signIn, {{"showLevel", showLevel}});
}

void MajorScene::activateManorHeroLayer() {
    constexpr int kManorHeroZ = 9000;
    deactivateManorHeroLayer();
    m_manorHeroLayer = createManorHeroLayer(this);
    if (m_manorHeroLayer) addChild(m_manorHeroLayer, kManorHeroZ);
}

void MajorScene::deactivateManorHeroLayer() {
    if (m_manorHeroLayer) std::exchange(m_manorHeroLayer, nullptr)->removeFromParent();
}

void MajorScene::guideBagAdjust() {
    static_cast<MainBagLayer*>(m_layer->getPanel(HubPanel::bag))->guide8_2Adjust();
}

void MajorScene::guideBagTouchedCard() {
    static_cast<MainBagLayer*>(m_layer->getPanel(HubPanel::bag))->guide8_3Touched();
}

void MajorScene::guideBagTouchedBtn() {
    static_cast<MainBagLayer*>(m_layer->getPanel(HubPanel::bag))->guide8_5Touched();
}

void MajorScene::guideCastleTaxBtn() {
    static_cast<ManorCastleLayer*>(m_layer->getPanel(HubPanel::castle))->guide5_5Touched();
}

void MajorScene::guideCastleBuildBtn() {
    static_cast<ManorCastleLayer*>(m_layer->getPanel(HubPanel::castle))->guide6_5Touched();
}

void MajorScene::guideMineBtn1() {
    static_cast<ManorGoldOreLayer*>(m_layer->getPanel(HubPanel::goldMine))->guide6_9Touched();
}

void MajorScene::guideMineBtn2() {
    static_cast<ManorGoldOreLayer*>(m_layer->getPanel(HubPanel::goldMine))->guide6_11Touched();
}

void MajorScene::guideMineBtn3() {
    static_cast<ManorGoldOreLayer*>(m_layer->getPanel(HubPanel::goldMine))->guide6_13Touched();
}

void MajorScene::guideMineBtn4() {
    static_cast<ManorGoldOreLayer*>(m_layer->getPanel(HubPanel::goldMine))->guide6_15Touched();
}

void MajorScene::guideMission(int missionId) {
    AudioManager::playUIOpenEffect();
    SceneParams params;
    if (missionId != 0) params.set("missionId", missionId);
    TransitionScene::switchDirectlyTo(SceneIdentifier::missions, SceneIdentifier::hub, params);
}
