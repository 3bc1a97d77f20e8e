/*
 * Wraps a hero card for the list and remembers whose it is.
 */
#include "Scene/Hero/HeroViewItemCell.h"

#include "Model/Hero/PlayerHero.h"
#include "Widget/Icon/HeroViewItem.h"

namespace {

constexpr float cardScale(bool selected) {
    return selected ? 1.2f : 1.0f;
}

}  // namespace

HeroViewItemCell::HeroViewItemCell() : m_card(add(HeroViewItem::create())) {}

void HeroViewItemCell::updateInfo(const PlayerHero* hero) {
    if (!hero) return;
    m_heroId = hero->getId();
    m_card->updateInfo(hero, true);
}

void HeroViewItemCell::setSelect(bool selected) {
    m_card->setScale(cardScale(selected));
}

void HeroViewItemCell::select(bool selected) {
    const float scale = cardScale(selected);
    // Ends an unfinished scaling, so that two do not compete. The duration equals the remaining
    // difference: 0.2 from 1.0 to 1.2, but 0.1 when turned back at 1.1.
    m_card->stopAllActions();
    m_card->runAction(scaleTo(std::abs(scale - m_card->getScale()), scale));
}
