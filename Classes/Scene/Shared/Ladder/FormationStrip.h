#pragma once

#include "Prelude.h"

/// The player's fight formation and its battle power, along the bottom of a ladder's screen. It is anchored at the
/// middle of its lower edge.
class FormationStrip : public Sprite {
public:
    /// The cards stand in the middle of an inner panel, or, without one, in the middle of the strip.
    explicit FormationStrip(bool withPanel);

    void updatePlayerInfo();

private:
    Node* m_cards;
    Label* m_battlePower;
};
