#pragma once

#include "Model/Fwd.h"

class HeroViewItem;

/// One place of the recruited list, drawn around the node's position: a hero's card and the time left to take it.
class RecruitItem : public Node {
public:
    RecruitItem();

    /// Null shows an empty card. An entry that has run out already goes at once, as at any tick of its clock.
    void setInfo(const PlayerRecruit* entry);
    /// `onExpired` runs once the entry has run out and been dropped from the store, and the place shows an empty card.
    void setTarget(std::function<void()> onExpired) { m_onExpired = std::move(onExpired); }
    /// The entry's clock, from now on and every second: the time left, or, once it has run out, the entry goes.
    void updateTime();
    int getId() const { return m_id; }
    int getMonsterId() const { return m_monsterId; }

private:
    void expire();

    HeroViewItem* m_card;
    Label* m_timeLeft;
    int m_id = 0;
    int m_monsterId = 0;
    std::function<void()> m_onExpired;
};
