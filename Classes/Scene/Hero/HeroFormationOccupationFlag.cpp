/*
 * Draws one formation flag: a plate that depends on the state, with an occupation icon on it. Each
 * change of plate goes through `showPlate`, which also centers the icon anew on the new picture.
 */
#include "Scene/Hero/HeroFormationOccupationFlag.h"

#include "Widget/HeroParts.h"
#include "Widget/Kit/Build.h"

HeroFormationOccupationFlag::HeroFormationOccupationFlag() : m_icon(ui::place(this, Sprite::create()).scale(0.65f)) {
    // Needs `m_icon`, which the initializer has already created.
    setLock(false);
}

void HeroFormationOccupationFlag::setLock(bool locked) {
    showPlate(locked ? "occupation_flag_bg_3.png" : "occupation_flag_bg_1.png");
    m_icon->setVisible(!locked);
}

void HeroFormationOccupationFlag::setCastellan() {
    showPlate("occupation_flag_bg_2.png");
}

void HeroFormationOccupationFlag::updateOccupation(int occupation) {
    m_icon->setVisible(true);
    ui::showOccupationFlag(m_icon, occupation);
}

void HeroFormationOccupationFlag::updateOccupation() {
    m_icon->setVisible(false);
}

void HeroFormationOccupationFlag::showPlate(const char* picture) {
    setPicture(picture);
    m_icon->setPosition(getContentCenter() + Vec2(-1, 3));
}
