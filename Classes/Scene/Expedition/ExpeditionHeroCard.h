#pragma once

#include "Widget/Icon/LittleHeroViewItem.h"

/// A small hero card over a bar of the health that the hero has left. A dead hero is dimmed and labelled, but in a
/// place of the team.
class ExpeditionHeroCard : public LittleHeroViewItem {
public:
    /// Where the marks of the card stand, on the card.
    struct Marks {
        /// That of the picture at the left of the bar.
        Vec2 caption = {18, -10};
        /// The middle of the text that says the hero is dead. Without it, the card is one of the team screen, whose
        /// text stands at (40, 70) on the portrait, whose dimming takes every part of the card, frame included, and
        /// whose level and occupation flag stand in the middles of their badges; otherwise only the portrait and its
        /// marks fade.
        std::optional<Vec2> fallen = {};
        /// A card in a place of the team shows its hero bright and unlabelled, whatever health is left.
        bool inTeam = false;
    };

    ExpeditionHeroCard(const PlayerHero* hero, int blood);
    ExpeditionHeroCard(const PlayerHero* hero, int blood, const Marks& marks);

    /// Dims and ticks the card of a hero who stands in the team; the tick of one picked on this screen stands at the
    /// card's right, that of one from the stored team on the portrait.
    void setPlaced(bool placed, bool picked);
    bool isAvailable() const { return !m_dead && !m_tick->isVisible(); }

private:
    void markFallen(Vec2 middle);
    void dim(int opacity);

    bool m_dead;
    bool m_wholeCardDims;
    Node* m_tick;
};
