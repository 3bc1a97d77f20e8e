/*
 * Puts the town layer and the hint banner on the stage and lays the hall of heroes over them on
 * request, at most one at a time.
 */
#include "Scene/Hub/MajorScene.h"

#include "Scene/Hub/MainTipsLayer.h"
#include "Scene/Manor/Heroes/ManorHeroLayer.h"
#include "Scene/Task/MainSignLayer.h"

MajorScene* MajorScene::scene() {
    return make<MajorScene>();
}

MajorScene::MajorScene() {
    setMajorLayer(add(make<MajorLayer>(this)));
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
    auto* screen = make<ManorHeroLayer>();
    screen->setMajorScene(this);
    m_manorHeroLayer = screen;
    addChild(m_manorHeroLayer, kManorHeroZ);
}

void MajorScene::deactivateManorHeroLayer() {
    // The pointer is cleared before the removal, so showsManorHeroLayer already answers no while
    // the screen goes, and a second call does nothing.
    if (m_manorHeroLayer) std::exchange(m_manorHeroLayer, nullptr)->removeFromParent();
}
