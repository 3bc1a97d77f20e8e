#pragma once

#include "Manager/ReplyKeys.h"
#include "Model/Fwd.h"
#include "Prelude.h"

struct WebCallbacks;

/// The fights that a ladder has left for today and the cool-down after each, with the buttons that buy either off.
/// Its position is that of its top caption; the count, the clock and the price hang below that.
class FightAllowance : public Node {
public:
    using Call = std::function<void(const WebCallbacks&)>;

    struct Mode {
        /// Null until the server has sent it.
        std::function<const LadderStanding*()> standing;
        /// Where replies carry that record.
        ReplyKey key;
        /// What the price says before there is one to show.
        std::string firstCost;
        /// Fights a day; nothing when that is not known.
        std::function<std::optional<int>()> limit = vipLimit;
        Call resetCd;
        /// For a ladder that sells more fights: the call, and how often they were bought today. The latter is asked
        /// only while there is a standing.
        Call resetTimes = {};
        std::function<int()> resetsToday = {};
        /// Of the two buttons; the close sound when null.
        void (*playSound)() = nullptr;
        /// Redraws the screen after a reset. Make it with `weakCall`.
        std::function<void()> onChanged = {};
    };

    /// `buttonOffset` leads from the top caption to the place that the two buttons share.
    FightAllowance(Mode mode, Vec2 buttonOffset);

    /// The fights a day of the player's VIP level.
    static std::optional<int> vipLimit();

    /// Does nothing without a standing.
    void updateInfo();
    /// Whether a fight may begin; a tip says why not.
    bool mayFight() const;

private:
    void showCoolDown(bool shown);
    void showOffer(Node* button, int cost);
    void updateCd();

    void ask(const char* questionKey, int cost, void (FightAllowance::*onYes)());
    void resetTimesTouched();
    void resetCdTouched();
    void resetTimes();
    void resetCd();
    bool storeReset(const char* body);
    void resetTimesSuccessed(const char* body) { storeReset(body); }
    void resetCdSuccessed(const char* body);

    Mode m_mode;
    Label* m_fightsLeft;
    Node* m_clockTitle;
    Label* m_clock;
    Sprite* m_costPlate;
    Label* m_cost;
    Node* m_resetCdButton;
    Node* m_resetTimesButton;
};
