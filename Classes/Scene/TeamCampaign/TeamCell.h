#pragma once

#include "Scene/TeamCampaign/TeamRules.h"

class LittleHeroViewItem;

/// The row of one team, with the buttons by which it changes places with another.
class TeamCell : public Sprite {
public:
    enum class Look {
        closed,
        /// It can be picked for a swap.
        pickable,
        picked,
        /// It can be swapped with the picked row.
        target,
    };

    /// Teams count from 1.
    TeamCell(int number, MenuCallback onPicked, MenuCallback onTargeted);

    void updateInfo(int castellanId, const std::vector<int>& team);
    void setLook(Look look);
    /// The row can be picked: its cards move left and the pick button shows.
    void showChange() { setLook(Look::pickable); }

private:
    Node* m_row;
    std::array<LittleHeroViewItem*, teamRules::kTeamSize + 1> m_cards;
    Node* m_pickButton;
    Node* m_arrowButton;
};
