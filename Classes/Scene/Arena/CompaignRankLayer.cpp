/*
 * Shows the arena's top ranks beside today's lucky ranks, each in a table of fixed length. The
 * constructor only lays them out; the players are requested once the dialog's activation has
 * ended. Replies fill m_playersByRank, which both the rows and the taps read. A tapped player
 * whose heroes are not known is requested in full, and that record replaces the short one before
 * the tips open. The lucky rows need no request here, as their ranks come from the screen and
 * their rewards from the master data.
 */
#include "Scene/Arena/CompaignRankLayer.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Mode/ArenaRecords.h"
#include "Scene/Arena/CompaignScene.h"
#include "Scene/Shared/Ladder/RankCell.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kTopRanks = 50;
constexpr int kLuckyRanks = 10;
constexpr const char* kNobody = "暂无";
}  // namespace

CompaignRankLayer::CompaignRankLayer(CompaignLayer* screen) : m_screen(screen) {
    addFrame(frames::kList.withoutOrnament());
    addHeadings();
    addTables();
}

void CompaignRankLayer::addHeadings() {
    ui::sprite(panel(), "compaign_rank_bg_1.png", ui::midline(panel(), 9)).anchor(Anchor::bottom);
    ui::sprite(panel(), "compaign_label_top_10.png", {228, 415});
    ui::sprite(panel(), "compaign_label_luck_top.png", {581, 415});
    ui::sprite(panel(), "compaign_label_rank.png", {506, 349});
    ui::sprite(panel(), "compaign_label_reward.png", {669, 349});
}

void CompaignRankLayer::addTables() {
    // Table indexes start at 0 and ranks at 1, so both callbacks add one: row 0 is rank 1 and row
    // 49 is rank 50.
    m_topTable = ui::table(panel(), {{10, 13}, {454, 375}}, controlPriority(),
                           {.size = {454, 55},
                            .count = [] { return kTopRanks; },
                            .make = [this](int index) { return makeTopRow(index + 1); },
                            .onTap = [this](int index) { tableCellTouched(index + 1); }});
    m_luckyTable = ui::table(panel(), {{475, 13}, {231, 320}}, controlPriority(),
                             {.size = {231, 55},
                              .count = [] { return kLuckyRanks; },
                              .make = [this](int index) { return makeLuckyRow(index); }});
}

CompaignOpponent* CompaignRankLayer::playerAt(int rank) const {
    // Uses find because the subscript operator would insert an empty entry for an unheld rank, and
    // cannot be used in a const method.
    const auto found = m_playersByRank.find(rank);
    return found == m_playersByRank.end() ? nullptr : found->second.get();
}

Node* CompaignRankLayer::makeTopRow(int rank) const {
    auto* row = make<CompaignRankCell>("compaign_rank_cell_1.png", rank, 1.0f);
    const CompaignOpponent* player = playerAt(rank);
    // The table keeps its fifty rows however few players are known, so before the reply arrives
    // each row shows the placeholder and VIP level 0.
    row->showPlayer(player ? player->getName() : kNobody, player ? player->getVipLevel() : 0);
    return row;
}

CompaignLuckyCell::CompaignLuckyCell() : Sprite("compaign_rank_cell_2.png") {}

void CompaignLuckyCell::updateInfo(int rank, int place) {
    const float y = getHeight() / 2;
    // The reward goes by the place in the lucky list, not by the rank itself: rank 37 at place 2
    // earns the third reward. Without a matching reward the amount shows dashes.
    const CompaignLuckyReward* reward = masterData()->getCompaignLuckyRewardByRank(place + 1);
    ui::bitmapLabel(this, std::to_string(rank), {10, y}).anchor(Anchor::left);
    ui::sprite(this, "icon_diamond.png", {150, y}).scale(0.75f);
    ui::bitmapLabel(this, reward ? std::to_string(reward->getDiamond()) : "---", {210, y}).anchor(Anchor::right);
}

Node* CompaignRankLayer::makeLuckyRow(int index) const {
    auto* row = make<CompaignLuckyCell>();
    const std::vector<int> ranks = m_screen->getLuckyRank();
    // With three lucky ranks, rows 3 to 9 stay blank but are still returned, since the table
    // counts ten.
    if (index < std::ssize(ranks)) row->updateInfo(ranks[index], index);
    return row;
}

void CompaignRankLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    m_luckyTable->reloadData();
    WebApi::getTop10({this, &CompaignRankLayer::getTop10Successed, Reply::failed});
}

void CompaignRankLayer::getTop10Successed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Cleared only after the reply is accepted, so a refused one leaves the old list in view.
    // Without the clearing, ranks absent from the new reply would keep their former players.
    m_playersByRank.clear();
    for (const auto& player : Reply::recordsOf<CompaignOpponent>(reply->data())) {
        m_playersByRank[player->getRank()] = player;
    }
    m_topTable->reloadData();
}

void CompaignRankLayer::tableCellTouched(int rank) {
    const CompaignOpponent* player = playerAt(rank);
    if (!player) return;
    // The ranking leaves the formation out, so an empty one means that the full record has yet to
    // be requested.
    if (!player->getHeroArray().empty()) return m_screen->activatedTips(*player, true);
    WebApi::getOpponentInfo(player->getId(), {this, &CompaignRankLayer::getOpponentInfoSuccessed, Reply::failed});
}

void CompaignRankLayer::getOpponentInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply || !reply->data().isObject()) return;
    CompaignOpponent* player = CompaignOpponent::create(reply->data());
    // Filed under the rank that the reply gives, so a later tap on that row finds the heroes
    // without another request.
    m_playersByRank[player->getRank()] = player;
    // The reply arrives later, and the weak pointer tells whether the screen is still there.
    if (m_screen) m_screen->activatedTips(*player, true);
}
