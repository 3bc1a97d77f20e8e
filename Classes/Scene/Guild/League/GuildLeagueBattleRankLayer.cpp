/*
 * Shows two rankings of guild members side by side, one from the reply's "cur" amounts and one
 * from "pre". Both boards are built by the same code and differ only in their Board values, such
 * as position, width, picture number and whether the amounts are shown. The tables are drawn with
 * placeholder rows at first; the request goes out when the dialog has opened, and its reply fills
 * the entries and reloads both.
 */
#include "Scene/Guild/League/GuildLeagueBattleRankLayer.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/League/LeagueRules.h"
#include "Scene/Shared/Ladder/RankCell.h"
#include "Util/StringUtil.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kLevel = 1;
constexpr int kRowsInView = 6;
constexpr float kRowHeight = 55;
constexpr float kNameColumn = 140;
constexpr float kResourceColumn = 360;
constexpr const char* kNobody = "---";

// A player who is not among the stored guild members gets an empty name, which differs from
// kNobody: that marks a place with no entry at all.
std::string memberName(int playerId) {
    const FriendInfo* member = playerData()->getGuildFriendInfo(playerId);
    return member ? member->getPlayerName() : "";
}

}  // namespace

// Larger amounts come first. The comparison must stay strict, because sorting requires that equal
// entries are not ordered before each other.
bool guildLeagueRankInfoSort(const GuildLeagueRankInfo* a, const GuildLeagueRankInfo* b) {
    return a->getResource() > b->getResource();
}

// Turns an object of player ids and amounts into sorted entries; an amount that is not an integer
// counts as 0. With 40 for player 7, 90 for player 9 and 40 for player 12, player 9 leads, and the
// other two keep the order in which keys() gave them.
std::vector<Ref<GuildLeagueRankInfo>> GuildLeagueRankInfo::ranking(const JsonValue& amounts) {
    std::vector<Ref<GuildLeagueRankInfo>> entries;
    for (const std::string& id : amounts.keys()) {
        GuildLeagueRankInfo* entry = entries.emplace_back(create());
        entry->setPlayerId(StringUtil::toInt(id));
        entry->setResource(amounts[id].isInt() ? amounts[id].asInt() : 0);
    }
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return guildLeagueRankInfoSort(a, b); });
    return entries;
}

GuildLeagueBattleRankLayer::GuildLeagueBattleRankLayer() : DialogLayer(kLevel) {
    addFrame(guild::bare(frames::kList));
    addBoard(m_current);
    addBoard(m_previous);
}

void GuildLeagueBattleRankLayer::addBoard(Board& board) {
    const auto addHeading = [&](const char* name, float x, float y) {
        ui::sprite(panel(), fmt::format("guild_league_label_{}_{}.png", name, board.number), {board.left + x, y});
    };
    addHeading("plunder_rank", board.width / 2, 410);
    addHeading("rank", 34, 368);
    addHeading("name", kNameColumn, 368);
    if (board.showsResource) {
        ui::sprite(panel(), "guild_league_rank_label_resource.png", {board.left + kResourceColumn, 368});
    }
    // The callbacks hold the board by reference, so it must live as long as its table; both boards
    // passed in are members of the dialog. The count never falls below six, which keeps short
    // rankings filled with placeholders.
    board.table = ui::table(panel(), {board.left, 18, board.width, kRowHeight * kRowsInView}, controlPriority(),
                            {.size = {board.width, kRowHeight},
                             .count = [&board] { return std::max<int>(kRowsInView, board.entries.size()); },
                             .make = [&board](int index) { return makeRow(board, index); }});
    board.table->reloadData();
}

Node* GuildLeagueBattleRankLayer::makeRow(const Board& board, int index) {
    auto* row = make<RankCell>(fmt::format("guild_league_rank_cell_bg_{}.png", board.number), index + 1, 1.5f,
                               "guild_league_rank_");
    // Rows past the last entry get null and show kNobody. With two entries, indexes 2 to 5 become
    // the empty places 3 to 6.
    const GuildLeagueRankInfo* entry = index < std::ssize(board.entries) ? board.entries[index].get() : nullptr;
    ui::label(row, entry ? memberName(entry->getPlayerId()) : kNobody, 20, row->column(kNameColumn),
              GAME_DEFAULT_TIPS_COLOR_3);
    if (board.showsResource) {
        ui::bitmapLabel(row, entry ? std::to_string(entry->getResource()) : kNobody, row->column(kResourceColumn));
    }
    return row;
}

void GuildLeagueBattleRankLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    const auto own = league::ownGuild();
    // Without an own guild nothing is requested, and the boards stay as they are.
    if (!own) return;
    WebApi::getGuildLeagueRank(
        own->serverId, own->guildId,
        {this, &GuildLeagueBattleRankLayer::getRankSuccessed, &GuildLeagueBattleRankLayer::apiFailed});
}

void GuildLeagueBattleRankLayer::getRankSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Both lists are replaced before the reloads, since the tables read their counts and rows from
    // them.
    m_current.entries = GuildLeagueRankInfo::ranking(reply->get("cur"));
    m_previous.entries = GuildLeagueRankInfo::ranking(reply->get("pre"));
    m_current.table->reloadData();
    m_previous.table->reloadData();
}

// A network failure closes the dialog after the alert, whereas a reply that is not accepted leaves
// it open with its present rows.
void GuildLeagueBattleRankLayer::apiFailed() {
    Reply::failed();
    deactivate();
}
