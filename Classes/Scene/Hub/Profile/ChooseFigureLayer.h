#pragma once

#include "Widget/Overlay/Overlay.h"

class MainUserInfoLayer;

/// Offers the heads of the player's heroes as avatars.
class ChooseFigureLayer : public Overlay {
public:
    using Choice = std::function<void(int figure)>;

    static void CommitOn(Choice onChosen);
    /// For the profile panel, which takes the chosen avatar.
    static void CommitOn(MainUserInfoLayer* profile);
    explicit ChooseFigureLayer(Choice onChosen);

    /// The profile panel that a choice goes to, for as long as it lives.
    void setUserInfoLayer(MainUserInfoLayer* profile);

private:
    void addCandidates(Node* panel);
    void onClickSelect(MenuItem* candidate);
    void onClickClose();

    Choice m_onChosen;
};
