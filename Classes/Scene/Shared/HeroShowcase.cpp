/*
 * Common show for a newly gained or advanced hero, with the differences given by a style. The
 * constructor loads the effect and builds everything hidden, updateInfo fills the card and shows
 * it, and the next tap hides it again. Depending on the style, a tap on the card also leads to the
 * hero screen.
 */
#include "Scene/Shared/HeroShowcase.h"

#include "Manager/AudioManager.h"
#include "Manager/Resources/Assets.h"
#include "Scene/Transition/TransitionScene.h"
#include "Web/Network/ReplyWatch.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr const char* kEffectFile = "effect/ui_effect/zhaomuUItishivfx.ExportJson";
constexpr int kRaysMovement = 3;
constexpr int kAboveDialogsZ = 999;
}  // namespace

HeroShowcase::HeroShowcase(const Style& style) : m_style(style) {
    // Also where the screen has loaded it: the screen before may have removed it since.
    assets::loadArmature(kEffectFile);
    ui::sprite(this, "common_mask.png", ui::visibleCenter()).scale(10);
    // The rays come before the card, which takes its position from them.
    m_rays = addEffect(style.rise);
    m_card = ui::place(this, HeroViewItem::create(), m_rays->getPosition());
    m_caption = addEffect(-90);
    setZOrder(kAboveDialogsZ);
    setTouchPriority(style.touchPriority);
    setShown(false);
}

// Pairs with the load in the constructor, so the effect does not stay loaded after the show is
// gone.
HeroShowcase::~HeroShowcase() {
    assets::removeArmature(kEffectFile);
}

Armature* HeroShowcase::addEffect(float rise) {
    Armature* effect = ui::place(this, Armature::create("zhaomuUItishivfx"), ui::visibleCenter() + Vec2(0, rise));
    // Without a blend in the style the armature keeps its own.
    if (m_style.blend) effect->setBlend(*m_style.blend);
    return effect;
}

void HeroShowcase::updateInfo(const PlayerHero* hero) {
    ReplyWatch::successOf(*this);
    m_card->updateInfo(hero, true);
    m_rays->play(kRaysMovement);
    m_caption->play(static_cast<int>(m_style.caption));
    // Shown last, once the card has its hero and both effects are playing.
    setShown(true);
}

void HeroShowcase::setShown(bool shown) {
    setVisible(shown);
    setTouchEnabled(shown);
}

void HeroShowcase::onTouchEnded(Touch& touch) {
    // Hidden before the tap is judged, so the show ends whichever way it goes. Where the card does
    // not lead on, a tap on it closes like any other.
    setShown(false);
    if (m_style.cardLeadsToHero && m_card->containsWorldPoint(touch.getLocation())) return touchHero();
    AudioManager::playUICloseEffect();
}

void HeroShowcase::touchHero() {
    AudioManager::playUIOpenEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::heroes, SceneIdentifier::recruit,
                                      {{"original_hero", m_card->getHeroId()}});
}
