/*
 * Builds two scrolling pages on one panel, the rules on the base class's page and the rewards on a
 * second one below a dividing line. Both reward tables come from the same helper, which is told by
 * a member pointer which amount to read from the tier records.
 */
#include "Scene/Guild/League/GuildLeagueTipsLayer.h"

#include "Manager/Stores.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kLevel = 1;
constexpr Size kPageSize{390, 214};
constexpr int kRuleCount = 13;

// Columns are 76 apart and start at 44, so column 0, the tier's name, is at 44 and the third place
// at 44 + 76 * 3 = 272. Heading and amounts both use this, which keeps them in line.
float columnX(int column) {
    return 44 + 76 * column;
}

Node* heading(const std::string& text) {
    Label* label = KrLabelTTF::create(text, 16);
    label->setColor(GAME_DEFAULT_TIPS_COLOR_1);
    return label;
}

/// A row for each tier, and a column for each place in the group.
void addRewardTable(ScrollColumn* page, const char* titleKey, const char* placeKey,
                    int (GuildLeagueReward::*amount)(int place) const) {
    page->addGap(8);
    page->addText(tr(titleKey))->setColor(GAME_DEFAULT_TIPS_COLOR_2);
    // The corner heading above the tier names is the same for both tables, so its key is fixed
    // here and not a parameter.
    std::vector<ScrollColumn::Cell> cells{{heading(tr("STRING_GUILD_LEAGUE_TIPS23_5")), columnX(0)}};
    for (int place = 1; place <= GuildLeagueReward::kColumns; ++place) {
        cells.emplace_back(heading(tr(placeKey, place)), columnX(place));
    }
    page->addRow(cells);

    for (const GuildLeagueReward* tier : masterData()->getGuildLeagueRewardDict().records()) {
        Label* name = BitmapLabel::create(tier->getRank(), ui::kUiFont);
        name->setScale(0.85f);
        name->setColor(GAME_FLAG_GREEN);
        // Assigning a new list drops the cells of the row before, which the page has already
        // taken, and starts this row with its name.
        cells = {{name, columnX(0)}};
        for (int place = 1; place <= GuildLeagueReward::kColumns; ++place) {
            // `amount` picks the getter, so the loop is the same for both kinds of reward. Places
            // count from 1, as in the heading row.
            cells.emplace_back(BitmapLabel::create(std::to_string((tier->*amount)(place)), ui::kUiFont),
                               columnX(place));
        }
        page->addRow(cells);
    }
}

}  // namespace

GuildLeagueTipsLayer::GuildLeagueTipsLayer()
    : RulesDialog(kLevel, "guild_league_label_rule.png", kPageSize, 264, guild::bare(frames::kNarrow)) {
    for (int rule = 1; rule <= kRuleCount; ++rule) {
        page()->addText(tr(fmt::format("STRING_GUILD_LEAGUE_TIPS19_{}", rule)))->setColor(GAME_DEFAULT_TIPS_COLOR_3);
    }
    ui::sprite(panel(), "image/ui/common_line_1.png", ui::midline(panel(), 253)).scale(1.6f, 1);

    // The shift of -390 / 2 = -195 moves the page's start left of the panel's middle, so that its
    // centre falls on the middle.
    ScrollColumn* rewards = ui::place(panel(), ScrollColumn::create(kPageSize, controlPriority()),
                                      ui::midline(panel(), 28, -kPageSize.width / 2));
    // Texts 1 to 3 are the introduction; 4 to 8 serve the tables, with 5 shared by both.
    rewards->addTexts("STRING_GUILD_LEAGUE_TIPS23_%d", 1, 3);
    addRewardTable(rewards, "STRING_GUILD_LEAGUE_TIPS23_4", "STRING_GUILD_LEAGUE_TIPS23_6",
                   &GuildLeagueReward::getLeagueValue);
    addRewardTable(rewards, "STRING_GUILD_LEAGUE_TIPS23_7", "STRING_GUILD_LEAGUE_TIPS23_8",
                   &GuildLeagueReward::getLeagueCoin);
}
