#pragma once

#include "Prelude.h"

class ServerInfo;

inline constexpr Color3 kServerTextColor{254, 232, 136};

/// A row of the server list's left table.
class ServerGroup : public Node {
public:
    static constexpr Size kSize{180, 50};

    ServerGroup();

    /// Names a block by the numbers of its last and first server.
    void updateInfo(const ServerInfo& last, const ServerInfo& first);
    void setCharacterGroup();

private:
    Label* m_caption;
};

/// A server with its number, name and state.
class ServerItem : public Node {
public:
    static constexpr Size kSize{380, 50};

    ServerItem();

    void updateInfo(const ServerInfo& server);
    /// Both 0 until the item is filled.
    int getServerId() const { return m_serverId; }
    int getStatus() const { return m_status; }

private:
    Node* m_content;
    int m_serverId = 0;
    int m_status = 0;
};

/// A server on which the account has a character, with what this device remembers of that.
class CharacterItem : public Node {
public:
    static constexpr Size kSize{380, 100};

    void updateInfo(int userId, const ServerInfo& server);
    /// 0 until the item is filled.
    int getServerId() const { return m_serverId; }

private:
    int m_serverId = 0;
};
