#include "Scene/Hub/MajorScene.h"

#include "Manager/AudioManager.h"
#include "Scene/Bag/MainBagLayer.h"
#include "Scene/Hub/MainTipsLayer.h"
#include "Scene/Manor/Heroes/ManorHeroLayer.h"
#include "Scene/Manor/ManorCastleLayer.h"
#include "Scene/Manor/Mine/ManorGoldOreLayer.h"
#include "Scene/Task/MainSignLayer.h"
#include "Scene/Transition/TransitionScene.h"

namespace {

MainBagLayer* bagOf(MajorLayer* hub) {
    return static_cast<MainBagLayer*>(hub->getPanel(HubPanel::bag));
}

ManorCastleLayer* castleOf(MajorLayer* hub) {
    return static_cast<ManorCastleLayer*>(hub->getPanel(HubPanel::castle));
}

ManorGoldOreLayer* mineOf(MajorLayer* hub) {
    return static_cast<ManorGoldOreLayer*>(hub->getPanel(HubPanel::goldMine));
}

}  // namespace

MajorScene* MajorScene::scene() {
    return make<MajorScene>();
}

MajorScene::MajorScene() : m_layer(add(make<MajorLayer>(this))) {
    addChild(make<MainTipsLayer>(this));
}

bool MajorScene::isTownCovered() const {
    return m_manorHeroLayer || m_layer->showsPanel();
}

void MajorScene::activateMainSignLayer(bool showLevel) {
    auto* panel = static_cast<MainSignLayer*>(m_layer->getPanel(HubPanel::signIn));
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
    bagOf(m_layer)->guide8_2Adjust();
}

void MajorScene::guideBagTouchedCard() {
    bagOf(m_layer)->guide8_3Touched();
}

void MajorScene::guideBagTouchedBtn() {
    bagOf(m_layer)->guide8_5Touched();
}

void MajorScene::guideCastleTaxBtn() {
    castleOf(m_layer)->guide5_5Touched();
}

void MajorScene::guideCastleBuildBtn() {
    castleOf(m_layer)->guide6_5Touched();
}

void MajorScene::guideMineBtn1() {
    mineOf(m_layer)->guide6_9Touched();
}

void MajorScene::guideMineBtn2() {
    mineOf(m_layer)->guide6_11Touched();
}

void MajorScene::guideMineBtn3() {
    mineOf(m_layer)->guide6_13Touched();
}

void MajorScene::guideMineBtn4() {
    mineOf(m_layer)->guide6_15Touched();
}

void MajorScene::guideMission(int missionId) {
    AudioManager::playUIOpenEffect();
    SceneParams params;
    if (missionId != 0) params.set("missionId", missionId);
    TransitionScene::switchDirectlyTo(SceneIdentifier::missions, SceneIdentifier::hub, params);
}
