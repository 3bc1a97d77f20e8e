/*
 * Lets a new player choose one of two figures by touching a half of the screen. The random choice
 * on entry and a touch both go through pick, which keeps the gender, the model and the look of the
 * two figures in step. The next button hands gender and model to the scene, which brings up the
 * name panel.
 */
#include "Scene/Start/NewPlayer/SelectGenderLayer.h"

#include "Manager/AudioManager.h"
#include "Scene/Start/SelectScene.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

void SelectGenderLayer::Figure::showPicked(bool picked) const {
    picture->setIsGray(!picked);
    effect->setVisible(picked);
}

SelectGenderLayer::SelectGenderLayer(SelectScene* scene) : m_scene(scene) {
    const Vec2 center = ui::visibleCenter();
    ui::sprite(this, "image/ui/select_bg_1.jpg", center);
    ui::sprite(this, "select_label_1.png", center + Vec2(0, 290));
    m_hunter = addFigure("hero_castellan_hunter.png", -172, {241, 325}, 0);
    m_mage = addFigure("hero_castellan_magic.png", 172, {214, 401}, 1);
    m_menu = ui::menu(this);
    m_next =
        ui::grayButton(m_menu, "select_btn_next.png", center - Vec2(0, 265), {this, &SelectGenderLayer::nextTouched})
            .enabled(false);
    enableTouch(0);
}

SelectGenderLayer::Figure SelectGenderLayer::addFigure(const std::string& picture, float dx, Vec2 effectPosition,
                                                       int effectMovement) {
    // The sideways offset grows with the picture: 172 becomes 258 at a scale of 1.5, while the
    // height of 24 stays fixed.
    const float scale = ui::scaleFactor();
    GraySprite* sprite = ui::graySprite(this, picture, ui::visibleCenter() + Vec2(dx * scale, 24)).scale(scale);
    const Figure figure{sprite, ui::armature(sprite, "xuanren", effectPosition, effectMovement)};
    figure.showPicked(false);
    return figure;
}

void SelectGenderLayer::setEnable(bool enabled) {
    setVisible(enabled);
    // Touches and the menu are switched along with the visibility, so a hidden panel takes neither
    // a pick nor a tap on next.
    setTouchEnabled(enabled);
    m_menu->setEnabled(enabled);
}

void SelectGenderLayer::onEnter() {
    Layer::onEnter();
    reachCreationStep(CreationStep::figuresShown);
    Util::srand();
    // An even number gives the hunter, an odd one the mage. Since pick also enables the next
    // button, the player can go on without touching a figure.
    pick(Random::next() % 2 == 0 ? Castellan::hunter : Castellan::mage);
}

Castellan SelectGenderLayer::sideOf(Vec2 world) const {
    return figureAt(toNodeSpace(world), ui::visibleCenter());
}

bool SelectGenderLayer::onTouchBegan(Touch& touch) {
    m_touchSide = sideOf(touch.getLocation());
    return true;
}

void SelectGenderLayer::onTouchEnded(Touch& touch) {
    const Castellan side = sideOf(touch.getLocation());
    // The touch has to end on the half where it began; a drag from one figure across to the other
    // changes nothing.
    if (side == m_touchSide) pick(side);
}

void SelectGenderLayer::pick(Castellan gender) {
    m_gender = gender;
    m_modelId = castellanModelOf(gender);
    m_hunter.showPicked(gender == Castellan::hunter);
    m_mage.showPicked(gender == Castellan::mage);
    m_next->setEnabled(true);
    AudioManager::playUIOpenEffect();
}

void SelectGenderLayer::nextTouched() {
    AudioManager::playUIOpenEffect();
    if (m_gender == Castellan::none || m_modelId == 0) return;
    m_scene->activateSelectNameLayer(m_gender, m_modelId);
    reachCreationStep(CreationStep::figureChosen);
}
