#pragma once

/// The board of one kind of recruit: the stars that it can bring, its free uses and its price.
class RecruitKindPanel : public Sprite {
public:
    explicit RecruitKindPanel(int kind);

    void showStarRange(int lowest, int highest);
    /// Colours the price by whether the points cover it.
    void showAffordable(int summonPoints);
    /// Shows the free uses as they stand now. False when it has asked for the refill that is due instead, which ends
    /// the clock's tick.
    bool updateTime();
    bool isFree() const { return m_free; }

private:
    void showFreeUse(const std::string& status, Color3 statusColor, const std::string& count, Color3 countColor);

    int m_kind;
    bool m_free = false;
    Label* m_starRange = nullptr;
    Label* m_status = nullptr;
    Label* m_count = nullptr;
    Label* m_cost = nullptr;
};
