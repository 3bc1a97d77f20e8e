/*
 * Lists the damage that guild members dealt to one boss at a time, with buttons that turn to the
 * chapter's other bosses. Nothing is fetched here: updateInfo reads the player store, which the
 * dungeon list fills from its own server reply. It runs when the opening has ended and after each
 * page turn, choosing the records of page m_page and reloading the table. makeRow then draws from
 * m_records and m_bossId, so both must be set before the reload.
 */
#include "Scene/Guild/Dungeon/GuildRecordLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Guild/Dungeon/GuildDungeonListLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonRules.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"

namespace {

constexpr int kLevel = 10;
// The table has this many rows whatever the number of records. Spare rows show the placeholder
// text and 0 damage, and a 21st record gets no row.
constexpr int kRowCount = 20;
constexpr int kMedalRanks = 3;
constexpr Size kRowSize{560, 50};
constexpr float kLineY = 27;
constexpr Color3 kRankColor{253, 250, 205};
constexpr Color3 kOwnRankColor{0, 255, 0};
constexpr Color3 kTextColor{254, 241, 159};

void addRank(Node* row, int rank, bool own) {
    constexpr Vec2 kPlace{20, kLineY};
    // Ranks 1 to 3 are medal pictures, so the player's own colour shows only from rank 4 on.
    if (rank <= kMedalRanks) {
        ui::sprite(row, fmt::format("guild_icon_record_{}.png", rank), kPlace);
    } else {
        ui::bitmapLabel(row, std::to_string(rank), kPlace, "font/guild_number_2.fnt")
            .color(own ? kOwnRankColor : kRankColor);
    }
}

std::string nameOf(const PlayerGuildDungeonRecord* record) {
    // A spare row gets the placeholder text, while a record whose player is not in the store gets
    // an empty name.
    if (!record) return tr("STRING_GUILD_DUNGEON_RECORD_TIP");
    const PlayerInfo* member = playerData()->getGuildPlayerInfo(record->getPlayerId());
    return member ? member->getPlayerName() : "";
}

}  // namespace

GuildRecordLayer::GuildRecordLayer(GuildDungeonListLayer* list, int topDungeonId)
    : DialogLayer(kLevel), m_list(list), m_topDungeonId(topDungeonId) {
    addFrame(guild::bare(frames::kList));
    Sprite* plate = ui::sprite(panel(), "common_border_title_2.png", ui::belowTop(panel(), 66));
    m_header = ui::bitmapLabel(plate, "", plate->getContentCenter(), "font/guild_record_font.fnt");
    m_table = ui::table(
        panel(), {75, 10, kRowSize.width, 370}, controlPriority(2),
        {.size = kRowSize, .count = [] { return kRowCount; }, .make = [this](int index) { return makeRow(index); }});
    ui::button(menu(), "guild_hurt_btn_pre.png", {44, 200}, {this, &GuildRecordLayer::onClickPre});
    ui::button(menu(), "guild_hurt_btn_next.png", {668, 200}, {this, &GuildRecordLayer::onClickNext});
    raiseMenuAfterPopIn();
    raiseAfterPopIn(m_table, controlPriority(2));
}

void GuildRecordLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    updateInfo();
}

void GuildRecordLayer::updateInfo() {
    // The chapter's title serves as the header until a boss is found below, whose name then
    // replaces it.
    if (const auto title = masterData()->getTitleByTopDungeonId(m_topDungeonId)) showHeader(*title);

    m_records.clear();
    m_pageCount = 0;
    for (const auto& [bossId, records] : playerData()->getPlayerGuildRecordDictionay(m_topDungeonId)) {
        // The loop goes through every boss to count the pages but loads just one. With three
        // bosses and m_page at 1, the second is loaded and m_pageCount ends at 3.
        if (m_pageCount++ != m_page) continue;
        m_bossId = bossId;
        for (PlayerGuildDungeonRecord* record : records) {
            // Leaving out those who are no longer members moves the others up, since a rank is
            // only the position in m_records. Nothing is sorted here; the store's order decides.
            if (playerData()->isGuildMember(record->getPlayerId())) m_records.emplace_back(record);
        }
    }
    if (const MonsterInfo* boss = m_bossId ? guild::bossMonster(*m_bossId) : nullptr) showHeader(boss->getName());
    m_table->reloadData();
}

void GuildRecordLayer::showHeader(const std::string& subject) {
    m_header->setText(tr("STRING_GUILD_HURT_TIP") + "-" + subject);
}

Node* GuildRecordLayer::makeRow(int index) const {
    const PlayerGuildDungeonRecord* record = index < std::ssize(m_records) ? m_records[index].get() : nullptr;
    const int damage = record ? record->getHurt() : 0;

    Node* row = NineSlice::create("guild_hurt_bk_1.png", {}, kRowSize);
    addRank(row, index + 1, record && guild::isSelf(record->getPlayerId()));
    ui::label(row, nameOf(record), 22, {120, kLineY}, kTextColor).anchor(Anchor::left);
    ui::label(row, guild::damageText(damage), 22, {400, kLineY}, kTextColor).anchor(Anchor::right);
    if (damage != 0) addShare(row, damage);
    return row;
}

void GuildRecordLayer::addShare(Node* row, int damage) const {
    const MonsterInfo* boss = m_bossId ? guild::bossMonster(*m_bossId) : nullptr;
    if (!boss) return;
    const double health = boss->getEnhancedHealthPoint();
    // The damage is capped at the boss's health, so 1200 against 1000 reads 100.00% and not
    // 120.00%.
    const std::string share = guild::percentText(std::min<double>(damage, health), health);
    ui::bitmapLabel(row, "(" + share + ")", {410, kLineY}, "font/guild_record_2_font.fnt")
        .anchor(Anchor::left)
        .color(kTextColor);
}

void GuildRecordLayer::onClickPre() {
    turnPage(-1);
}

void GuildRecordLayer::onClickNext() {
    turnPage(1);
}

void GuildRecordLayer::turnPage(int step) {
    AudioManager::playUICloseEffect();
    // Adding m_pageCount keeps the sum from going negative: back from page 0 of 3 gives (0 - 1 +
    // 3) % 3 = 2. Without pages the remainder would divide by zero, hence the check.
    if (m_pageCount > 0) m_page = (m_page + step + m_pageCount) % m_pageCount;
    updateInfo();
}

void GuildRecordLayer::onClickClose() {
    AudioManager::playUICloseEffect();
    // The list must do the removing, because it also clears its own pointer. While that is set, it
    // opens no new records dialog.
    m_list->deactivateGuildRecordLayer();
}
