#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

class BasePic;

/// A row of the home's member table.
class GuildMemberCell : public Sprite {
public:
    static constexpr Size kSize{600, 110};

    GuildMemberCell();

    /// Any record may be missing.
    void updateInfo(const PlayerGuildInfo* member, const PlayerInfo* player, const PlayerGuildBuild* investments);
    /// 0 without a player record.
    int getPlayerId() const { return m_playerId; }

private:
    int m_playerId = 0;
    BasePic* m_portrait;
    Label* m_name;
    Label* m_level;
    Label* m_contribution;
    Label* m_lastLogin;
    Label* m_post;
};
