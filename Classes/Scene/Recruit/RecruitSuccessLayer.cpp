/*
 * Shows the hired hero's card between rays and a caption over a darkened screen. The layer starts
 * hidden; updateInfo fills the card and starts the effects but does not show it, so setShown has
 * to be called as well.
 */
#include "Scene/Recruit/RecruitSuccessLayer.h"

#include "Manager/AudioManager.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr const char* kArmature = "zhaomuUItishivfx";
constexpr int kCaptionMovement = 0;
// Rays and caption are two instances of one armature, each playing its own movement.
constexpr int kRaysMovement = 3;

}  // namespace

RecruitSuccessLayer::RecruitSuccessLayer() {
    setZOrder(999);
    setTouchPriority(-333);
    setShown(false);

    const Vec2 center = ui::visibleCenter();
    ui::sprite(this, "common_mask.png", center).scale(10);
    m_rays = ui::place(this, Armature::create(kArmature), center + Vec2(0, 40));
    m_card = ui::place(this, HeroViewItem::create(), center + Vec2(0, 40));
    m_caption = ui::place(this, Armature::create(kArmature), center - Vec2(0, 90));
}

void RecruitSuccessLayer::updateInfo(const PlayerHero* hero) {
    m_card->updateInfo(hero, true);
    m_rays->play(kRaysMovement);
    m_caption->play(kCaptionMovement);
}

void RecruitSuccessLayer::setShown(bool shown) {
    setVisible(shown);
    // Touches go with visibility, otherwise the hidden layer would still swallow every tap.
    setTouchEnabled(shown);
}

void RecruitSuccessLayer::onTouchEnded(Touch& touch) {
    setShown(false);
    if (m_card->containsWorldPoint(touch.getLocation())) return touchHero();
    AudioManager::playUICloseEffect();
}

// The hero screen opens on the id held by the card, so updateInfo must have run before.
void RecruitSuccessLayer::touchHero() {
    AudioManager::playUIOpenEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::heroes, SceneIdentifier::recruit,
                                      {{"original_hero", m_card->getHeroId()}});
}
