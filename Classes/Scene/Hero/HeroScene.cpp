/*
 * Builds the hero screen in its requested starting state and passes the tutorial's steps on to the
 * layer's panels and formation editor. The steps go through the stored layer pointer, so
 * `setHeroLayer` must have run before them.
 */
#include "Scene/Hero/HeroScene.h"

#include "Manager/AudioManager.h"
#include "Scene/Hero/HeroFormationLayer.h"
#include "Scene/Hero/HeroLayer.h"
#include "Scene/Hero/Panels/HeroAttributePanel.h"
#include "Scene/Hero/Panels/HeroSkillPanel.h"

Scene* HeroScene::scene(int panel, int heroId, bool openFormation, int skillOffset) {
    auto* scene = make<HeroScene>();
    auto* layer = make<HeroLayer>();
    scene->setHeroLayer(layer);
    // The panel is chosen before the hero, so selecting a hero applies to the panel already open.
    layer->setOriginaPanel(static_cast<HeroPanel>(panel), skillOffset);
    if (heroId != 0) layer->setOriginaHero(heroId);
    scene->addChild(layer);
    // Id 0 opens the editor without a hero to place.
    if (openFormation) layer->activateHeroFormationLayer(0);
    return scene;
}

void HeroScene::guide4_3Touched() {
    m_heroLayer->getAttributePanel()->guide4_3Touched();
}

void HeroScene::guide4_7Touched() {
    m_heroLayer->getHeroFormationLayer()->closeTouched();
}

void HeroScene::guide7_5Touched() {
    m_heroLayer->getAttributePanel()->enhanceTouched();
}

void HeroScene::guide8_9Touched() {
    AudioManager::playUIOpenEffect();
    m_heroLayer->activeSkillPanel(0);
}

void HeroScene::guide8_10Touched() {
    m_heroLayer->getSkillPanel()->guide8_10Touched();
}

// Opens the skill panel through the earlier step, sound included, before adjusting it.
void HeroScene::guide9_3Touched() {
    guide8_9Touched();
    m_heroLayer->getSkillPanel()->guide9_3Adjust();
}

void HeroScene::guide9_4Touched() {
    m_heroLayer->getSkillPanel()->guide9_4Touched();
}

void HeroScene::returnTouched() {
    m_heroLayer->returnMain();
}
