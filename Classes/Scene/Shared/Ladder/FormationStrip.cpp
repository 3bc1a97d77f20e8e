/*
 * Draws the heroes of the current battle formation as a row of cards and writes the sum of their
 * battle power above. The constructor builds only the frame and captions, so the strip has no
 * cards and an empty power until `updatePlayerInfo` is called, and it must be called again after
 * the formation changes.
 */
#include "Scene/Shared/Ladder/FormationStrip.h"

#include "Manager/Stores.h"
#include "Model/Hero/PlayerHero.h"
#include "Util/Saturated.h"
#include "Widget/Icon/HeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kPlaces = 6;
}  // namespace

FormationStrip::FormationStrip(bool withPanel) : Sprite("compaign_formation_bg_1.png") {
    setAnchorPoint(Anchor::bottom);
    m_cards =
        withPanel ? ui::sprite(this, "compaign_formation_bg_2.png", ui::midline(this, 92)).get() : ui::node(this).get();
    // The plain node takes the strip's size because the cards are placed around its content
    // centre.
    if (!withPanel) m_cards->setContentSize(getContentSize());
    ui::sprite(this, "compaign_label_cur_formation.png", ui::belowTop(this, 19, -300));
    ui::sprite(this, "compaign_label_my_battle_power.png", ui::belowTop(this, 19, 300)).anchor(Anchor::right);
    m_battlePower = ui::bitmapLabel(this, "", ui::belowTop(this, 19, 308)).anchor(Anchor::left).color(GAME_FLAG_GREEN);
}

void FormationStrip::updatePlayerInfo() {
    // The old cards go first, or each update would lay new ones over them.
    m_cards->removeAllChildren();
    int place = 0;
    int power = 0;
    for (PlayerHero* hero : playerData()->getPlayerHeroBattleArray()) {
        // The row is laid out for six places whatever the formation's size, so a card's position
        // depends only on its index.
        const Vec2 position = m_cards->getContentCenter() + Vec2(ui::centeredOffset(place++, kPlaces, 130), 0);
        ui::place(m_cards, HeroViewItem::create(), position).scale(0.8f)->updateInfo(hero, false);
        power = saturated::sum(power, hero->getBattleCount());
    }
    m_battlePower->setText(std::to_string(power));
}
