#pragma once

#include "Scene/Arena/CompaignOpponent.h"
#include "Scene/Shared/Ladder/RankCell.h"
#include "Widget/Dialog/DialogLayer.h"

class CompaignLayer;
class TableView;

/// A row of the best fifty.
using CompaignRankCell = RankCell;

/// A row of today's lucky ranks: the rank and its diamonds, or nothing past the last lucky rank.
class CompaignLuckyCell : public Sprite {
public:
    CompaignLuckyCell();

    /// The lucky rank at that place from 0, with the reward of that place.
    void updateInfo(int rank, int place);
};

/// The arena's best fifty players, and today's lucky ranks with their diamonds.
class CompaignRankLayer : public DialogLayer {
public:
    explicit CompaignRankLayer(CompaignLayer* screen);

    void onactivatedEnd() override;

private:
    void addHeadings();
    void addTables();
    Node* makeTopRow(int rank) const;
    Node* makeLuckyRow(int index) const;
    /// Null for a rank that nobody holds.
    CompaignOpponent* playerAt(int rank) const;

    void getTop10Successed(const char* body);
    void tableCellTouched(int rank);
    void getOpponentInfoSuccessed(const char* body);

    Weak<CompaignLayer> m_screen;
    std::map<int, Ref<CompaignOpponent>> m_playersByRank;
    TableView* m_topTable = nullptr;
    TableView* m_luckyTable = nullptr;
};
