/*
 * Builds the scene around one MountsLayer and keeps a pointer for passing on guideRide.
 */
#include "Scene/Mount/MountsScene.h"

#include "Scene/Mount/MountsLayer.h"

Scene* MountsScene::scene() {
    auto* scene = make<MountsScene>();
    scene->setMountsLayer(scene->add(make<MountsLayer>()));
    return scene;
}

void MountsScene::guideRide() {
    m_mountsLayer->guideRide();
}
