#pragma once

#include "Scene/Arena/CompaignOpponent.h"
#include "Widget/Dialog/DialogLayer.h"

class CompaignLayer;
class TableView;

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
