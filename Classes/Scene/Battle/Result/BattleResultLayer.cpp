/*
 * Supplies the pieces from which battle results are assembled. The constructor lays the shade and
 * the menu, subclasses add banners, hints and buttons, and `show` attaches the layer to the
 * running scene. Late pieces all enter through `popIn`, and both hint buttons end in `openHeroes`,
 * which differs only by the panel asked for.
 */
#include "Scene/Battle/Result/BattleResultLayer.h"

#include "AI/Effect/Art.h"
#include "Manager/AudioManager.h"
#include "Scene/Transition/TransitionScene.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr float kButtonDelay = 0.5f;

// The hero screen's panels.
constexpr int kAttributesPanel = 1;
constexpr int kSkillsPanel = 3;

// Gives null for an empty function, since an action that invoked one would throw.
Action* callIfAny(std::function<void()> callback) {
    return callback ? call(std::move(callback)) : nullptr;
}
}  // namespace

BattleResultLayer::BattleResultLayer(SceneIdentifier battle, Color4 shade, int order) : m_battle(battle) {
    setZOrder(order);
    // Depth and touch priority come from one number and so stay in step: order 500 gives priority
    // -500, and 600 gives -600.
    enableTouch(-order);
    // At -2 the shade stays beneath the glow, which `addGlow` puts at -1.
    addChild(LayerColor::create(shade), -2);
    m_menu = ui::menu(this, controlPriority()).z(10);
}

void BattleResultLayer::show() {
    if (Scene* scene = Director::shared().getRunningScene()) scene->addChild(this, getZOrder(), getZOrder());
}

Vec2 BattleResultLayer::at(float dx, float dy) {
    return ui::visibleCenter() + Vec2(dx, dy);
}

Vec2 BattleResultLayer::wideAt(float dx, float dy) {
    // Only x is scaled: with a factor of 0.8, `wideAt(400, 50)` lies 320 to the right and still 50
    // up.
    return at(dx * ui::scaleFactor(), dy);
}

// With `scale` 1 the node swells to 1.2 in 0.15 seconds and settles at 1 in another 0.05, so
// `onShown` runs 0.2 seconds after the delay has passed.
void BattleResultLayer::popIn(Node* node, Entrance entrance, float seconds, float scale,
                              std::function<void()> onShown) {
    node->setVisible(false);
    node->setScale(entrance == Entrance::fromNothing ? 0 : scale);
    node->runAction(sequence(delay(seconds), showSelf(), scaleTo(0.15f, 1.2f * scale), scaleTo(0.05f, scale),
                             callIfAny(std::move(onShown))));
}

// The callback is invoked untested, so it must not be empty.
MenuCallback BattleResultLayer::withOpenSound(std::function<void()> callback) {
    return [callback = std::move(callback)] {
        AudioManager::playUIOpenEffect();
        callback();
    };
}

MenuItem* BattleResultLayer::addLateButton(const std::string& picture, Vec2 position, Entrance entrance,
                                           std::function<void()> onTouched, std::function<void()> onShown) {
    MenuItem* button = ui::button(m_menu, picture, position, withOpenSound(std::move(onTouched)));
    popIn(button, entrance, kButtonDelay, 1, std::move(onShown));
    return button;
}

void BattleResultLayer::celebrate(Node* banner, std::function<void()> onLanded) {
    addGlow(kBannerHeight);
    jumpIn(banner, kBannerHeight, std::move(onLanded));
}

void BattleResultLayer::addGlow(float height) {
    add(Art("shengliglow", kBlendAdditive).play(), at(0, height), -1);
}

// The banner starts 60 below its resting height and grows while it jumps. For a height of 160 it
// leaves from 100, and `onLanded` runs after 0.3 seconds.
void BattleResultLayer::jumpIn(Node* banner, float height, std::function<void()> onLanded) {
    banner->setPosition(at(0, height - 60));
    banner->setScale(0);
    banner->runAction(
        sequence(together(scaleTo(0.3f, 1), jumpTo(0.3f, at(0, height), 120)), callIfAny(std::move(onLanded))));
}

// Overshoots and rebounds before it rests: a height of 200 passes through 180 and 210. The three
// moves take 0.45 seconds together, the same as `kHintDelay`, so hints added along with the banner
// appear as it settles.
void BattleResultLayer::addDefeatBanner(const std::string& picture, Vec2 from, float height) {
    ui::sprite(this, picture, from)
        ->runAction(
            sequence(moveTo(0.2f, at(0, height - 20)), moveTo(0.15f, at(0, height + 10)), moveTo(0.1f, at(0, height))));
}

void BattleResultLayer::addDefeatHints(Entrance entrance) {
    popIn(ui::sprite(this, "battle_result_tips_1.png", wideAt(-210, -74)), entrance, kHintDelay);
    popIn(ui::sprite(this, "battle_result_tips_2.png", wideAt(160, -74)), entrance, kHintDelay);
}

void BattleResultLayer::addHintButtons(Entrance entrance) {
    addLateButton("battle_btn_enhance.png", wideAt(-210, -186), entrance, [this] { enhanceTouched(); });
    addLateButton("battle_btn_level_up.png", wideAt(167, -186), entrance, [this] { levelUpTouched(); });
}

void BattleResultLayer::enhanceTouched() {
    openHeroes(kAttributesPanel);
}

void BattleResultLayer::levelUpTouched() {
    openHeroes(kSkillsPanel);
}

void BattleResultLayer::openHeroes(int panel) {
    TransitionScene::switchTo(SceneIdentifier::heroes, m_battle, {{"original_panel", panel}});
    // The hook runs after the switch has been requested, not before.
    onHeroesOpened();
}
