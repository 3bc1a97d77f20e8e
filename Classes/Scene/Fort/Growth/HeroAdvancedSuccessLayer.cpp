/*
 * Shows an advanced hero's card between two animated effects over a darkened screen. The layer is
 * reused: show fills and reveals it, and the next tap hides it without destroying it.
 */
#include "Scene/Fort/Growth/HeroAdvancedSuccessLayer.h"

#include "Manager/Assets.h"
#include "Manager/AudioManager.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr const char* kEffectFile = "effect/ui_effect/zhaomuUItishivfx.ExportJson";
constexpr int kTouchPriority = -160;
}  // namespace

HeroAdvancedSuccessLayer::HeroAdvancedSuccessLayer() {
    constexpr int kRaysMovement = 3;
    constexpr int kCaptionMovement = 4;
    // Has to precede addEffect, which builds its armatures from this file; the destructor unloads
    // it again.
    assets::loadArmature(kEffectFile);
    const auto addEffect = [this](int movement, float rise) {
        ui::armature(this, "zhaomuUItishivfx", ui::visibleCenter() + Vec2(0, rise), movement)
            ->setBlend(Blend{BlendFactor::srcAlpha, BlendFactor::oneMinusSrcAlpha});
    };
    // The parts are added from back to front: mask, rays, card, caption.
    ui::sprite(this, "common_mask.png", ui::visibleCenter()).scale(10);
    addEffect(kRaysMovement, 40);
    m_card = ui::place(this, HeroViewItem::create(), ui::visibleCenter() + Vec2(0, 40));
    addEffect(kCaptionMovement, -90);
    setZOrder(999);
}

HeroAdvancedSuccessLayer::~HeroAdvancedSuccessLayer() {
    assets::removeArmature(kEffectFile);
}

void HeroAdvancedSuccessLayer::show(const PlayerHero* hero) {
    m_card->updateInfo(hero, true);
    setVisible(true);
    enableTouch(kTouchPriority);
}

void HeroAdvancedSuccessLayer::onTouchEnded(Touch& touch) {
    TouchLayer::onTouchEnded(touch);
    AudioManager::playUICloseEffect();
    setVisible(false);
    // Touches are taken only while the layer is visible; left enabled, it would go on receiving
    // them when hidden.
    setTouchEnabled(false);
}
