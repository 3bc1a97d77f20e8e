#pragma once

#include "Widget/Icon/LittleHeroViewItem.h"

/// A small hero card over a bar of the health that the hero has left. A dead hero is dimmed and labelled.
class ExpeditionHeroCard : public LittleHeroViewItem {
public:
    /// `captionPosition` is that of the mark at the left of the bar.
    ExpeditionHeroCard(const PlayerHero* hero, int blood, Vec2 captionPosition = {18, -10});

    /// Dims and ticks the card of a hero who stands in the team.
    void setPlaced(bool placed);
    bool isAvailable() const { return !m_dead && !m_tick->isVisible(); }

private:
    void markFallen();

    bool m_dead;
    Node* m_tick;
};
