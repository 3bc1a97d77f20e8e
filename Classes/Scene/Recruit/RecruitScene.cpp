/*
 * Puts the recruit layer into a new scene and hands the tutorial's steps on to that layer, or to
 * the detail and success layers it provides. The layer must be set before any of the guide methods
 * runs, as none of them checks for it.
 */
#include "Scene/Recruit/RecruitScene.h"

#include "Scene/Recruit/RecruitDetailLayer.h"
#include "Scene/Recruit/RecruitLayer.h"
#include "Scene/Shared/HeroShowcase.h"

Scene* RecruitScene::scene(bool from) {
    auto* scene = make<RecruitScene>();
    scene->setRecruitLayer(scene->add(make<RecruitLayer>()));
    scene->getRecruitLayer()->setFrom(from);
    return scene;
}

void RecruitScene::guide3_4Touched() {
    m_recruitLayer->guide3_4Touched();
}

void RecruitScene::guide3_6Adjust() {
    m_recruitLayer->guide3_6Adjust();
}

void RecruitScene::guide3_7Touched() {
    m_recruitLayer->guide3_7Touched();
}

void RecruitScene::guide3_9Touched() {
    m_recruitLayer->getRecruitDetailLayer()->guide3_9Touched();
}

void RecruitScene::guideHeroTouched() {
    m_recruitLayer->getRecruitSuccessLayer()->touchHero();
}
