#pragma once

#include "Widget/Dialog/DialogLayer.h"

class LeagueGroup;
class TableView;

/// What the guilds of the group have done, the newest at the bottom.
class GuildLeagueLogLayer : public DialogLayer {
public:
    /// The group outlives the dialog.
    explicit GuildLeagueLogLayer(const LeagueGroup& group);

    /// Redraws, and scrolls to the end.
    void updateLog();
    void onactivatedEnd() override;

private:
    TableView* m_table;
};
