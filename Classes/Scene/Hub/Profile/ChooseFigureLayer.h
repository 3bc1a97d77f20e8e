#pragma once

#include "Widget/Overlay/Overlay.h"

/// Offers the heads of the player's heroes as avatars.
class ChooseFigureLayer : public Overlay {
public:
    using Choice = std::function<void(int figure)>;

    static void CommitOn(Choice onChosen);
    explicit ChooseFigureLayer(Choice onChosen);

private:
    void addCandidates(Node* panel);
    void onClickSelect(MenuItem* candidate);
    void onClickClose();

    Choice m_onChosen;
};
