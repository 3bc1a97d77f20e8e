/*
 * Draws one team as a line of hero cards led by the castellan, and switches between the looks of a
 * swap. Both buttons share one place, and setLook shows at most one of them: pick on a pickable
 * row, arrow on a target.
 */
#include "Scene/TeamCampaign/TeamCell.h"

#include "Manager/Stores.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"

namespace {
/// How far the cards move aside for the buttons.
constexpr float kCardShift = -60;
constexpr int kBright = 255;
constexpr int kDimmed = 100;
}  // namespace

TeamCell::TeamCell(int number, MenuCallback onPicked, MenuCallback onTargeted) : Sprite("team_compaign_team_bg.png") {
    const float middle = getHeight() / 2;
    ui::sprite(this, fmt::format("team_compaign_team_{}.png", number), {40, middle});
    // The cards hang on a node of their own, so that setLook can shift them together.
    m_row = ui::node(this);
    for (int i = 0; i < std::ssize(m_cards); ++i)
        m_cards[i] = m_row->add(LittleHeroViewItem::create(), {125 + 112 * i, middle - 3});

    Menu* menu = ui::menu(this);
    const Vec2 place(getWidth() - 35, middle);
    m_pickButton = ui::button(menu, "team_compaign_btn_changing.png", place, std::move(onPicked)).hidden();
    m_arrowButton = ui::button(menu, "team_compaign_btn_arrow.png", place, std::move(onTargeted)).hidden();
}

void TeamCell::updateInfo(int castellanId, const std::vector<int>& team) {
    std::vector<int> ids = team;
    ids.insert(ids.begin(), castellanId);
    // Cuts or pads to the number of cards: castellan 7 with team {3, 5} gives 7, 3, 5 and then
    // zeros, so every card is updated.
    ids.resize(m_cards.size());
    for (std::size_t i = 0; i < ids.size(); ++i) m_cards[i]->updateInfo(playerData()->getPlayerHeroById(ids[i]));
}

void TeamCell::setLook(Look look) {
    m_row->setPositionX(look == Look::closed ? 0 : kCardShift);
    for (LittleHeroViewItem* card : m_cards) card->setOpacity(look == Look::target ? kDimmed : kBright);
    m_pickButton->setVisible(look == Look::pickable);
    m_arrowButton->setVisible(look == Look::target);
}
