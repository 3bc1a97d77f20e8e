#include "Widget/Overlay/Overlay.h"

Overlay::Overlay(int zOrder) : m_overlayOrder(zOrder) {
    enableTouch(-zOrder);
}

void Overlay::show() {
    if (Scene* scene = Director::shared().getRunningScene()) scene->addChild(this, m_overlayOrder, m_overlayOrder);
}

void Overlay::popIn() {
    setScale(0);
    show();
    runAction(scaleTo(0.15f, 1));
}

bool Overlay::onTouchBegan(Touch&) {
    return true;
}

void Overlay::removeFromScene(int zOrder) {
    if (Scene* scene = Director::shared().getRunningScene()) scene->removeChildByTag(zOrder);
}
