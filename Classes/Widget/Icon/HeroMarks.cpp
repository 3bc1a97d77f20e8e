/*
 * Builds the star, occupation and advance nodes on a card once, then switches their pictures,
 * texts and visibility for each record. Heroes and monsters are both reduced to four plain values
 * and meet in the private show, which sets every mark anew, so nothing of the previous record
 * remains.
 */
#include "Widget/Icon/HeroMarks.h"

#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Util/Util.h"
#include "Widget/Kit/Build.h"

// The initialisers run in the order of the members' declaration. The star must come before its
// number and the plate before its flag, as each is the parent of the other.
HeroMarks::HeroMarks(Node* card, const Layout& layout)
    : star(ui::place(card, GraySprite::create(), layout.star)),
      starNumber(ui::bitmapLabel(star, "", {}, "font/hero_star_font.fnt").hidden()),
      occupationPlate(ui::sprite(card, "occupation_flag_bg_1.png", layout.occupation).scale(0.85f)),
      occupationFlag(ui::place(occupationPlate, GraySprite::create(), occupationPlate->getContentCenter() + Vec2(-1, 2))
                         .scale(0.8f)),
      advance(ui::bitmapLabel(card, "", layout.advance, layout.advanceFont).hidden()) {}

void HeroMarks::show(const PlayerHero& hero) const {
    show(hero.getStar(), hero.getIsCastellan(), hero.getOccupationId(), hero.getAdvance());
}

// A monster has no castellan's star number nor advance; showing it takes those of a hero shown before away.
void HeroMarks::show(const MonsterInfo& monster) const {
    show(monster.getStar(), false, monster.getOccupationId(), 0);
}

void HeroMarks::show(int stars, bool castellan, int occupation, int advanceLevel) const {
    star->setVisible(true);
    // Five stars give "icon_star_lv_5.png" at full size; a castellan gets one common star at 0.7
    // with the number 5 written on it.
    star->setPicture(castellan ? "icon_castellan_star.png" : fmt::format("icon_star_lv_{}.png", stars));
    star->setScale(castellan ? 0.7f : 1);
    starNumber->setVisible(castellan);
    starNumber->setPosition(star->getContentCenter());
    starNumber->setText(std::to_string(stars));

    const std::string flag = Util::getOccupationFlagStr(occupation);
    occupationPlate->setVisible(true);
    occupationFlag->setVisible(!flag.empty());
    if (!flag.empty()) occupationFlag->setPicture(flag);

    advance->setVisible(advanceLevel >= 1);
    advance->setText(fmt::format("+{}", advanceLevel));
}

// The star number and the occupation flag are children of the nodes hidden here and disappear with
// them.
void HeroMarks::hide() const {
    star->setVisible(false);
    occupationPlate->setVisible(false);
    advance->setVisible(false);
}
