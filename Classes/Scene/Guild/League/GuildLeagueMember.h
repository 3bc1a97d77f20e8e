#pragma once

#include "Model/Fwd.h"
#include "Prelude.h"

/// A defender's portrait in its frame, which is empty until `updateInfo`.
class GuildLeagueMember : public Sprite {
public:
    GuildLeagueMember();

    /// `defenderTime` is when the defender was last routed, on the server's clock; for half a minute from then the
    /// figure counts down. A null player changes nothing.
    void updateInfo(const PlayerInfo* player, int serverId = 0, int defenderTime = 0);
    void update(float dt) override;

    virtual int getServerId() const { return m_serverId; }
    virtual void setServerId(int serverId) { m_serverId = serverId; }
    /// 0 while it is empty.
    virtual int getPlayerId() const { return m_playerId; }
    virtual void setPlayerId(int playerId) { m_playerId = playerId; }

private:
    int m_serverId = 0;
    int m_playerId = 0;
    float m_routedFor = 0;
    Node* m_routMark = nullptr;
    Label* m_countDown = nullptr;
};
