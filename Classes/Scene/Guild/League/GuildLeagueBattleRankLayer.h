#pragma once

#include "Widget/Dialog/DialogLayer.h"

class JsonValue;
class RankCell;
class TableView;

/// The rows of this league's list and of the last one's are the shared ranking row, each on its own background.
using GuildLeagueRankCell1 = RankCell;
using GuildLeagueRankCell2 = RankCell;

/// What one member has plundered.
struct GuildLeagueRankInfo {
    int playerId = 0;
    int resource = 0;

    int getPlayerId() const { return playerId; }
    void setPlayerId(int id) { playerId = id; }
    int getResource() const { return resource; }
    void setResource(int amount) { resource = amount; }

    /// From an object of amounts by player id, the highest first.
    static std::vector<GuildLeagueRankInfo> ranking(const JsonValue& amounts);
};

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
        std::vector<GuildLeagueRankInfo> entries = {};
        TableView* table = nullptr;
    };

    void addBoard(Board& board);
    static Node* makeRow(const Board& board, int index);
    void getRankSuccessed(const char* body);
    void apiFailed();

    Board m_current{.number = 1, .left = 245, .width = 454, .showsResource = true};
    Board m_previous{.number = 2, .left = 15, .width = 231, .showsResource = false};
};
