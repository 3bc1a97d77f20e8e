/*
 * Shows a ranking whose pictures, request, reply key and grades come from a `Mode`, so that
 * several ladders can share it. Blank rows that bear only their rank are laid out at construction.
 * Each opening then sends the request, and an accepted reply refills the entries, hands the
 * player's own score back through the mode and reloads the table. The mode's functions are called
 * without a check, so `request`, `gradeName` and `storeOwnScore` must all be set.
 */
#include "Scene/Shared/Ladder/CrossServerRankLayer.h"

#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Shared/Ladder.h"
#include "Web/WebCallbacks.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kListedRanks = 100;
constexpr int kTableZ = 100;
}  // namespace

CrossServerRankLayer::CrossServerRankLayer(Mode mode) : m_mode(std::move(mode)) {
    DialogFrame frame = frames::kList;
    // The ornament needs both flags: a panel that is not trimmed goes without it even when
    // `ornament` is true.
    if (!m_mode.trimmed || !m_mode.ornament) frame.ornamentDrop.reset();
    addFrame(frame);
    addHeadings();
    m_table = ui::table(panel(), {{30, 50}, {655, 302}}, controlPriority(),
                        {.size = {655, 52},
                         .count = [] { return kListedRanks; },
                         .make = [this](int index) { return makeRow(index); }})
                  .z(kTableZ);
    m_table->reloadData();
    ui::sprite(panel(), m_mode.prefix + "_lbl_my_rank.png", {100, 30});
    m_ownRank = ui::label(panel(), "", 20, {160, 31}).anchor(Anchor::left);
}

CrossServerRankLayer::~CrossServerRankLayer() = default;

void CrossServerRankLayer::addHeadings() {
    if (m_mode.trimmed)
        ui::sprite(panel(), "image/ui/common_bg_title.png", ui::belowTop(panel(), 48)).scale(0.98f, 0.7f);
    ui::sprite(panel(), m_mode.prefix + "_lbl_rank.png", ui::belowTop(panel(), 45, -200));
    const float y = panel()->getHeight() - 95;
    ui::sprite(panel(), m_mode.prefix + "_lbl_rank_red.png", {70, y});
    ui::sprite(panel(), m_mode.prefix + "_lbl_name.png", {270, y});
    ui::sprite(panel(), m_mode.gradeHeading, {480, y});
    ui::sprite(panel(), m_mode.prefix + "_lbl_scroe_red.png", {600, y});
}

Node* CrossServerRankLayer::makeRow(int index) const {
    auto* row = make<CrossServerRankCell>(m_mode, index + 1);
    // Rows past the end of the entries, and rows whose entry is null, keep the bare rank from the
    // constructor.
    if (index < std::ssize(m_entries) && m_entries[index]) row->updateInfo(*m_entries[index], index + 1);
    return row;
}

CrossServerRankCell::CrossServerRankCell(const CrossServerRankLayer::Mode& mode, int rank)
    : RankCell(mode.prefix + "_bg_bottom.png", rank, 1.5f, "compaign_rank_", mode.rowRise), m_gradeName(mode.gradeName),
      m_gradeColor(mode.gradeColor) {}

void CrossServerRankCell::updateInfo(const LadderRank& entry, int rank) {
    updateInfo(rank);
    showPlayer(entry.getPlayerName(), entry.getVip());
    ui::label(this, m_gradeName(entry.getScore()), 24, column(450), m_gradeColor);
    ui::bitmapLabel(this, std::to_string(entry.getScore()), column(570), "font/ui_font_3.fnt");
}

void CrossServerRankLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    getTop10();
}

void CrossServerRankLayer::getTop10() {
    m_mode.request({this, &CrossServerRankLayer::getAllCompaignInfoSuccessed, &CrossServerRankLayer::apiFailed});
}

void CrossServerRankLayer::getAllCompaignInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Each element keeps its rank, so that one that is no record leaves its row empty instead of moving the rest up.
    m_entries.clear();
    for (const JsonValue& element : reply->get(m_mode.replyKey))
        m_entries.emplace_back(element.isObject() ? LadderRank::create(element) : nullptr);
    const auto rank = adoptOwnEntry();
    // A player listed below the table's last row gets the text for the unlisted: index 100 gives
    // rank 101, which is over 100. Their score has been stored by then all the same.
    m_ownRank->setText(rank && *rank <= kListedRanks ? std::to_string(*rank) : tr("STRING_GUILD_COMPAIGN__TIPS_1"));
    m_table->reloadData();
}

void CrossServerRankLayer::apiFailed() {
    Reply::failed();
}

std::optional<int> CrossServerRankLayer::adoptOwnEntry() const {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    std::optional<int> rank;
    for (int i = 0; player && i < std::ssize(m_entries); ++i) {
        const LadderRank* entry = m_entries[i];
        // Ids are compared together with the server, since players of different servers may bear
        // the same id.
        if (!entry || entry->getPlayerId() != player->getId() || entry->getServerId() != player->getServerId())
            continue;
        m_mode.storeOwnScore(entry->getScore());
        // The index counts null entries too, so this rank agrees with the row's. The loop runs on
        // after a match: if the player were listed twice, the later entry would give both score
        // and rank.
        rank = i + 1;
    }
    return rank;
}
