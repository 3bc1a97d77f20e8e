#pragma once

#include "Scene/Event/Recharge/EventPage.h"

class LuckyRuleLayer;

/// The lucky turntable. The server draws the prize at once; the player gets it when the running light has stopped.
class TurntablePage : public EventPage {
public:
    friend class MainActivityCumulateLayer;

    explicit TurntablePage(MainActivityCumulateLayer& panel);

    void updateLuckyInfo();
    /// Stores what the last spin won, unless that has been done.
    void storeWinnings();
    /// The end of a spin: stores the winnings and frees the button.
    void showReward();
    void onExit() override;

private:
    void addPrizes(Node* board);
    void addLines(Node* board);
    void onClickHelp();
    /// The rules, made on first use on the panel.
    void activateLuckyRuleLayer();
    void onClickLuckyReward();
    void getActivityLuckyRewardSuccessed(const char* body);
    void runLight();
    void changePosition();
    void visibleLuckyItem();

    Node* m_highlight = nullptr;
    Node* m_trail = nullptr;
    Node* m_currency = nullptr;
    Label* m_spins = nullptr;
    Label* m_nextSpin = nullptr;
    Label* m_missingSpins = nullptr;
    LuckyRuleLayer* m_rules = nullptr;
    /// Slots: where the light is, and where it will stop.
    int m_position = 0;
    int m_target = 0;
    std::optional<Reply> m_winnings;
};
