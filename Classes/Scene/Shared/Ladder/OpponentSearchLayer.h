#pragma once

#include "Widget/Dialog/DialogLayer.h"

class ScrollView;

/// The reel that spins after a cross-server search and stops at how strong the opponent is. It has no controls: its
/// screen closes it.
class OpponentSearchLayer : public DialogLayer {
public:
    /// The names of its pictures begin with `prefix`, such as "team_compaign". `onFinished` runs a second after the
    /// reel has stopped; make it with `weakCall`.
    /// The arrows stand `arrowInset` inside the window's edges.
    OpponentSearchLayer(const std::string& prefix, std::function<void()> onFinished, float arrowInset = 5);

    /// Which of the five verdicts goes with an opponent's standing relative to the player.
    static int verdictOf(int offset);

    /// Spins the reel.
    void updateInfo(int offset);

private:
    void addTitle(const std::string& prefix);
    void addReel(Node* window, const std::string& platePicture);

    std::function<void()> m_onFinished;
    ScrollView* m_reel = nullptr;
    std::vector<Label*> m_lines;
    Sprite* m_resultPlate = nullptr;
    Label* m_result = nullptr;
};
