/*
 * The card is one sprite whose own texture is first the border and then, once it has arrived, the
 * whole body; level, marks and battle flag are children on top. Records pass through showFigure
 * and the marks, empty and locked slots through showBlank, while updateInfo without arguments
 * merely hides the card. showFigure makes card and level visible again, so a hidden or blank card
 * can be refilled.
 */
#include "Widget/Icon/HeroViewItem.h"

#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr const char* kBorder = "hero_border_1.png";
constexpr Color3 kLevelColor{128, 205, 213};
}  // namespace

HeroViewItem* HeroViewItem::create() {
    return make<HeroViewItem>();
}

HeroViewItem::HeroViewItem()
    : Sprite(kBorder), m_marks(this, {.star = getContentCenter() + Vec2(-50, 70),
                                      .occupation = getContentCenter() + Vec2(-48, -70),
                                      .advance = {140, 90},
                                      .advanceFont = "font/hero_advance_2.fnt"}) {
    const Vec2 center = getContentCenter();
    m_levelCaption = ui::bitmapLabel(this, "Lv ", center + Vec2(26, 78)).scale(0.7f);
    m_level = ui::bitmapLabel(this, "", center + Vec2(48, 78)).scale(0.7f).color(kLevelColor);
    m_battleFlag = ui::sprite(this, "hero_flag_battle.png", center + Vec2(22, -70));
    // Comes last, because showBlank reaches the captions and the flag made above.
    setEmpty();
}

void HeroViewItem::updateInfo(const PlayerHero* hero, bool markInBattle) {
    if (!hero) return updateInfo();
    m_heroId = hero->getId();
    showFigure(hero->getModelId(), hero->getLevel());
    m_marks.show(*hero);
    // The castellan counts as fighting even when isBattle is false.
    m_battleFlag->setVisible(markInBattle && (hero->getIsCastellan() || hero->isBattle()));
}

void HeroViewItem::updateInfo(const MonsterInfo* monster) {
    if (!monster) return updateInfo();
    m_heroId = 0;
    showFigure(monster->getModelId(), monster->getLevel());
    m_marks.show(*monster);
    m_battleFlag->setVisible(false);
}

void HeroViewItem::updateInfo(int monsterId) {
    // An id without a record arrives there as null and so hides the card.
    updateInfo(masterData()->getMonsterInfo(monsterId));
}

void HeroViewItem::updateInfo() {
    setVisible(false);
    m_heroId = 0;
}

void HeroViewItem::setEmpty() {
    showBlank(kBorder);
}

void HeroViewItem::setLock(bool locked) {
    m_locked = locked;
    if (!locked) return updateInfo();
    setVisible(true);
    showBlank("hero_border_3.png");
}

void HeroViewItem::showFigure(int modelId, int level) {
    setVisible(true);
    const std::string body = pictures::body(modelId);
    // Until the body arrives, the bare border and not the body of what the card showed before.
    if (!m_request.wants(body)) setPicture(kBorder);
    m_request.ask(body, this, [this](Texture* texture) {
        // The body takes the border's place as the sprite's texture. Null, for a file that is no
        // picture, leaves what is shown.
        if (texture) setTexture(texture);
    });
    m_levelCaption->setVisible(true);
    m_level->setVisible(true);
    m_level->setText(std::to_string(level));
}

void HeroViewItem::showBlank(const std::string& border) {
    // Neither a body asked for before nor the advance of a hero shown before covers the empty or locked slot.
    m_request.cancel();
    setPicture(border);
    m_marks.hide();
    for (Node* mark : {m_levelCaption, static_cast<Node*>(m_level), m_battleFlag}) mark->setVisible(false);
}
