#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

class GuildLeagueMember;

/// The right half of the league's screen: the own guild, its fortress, when it fights and who defends it.
class GuildLeagueInfoPanel : public Sprite {
public:
    GuildLeagueInfoPanel();

    void updateGuildInfo();
    /// Without a status, the fortress is the guild's building at full health.
    void updateGuildLeagueFortress(const GuildLeagueStatus* own);
    void showStatus(const std::string& text);
    void showStatusWithoutCaption(const std::string& text);
    /// Shows those who stand on the posts while a fight runs, and else those who are chosen for them.
    void updateGuildLeagueDefender(bool fighting);

    const std::vector<GuildLeagueMember*>& getDefenders() const { return m_defenders; }
    /// Colours the hit-point bonus of the fortress as last shown.
    void updateGuildForpressEffect();

private:
    Label* addFact(const char* captionKey, Vec2 position);

    /// Of the fortress, as last shown.
    int m_health = 0;
    Label* m_leader;
    Label* m_members;
    Label* m_tier;
    Label* m_score;
    Label* m_fortressLevel;
    Label* m_fortressHealth;
    Label* m_bonus;
    Label* m_statusCaption;
    Label* m_status;
    Node* m_gapWarning;
    std::vector<GuildLeagueMember*> m_defenders;
};
