#include "Widget/Icon/LittleHeroViewItem.h"

#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kOpaque = 255;
constexpr int kSelectedOpacity = 100;
}  // namespace

LittleHeroViewItem* LittleHeroViewItem::create() {
    return make<LittleHeroViewItem>();
}

LittleHeroViewItem::LittleHeroViewItem()
    : Sprite("hero_border_2.png"), m_portrait(addCentered(GraySprite::create())),
      m_levelPlate(ui::sprite(this, "hero_lv_bg.png", {78, 26})),
      m_level(ui::bitmapLabel(m_levelPlate, "", m_levelPlate->getContentCenter() + Vec2(2, -2))),
      m_marks(
          this,
          {.star = {16, 98}, .occupation = {18, 18}, .advance = {80, 90}, .advanceFont = "font/hero_advance_1.fnt"}),
      m_selection(ui::sprite(this, "common_icon_select.png").z(100).hidden()) {}

void LittleHeroViewItem::updateInfo(const PlayerHero* hero, int opacity) {
    if (!hero) return clear();
    m_heroId = hero->getId();
    m_monsterId = hero->getMonsterId();
    m_levelPlate->setVisible(true);
    m_level->setText(std::to_string(hero->getLevel()));
    m_marks.show(*hero);
    showPortrait(hero->getModelId(), false, opacity);
}

void LittleHeroViewItem::updateInfo(int monsterId, bool gray) {
    const MonsterInfo* monster = masterData()->getMonsterInfo(monsterId);
    if (!monster) return;
    m_monsterId = monsterId;
    // Portrait and marks are shown, as for a hero: after `clear` the card would hold a monster and show nothing.
    m_levelPlate->setVisible(false);
    m_marks.show(*monster);
    showPortrait(monster->getModelId(), gray, kOpaque);
}

void LittleHeroViewItem::showPortrait(int modelId, bool gray, int opacity) {
    // Set now and not on arrival, so that a late picture cannot undo a selection; and for every fill, so that neither
    // the grey of a monster nor the fading of a hero shown before stays on the card.
    for (GraySprite* part : {m_portrait, m_marks.star, m_marks.occupationFlag}) {
        part->setIsGray(gray);
        part->setOpacity(opacity);
    }
    const std::string portrait = pictures::portrait(modelId);
    m_portrait->setVisible(true);
    if (!m_request.wants(portrait)) m_portrait->setTexture(nullptr);
    m_request.ask(portrait, this, [this](Texture* texture) {
        if (texture) m_portrait->setTexture(texture);
    });
}

void LittleHeroViewItem::clear() {
    for (Node* part : {m_portrait, m_marks.star, m_marks.occupationFlag}) part->setVisible(false);
    for (Label* label : {m_level, m_marks.starNumber, m_marks.advance}) label->setText("");
}

void LittleHeroViewItem::select(bool selected) {
    setOpacity(selected ? kSelectedOpacity : kOpaque);
    m_selection->setVisible(selected);
}

void LittleHeroViewItem::centreBadgeMarks() {
    m_level->setPosition(m_levelPlate->getContentCenter());
    m_marks.occupationFlag->setPosition(m_marks.occupationPlate->getContentCenter());
}

void LittleHeroViewItem::setOpacity(int opacity) {
    for (Node* part : {m_portrait, m_marks.star, m_marks.occupationFlag}) part->setOpacity(opacity);
    m_marks.advance->setOpacity(opacity);
}
