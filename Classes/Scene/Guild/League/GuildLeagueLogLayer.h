#pragma once

#include "Widget/Dialog/DialogLayer.h"

class GuildLeagueLayer;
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
    /// The league screen that shows it.
    void setGuildLeagueLayer(GuildLeagueLayer* screen) { m_screen = screen; }

private:
    GuildLeagueLayer* m_screen = nullptr;
    TableView* m_table;
};
