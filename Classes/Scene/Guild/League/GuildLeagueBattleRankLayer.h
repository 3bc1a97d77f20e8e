#pragma once

#include "Widget/Dialog/DialogLayer.h"

class JsonValue;
class RankCell;
class TableView;

/// The rows of this league's list and of the last one's are the shared ranking row, each on its own background.
using GuildLeagueRankCell1 = RankCell;
using GuildLeagueRankCell2 = RankCell;

/// What one member has plundered.
class GuildLeagueRankInfo : public Object {
public:
    /// Both are 0.
    static GuildLeagueRankInfo* create() { return make<GuildLeagueRankInfo>(); }

    virtual int getPlayerId() const { return m_playerId; }
    virtual void setPlayerId(int playerId) { m_playerId = playerId; }
    virtual int getResource() const { return m_resource; }
    virtual void setResource(int resource) { m_resource = resource; }

    /// From an object of amounts by player id, the highest first.
    static std::vector<Ref<GuildLeagueRankInfo>> ranking(const JsonValue& amounts);

private:
    int m_playerId = 0;
    int m_resource = 0;
};

/// Whether `a` has plundered more than `b`.
bool guildLeagueRankInfoSort(const GuildLeagueRankInfo* a, const GuildLeagueRankInfo* b);

/// The guild's best plunderers of this league and of the last. They are fetched at every opening.
class GuildLeagueBattleRankLayer : public DialogLayer {
public:
    GuildLeagueBattleRankLayer();

    void onactivatedEnd() override;

private:
    /// One of the two lists.
    struct Board {
        /// With which the names of its pictures end.
        int number;
        float left;
        float width;
        bool showsResource;
        std::vector<Ref<GuildLeagueRankInfo>> entries = {};
        TableView* table = nullptr;
    };

    void addBoard(Board& board);
    static Node* makeRow(const Board& board, int index);
    void getRankSuccessed(const char* body);
    void apiFailed();

    Board m_current{.number = 1, .left = 245, .width = 454, .showsResource = true};
    Board m_previous{.number = 2, .left = 15, .width = 231, .showsResource = false};
};
