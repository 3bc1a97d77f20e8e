/*
 * Shows the group's log as a scrolling table. Rows are built from the group whenever the table
 * asks for them and no entry is copied here, so after a change in the group it is enough to call
 * updateLog.
 */
#include "Scene/Guild/League/GuildLeagueLogLayer.h"

#include "Model/Guild/GuildLeagueRecords.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/League/LeagueGroup.h"
#include "Util/Util.h"

namespace {

constexpr int kLevel = 1;
constexpr Size kRowSize{688, 60};
constexpr int kRowsInView = 6;

class GuildLeagueLogCell : public Node {
public:
    GuildLeagueLogCell() {
        setContentSize(kRowSize);
        guild::addSeparator(this, 2.6f);
    }

    /// Once, on a new row; without an entry the row stays blank.
    void updateInfo(const GuildLeagueLog* log) {
        if (!log) return;
        const float y = kRowSize.height / 2;
        // The text may run from 24 to 544 of the row's 688, which leaves the right end free for
        // the age.
        ui::label(this, makeLog(log), 16, {24, y}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left).wrap(520);
        const std::string age = Util::getFormatTimeStr3(league::secondsSince(log->getCreateTime()));
        ui::label(this, age, 16, {kRowSize.width - 20, y}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::right);
    }
};

}  // namespace

GuildLeagueLogLayer::GuildLeagueLogLayer(const LeagueGroup& group) : DialogLayer(kLevel) {
    addFrame(guild::bare(frames::kList), "guild_league_label_log.png");
    // The view is 6 * 60 = 360 high, and the count never falls below 6. With 2 entries, rows 2 to
    // 5 are still made, and the group has to answer their indexes with null.
    m_table = ui::table(panel(), {12, 26, kRowSize.width, kRowSize.height * kRowsInView}, controlPriority(),
                        {.size = kRowSize,
                         .count = [&group] { return std::max(kRowsInView, group.getGuildLeagueLogCount()); },
                         .make =
                             [&group](int index) {
                                 GuildLeagueLogCell* row = make<GuildLeagueLogCell>();
                                 row->updateInfo(group.getGuildLeagueLogAtIdx(index));
                                 return row;
                             }});
}

void GuildLeagueLogLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    updateLog();
}

void GuildLeagueLogLayer::updateLog() {
    m_table->reloadData();
    // Must follow the reload, as the furthest offset depends on the number of rows.
    m_table->setContentOffset(m_table->getMaxOffset());
}
