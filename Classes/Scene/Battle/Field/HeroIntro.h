#pragma once

#include "Prelude.h"

class HeroTeamEntity;

/// The opening of a battle: after a short wait the heroes, who start hidden, appear one after the other in a beam of
/// light. Several teams appear side by side.
class HeroIntro {
public:
    /// With `withVoice` the castellan calls out when the wait is over.
    explicit HeroIntro(bool withVoice) : m_voiceDue(withVoice) {}

    /// One frame. Answers true, with every hero visible, once the opening is over.
    bool update(float dt, std::initializer_list<HeroTeamEntity*> teams);

    /// Waits again for new teams. Their appearance goes on where the last one ended.
    void restart(float wait);
    void skipWait() { m_wait = 0; }
    bool isWaiting() const { return m_waited < m_wait; }

    /// The castellan's call of that number, 1 or 2, in the player's gender.
    static std::string voiceName(int number);

private:
    void revealTeam(HeroTeamEntity& team, float from, float to) const;

    bool m_voiceDue;
    float m_wait = 0.6f;
    float m_waited = 0;
    float m_clock = 0;
};
