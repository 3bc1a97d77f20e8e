#pragma once

#include "Widget/Dialog/DialogLayer.h"

class GuildCompaignLayer;
class ScrollView;

/// The reel that spins after a cross-server search and stops at how strong the opponent is. It has no controls: its
/// screen closes it.
class OpponentSearchLayer : public DialogLayer {
public:
    /// The names of its pictures begin with `prefix`, such as "team_compaign". `onFinished` runs a second after the
    /// reel has stopped; make it with `weakCall`. Without it the reel does not spin.
    /// The arrows stand `arrowInset` inside the window's edges.
    OpponentSearchLayer(const std::string& prefix, std::function<void()> onFinished, float arrowInset = 5);

    /// The guild campaign's screen, whose fight starts a second after the reel has stopped. Defined with that screen.
    void setGuildCompaignLayer(GuildCompaignLayer* layer);

    /// Which of the five verdicts goes with an opponent's standing relative to the player.
    static int verdictOf(int offset);

    /// Spins the reel; nothing before there is something to start once it has stopped.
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
