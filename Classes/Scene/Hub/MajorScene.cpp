#include "Scene/Hub/MajorScene.h"

#include "Manager/AudioManager.h"
#include "Scene/Bag/MainBagLayer.h"
#include "Scene/Hub/MainTipsLayer.h"
#include "Scene/Manor/Heroes/ManorHeroLayer.h"
#include "Scene/Manor/ManorCastleLayer.h"
#include "Scene/Manor/Mine/ManorGoldOreLayer.h"
#include "Scene/Task/MainSignLayer.h"
#include "Scene/Transition/TransitionScene.h"

MajorScene* MajorScene::scene() {
    return make<MajorScene>();
}

MajorScene::MajorScene() : m_layer(add(make<MajorLayer>(this))) {
    addChild(make<MainTipsLayer>(this));
}

void MajorScene::activateMainSignLayer(bool showLevel) {
    MainSignLayer* panel = m_layer->getMainSignLayer();
    panel->setShowLevel(showLevel);
    panel->activate();
}

void MajorScene::activateManorHeroLayer() {
    constexpr int kManorHeroZ = 9000;
    deactivateManorHeroLayer();
    m_manorHeroLayer = make<ManorHeroLayer>(MenuCallback(this, &MajorScene::deactivateManorHeroLayer));
    addChild(m_manorHeroLayer, kManorHeroZ);
}

void MajorScene::deactivateManorHeroLayer() {
    if (m_manorHeroLayer) std::exchange(m_manorHeroLayer, nullptr)->removeFromParent();
}

void MajorScene::guideBagAdjust() {
    m_layer->getMainBagLayer()->guide8_2Adjust();
}

void MajorScene::guideBagTouchedCard() {
    m_layer->getMainBagLayer()->guide8_3Touched();
}

void MajorScene::guideBagTouchedBtn() {
    m_layer->getMainBagLayer()->guide8_5Touched();
}

void MajorScene::guideCastleTaxBtn() {
    m_layer->getManorCastleLayer()->guide5_5Touched();
}

void MajorScene::guideCastleBuildBtn() {
    m_layer->getManorCastleLayer()->guide6_5Touched();
}

void MajorScene::guideMineBtn1() {
    m_layer->getManorGoldOreLayer()->guide6_9Touched();
}

void MajorScene::guideMineBtn2() {
    m_layer->getManorGoldOreLayer()->guide6_11Touched();
}

void MajorScene::guideMineBtn3() {
    m_layer->getManorGoldOreLayer()->guide6_13Touched();
}

void MajorScene::guideMineBtn4() {
    m_layer->getManorGoldOreLayer()->guide6_15Touched();
}

void MajorScene::guideMission(int missionId) {
    AudioManager::playUIOpenEffect();
    SceneParams params;
    if (missionId != 0) params.set("missionId", missionId);
    TransitionScene::switchDirectlyTo(SceneIdentifier::missions, SceneIdentifier::hub, params);
}
