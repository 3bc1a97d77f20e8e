#pragma once

#include "Model/Fwd.h"
#include "Scene/Shared/Ladder/RankCell.h"
#include "Widget/Dialog/DialogLayer.h"

class TableView;
struct WebCallbacks;

/// The best hundred players of a cross-server ladder, and the player's own place. They are fetched at every opening.
class CrossServerRankLayer : public DialogLayer {
public:
    struct Mode {
        /// With which the names of its pictures begin, such as "team_compaign".
        std::string prefix;
        /// The caption over the grades.
        const char* gradeHeading;
        Color3 gradeColor;
        std::function<std::string(int score)> gradeName;
        std::function<void(const WebCallbacks&)> request;
        /// The array of the reply.
        const char* replyKey;
        /// Stores the score that the ranking has for the player.
        std::function<void(int score)> storeOwnScore;
        /// How far above a row's middle its words stand.
        float rowRise = 0;
        /// Whether the panel has its ornament, and a bar behind the heading.
        bool trimmed = true;
        /// Whether a trimmed panel also hangs the ornament.
        bool ornament = true;
    };

    explicit CrossServerRankLayer(Mode mode);
    ~CrossServerRankLayer() override;

    void onactivatedEnd() override;

private:
    void addHeadings();
    Node* makeRow(int index) const;
    void getTop10();
    void getAllCompaignInfoSuccessed(const char* body);
    /// The network alert, without sending the request again.
    void apiFailed();
    /// Nothing for a player who is not listed.
    std::optional<int> adoptOwnEntry() const;

    Mode m_mode;
    /// By rank from 1; null where the reply held no record.
    std::vector<Ref<LadderRank>> m_entries;
    TableView* m_table;
    Label* m_ownRank;
};

/// A row of a cross-server ranking: its rank, and for a listed player their name, grade and score.
class CrossServerRankCell : public RankCell {
public:
    CrossServerRankCell(const CrossServerRankLayer::Mode& mode, int rank);

    using RankCell::updateInfo;
    /// The player listed at that rank.
    void updateInfo(const LadderRank& entry, int rank);

private:
    std::function<std::string(int score)> m_gradeName;
    Color3 m_gradeColor;
};
