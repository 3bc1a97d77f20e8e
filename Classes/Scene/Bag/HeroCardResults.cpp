/*
 * Presents the outcome of a hero card, as a full-screen card for a new hero or as an alert for
 * none. On success, updateInfo fills the card and starts two looping movements of the same effect,
 * while setShown switches visibility and touch together. The touch that ends the display also
 * decides whether the scene changes to the hero. The alert takes its two texts from the hero's
 * master record.
 */
#include "Scene/Bag/HeroCardResults.h"

#include "Manager/Assets.h"
#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr const char* kEffectFile = "effect/ui_effect/zhaomuUItishivfx.ExportJson";
constexpr const char* kEffect = "zhaomuUItishivfx";
constexpr int kRaysMovement = 3;
constexpr int kSparksMovement = 0;
constexpr int kTouchPriority = -160;
}  // namespace

BagHeroCardSuccessLayer::BagHeroCardSuccessLayer() {
    // The effect's data must be loaded before the two armatures below are created from it. The
    // destructor removes it again.
    assets::loadArmature(kEffectFile);
    const Vec2 middle = ui::visibleCenter();
    ui::sprite(this, "common_mask.png", middle).scale(10);
    m_rays = ui::place(this, Armature::create(kEffect), middle);
    m_card = ui::place(this, HeroViewItem::create(), middle);
    m_sparks = ui::place(this, Armature::create(kEffect), middle + Vec2(0, -90));
    setTouchPriority(kTouchPriority);
    // Starts out of sight and deaf to touches, so that making the layer early does not block what
    // lies under it.
    setShown(false);
}

BagHeroCardSuccessLayer::~BagHeroCardSuccessLayer() {
    assets::removeArmature(kEffectFile);
}

void BagHeroCardSuccessLayer::updateInfo(const PlayerHero* hero) {
    m_card->updateInfo(hero, true);
    m_rays->play(kRaysMovement, true);
    m_sparks->play(kSparksMovement, true);
}

void BagHeroCardSuccessLayer::setShown(bool shown) {
    setVisible(shown);
    // Must follow visibility: onTouchBegan claims every touch it gets, so a hidden layer left
    // enabled would swallow the input of the screen below.
    setTouchEnabled(shown);
}

void BagHeroCardSuccessLayer::onTouchEnded(Touch& touch) {
    // Closes on either path. The card's bounds can still be tested afterwards, as hiding does not
    // move it.
    setShown(false);
    if (m_card->containsWorldPoint(touch.getLocation())) {
        touchHero();
    } else {
        AudioManager::playUICloseEffect();
    }
}

void BagHeroCardSuccessLayer::touchHero() {
    AudioManager::playUIOpenEffect();
    // Passes on the id of the hero on the card, so updateInfo must have run before a touch can
    // lead anywhere useful.
    TransitionScene::switchDirectlyTo(SceneIdentifier::heroes, SceneIdentifier::recruit,
                                      {{"original_hero", m_card->getHeroId()}});
}

BagHeroCardFailureLayer::BagHeroCardFailureLayer() : DialogLayer(2) {
    addAlertPanel({430, 240});
    m_reason = ui::label(panel(), "", 18, {25, 175}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left);
    m_outcome = ui::label(panel(), "", 18, {25, 135}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left);
    ui::button(menu(), "btn_commit.png", ui::midline(panel(), 50), {this, &BagHeroCardFailureLayer::commitTouched});
}

void BagHeroCardFailureLayer::updateInfo(int monsterId) {
    const MonsterInfo* hero = masterData()->getMonsterInfo(monsterId);
    // An unknown id clears the text, so the alert cannot go on naming the hero of an earlier card.
    m_reason->setText(hero ? tr("STRING_BAG_TIPS_11", hero->getStar(), hero->getName()) : "");
    m_outcome->setText(hero ? tr("STRING_BAG_TIPS_11_1", hero->getStar(), hero->getName()) : "");
}
