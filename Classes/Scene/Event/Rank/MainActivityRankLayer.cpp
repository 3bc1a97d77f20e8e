/*
 * Shows up to two ranking events as tabs, each with its period, the player's own place and a table
 * of reward bands. The bands and periods come from the definitions in playerData, while the places
 * and leading players come from a request sent once activation has ended. The table can therefore
 * appear first without holders, and the reply reloads it. Rows, counts and taps depend on m_tab,
 * so it has to be set before the table is reloaded. In the battle power ranking, a tap on a
 * leading player's row fetches and shows that player's card.
 */
#include "Scene/Event/Rank/MainActivityRankLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Event/EventRewards.h"
#include "Scene/Event/EventRules.h"
#include "Util/StringUtil.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/FriendInfoTips.h"

namespace {

/// The tag of a table cell's row.
constexpr int kRowTag = 100;

constexpr Size kRowSize{514, 112};
constexpr Vec2 kTitlePosition{20, 96};
// Compared with a band's first place, not with its position in the table.
constexpr int kPodiumPlaces = 3;

void addCaption(Node* row, const std::string& text, Vec2 position) {
    ui::bitmapLabel(row, text, position).anchor(Anchor::left).scale(0.85f).color(GAME_DEFAULT_TIPS_COLOR_3);
}

}  // namespace

// The layout is passed in because the battle power rows need room for a holder on the left and so
// start their rewards further left than the arena rows.
MainActivityRankCell::MainActivityRankCell(float firstRewardX, float rewardStep)
    : Sprite("activity_rank_cell.png"), m_firstRewardX(firstRewardX), m_rewardStep(rewardStep) {}

// A band of a single place, such as 1 to 1, gets the text with one number; 4 to 10 gets the one
// with both.
void MainActivityRankCell::updateInfo(const ActivityRankCell& band) {
    const int top = band.getTopRank();
    const int bottom = band.getBottomRank();
    addCaption(this,
               top == bottom ? tr("STRING_ACTIVITY_RANK_TIPS_1_1", top)
                             : tr("STRING_ACTIVITY_RANK_TIPS_1_2", top, bottom),
               kTitlePosition);
    events::addRewards(this, events::goodsOf(band.getRewardVector()),
                       {events::inRow({m_firstRewardX, 46}, m_rewardStep)});
}

void MainActivityRankCell::showHolder(const PlayerInfo* player, int battlePower) {
    // Drawn before the test for a player, so a known battle power shows even when its holder is
    // missing. It stands 80 to the right of the band's title, on the same line.
    if (battlePower != 0)
        addCaption(this, tr("STRING_ACTIVITY_RANK_TIPS_4", battlePower), kTitlePosition + Vec2(80, 0));
    m_tempPlayerId = player ? player->getId() : 0;
    if (!player) return;
    Sprite* frame = ui::sprite(this, "hero_border_2.png", {48, 44}).scale(0.8f);
    // Left out when the game holds no such picture; it is not fetched.
    const std::string portrait = StringUtil::format("image/hero/xtx%03d.png", player->getPlayerFigure());
    if (FileUtils::exists(portrait)) ui::sprite(frame, portrait, frame->getContentCenter());
    Sprite* badge = ui::sprite(frame, "hero_lv_bg.png", {78, 26});
    ui::bitmapLabel(badge, std::to_string(player->getPlayerLevel()), badge->getContentCenter() + Vec2(2, -2));
}

MainActivityRankLayer::MainActivityRankLayer() : EventPanel({"activity_rank-0", "activity_rank_apl-0"}) {
    addFrame(frames::kEvent, "activity_rank_title.png");
    ui::sprite(panel(), "activity_rank_bg.png", {118, 200});
    addHeader();
    // m_tab is still none during construction, so there is no definition and the table starts with
    // no rows.
    const auto count = [this] {
        const ActivityRankParams* event = definitionOf(m_tab);
        return event ? static_cast<int>(event->getRankVector().size()) : 0;
    };
    m_table = ui::table(panel(), {210, 16, kRowSize.width, kRowSize.height * 2.5f}, controlPriority(2),
                        {.size = kRowSize,
                         .count = count,
                         .make = [this](int index) { return makeRow(index); },
                         .onTap = [this](int index) { rowTouched(index); },
                         .corner = Vec2()});
}

// Each caption is a picture with an empty label to its right, which later updates fill. The
// description has no caption and wraps at a width of 484.
void MainActivityRankLayer::addHeader() {
    const auto addLine = [this](const std::string& picture, float top, const std::string& font) {
        Node* caption = ui::sprite(panel(), picture, {216, top}).anchor(Anchor::topLeft);
        return ui::bitmapLabel(panel(), "", ui::rightOf(caption, 10), font).anchor(Anchor::topLeft);
    };
    m_period = addLine("activity_rank_label_time.png", 386, "font/activity_font_3.fnt");
    m_ownRank = addLine("activity_rank_label_rank.png", 360, ui::kUiFont);
    m_description = ui::paragraph(panel(), "", 18, 484, {216, 334}, GAME_DEFAULT_TIPS_COLOR_3);
}

// The tabs are rebuilt at each activation, so an event that began or ended since the last one
// gains or loses its tab.
void MainActivityRankLayer::activate(Object*) {
    EventPanel::activate();
    initInfo();
}

void MainActivityRankLayer::initInfo() {
    // The old menu is taken off first, or its buttons would remain beneath the new ones.
    if (m_tabs) m_tabs->removeFromParent();
    m_tabs = ui::radioMenu(panel(), controlPriority());
    // The order matters: battle power is added first, so it is the tab shown on opening when both
    // events exist.
    addTab(Tab::battlePower, "activity_rank_btn_battle_power_1.png", "activity_rank_btn_battle_power_2.png",
           [this] { rankBattlePowerTouched(); });
    addTab(Tab::arena, "activity_rank_btn_compaign_1.png", "activity_rank_btn_compaign_2.png",
           [this] { rankCompaignTouched(); });
}

void MainActivityRankLayer::addTab(Tab tab, const std::string& normal, const std::string& selected,
                                   std::function<void()> touched) {
    if (!definitionOf(tab)) return;
    // No chosen item yet means that no tab was added before this one. The first goes at 320 and
    // the second at 232, so an arena event on its own takes the upper place and leaves no gap.
    const bool isFirst = !m_tabs->getChosenItem();
    MenuItem* button = ui::tab(m_tabs, normal, selected, {112, isFirst ? 320 : 320 - 88}, std::move(touched));
    if (!isFirst) return;
    m_tabs->setSelectedItem_(button);
    // The first tab is opened here without a tap, and so without the tap's sound.
    m_tab = tab;
    updateInfo();
}

void MainActivityRankLayer::tabTouched(Tab tab) {
    AudioManager::playUIOpenEffect();
    m_tab = tab;
    updateInfo();
}

// The period and the description belong to the definition; the own place and the rows are left to
// updateRank, which a reply can then call alone.
void MainActivityRankLayer::updateInfo() {
    if (const ActivityRankParams* event = definitionOf(m_tab)) {
        m_period->setText(StringUtil::format("%s - %s", Util::getFormatDateStr3(event->getStartTime()),
                                             Util::getFormatDateStr3(event->getEndTime())));
        m_description->setText(tr(m_tab == Tab::arena ? "STRING_ACTIVITY_RANK_TIPS_2" : "STRING_ACTIVITY_RANK_TIPS_3"));
    } else {
        m_period->setText("");
    }
    updateRank();
}

void MainActivityRankLayer::updateRank() {
    // A tab not yet in the map is added with 0, so "---" shows until a reply brings a place.
    const int rank = m_ownRanks[m_tab];
    m_ownRank->setText(rank == 0 ? "---" : std::to_string(rank));
    m_table->reloadData();
}

// Null when the event is not defined, and for Tab::none. Callers rely on this to show an empty
// table in place of reading a missing event.
const ActivityRankParams* MainActivityRankLayer::definitionOf(Tab tab) {
    if (tab == Tab::battlePower) return playerData()->getActivityRankBattlePowerParams();
    return tab == Tab::arena ? playerData()->getActivityRankCompaignParams() : nullptr;
}

const ActivityRankCell* MainActivityRankLayer::bandAt(int index) const {
    const ActivityRankParams* event = definitionOf(m_tab);
    return event && index < std::ssize(event->getRankVector()) ? event->getRankVector()[index].get() : nullptr;
}

// Only the band's first place counts: 3 to 10 is on the podium through its 3, while 4 to 10 is
// not. The arena has no podium here.
bool MainActivityRankLayer::isOnPodium(const ActivityRankCell& band) const {
    return m_tab == Tab::battlePower && band.getTopRank() >= 1 && band.getTopRank() <= kPodiumPlaces;
}

const PlayerInfo* MainActivityRankLayer::getTopRankPlayerInfo(int rank) const {
    // Looked up without the index operator, which would add an empty entry for an unknown rank and
    // cannot be used on a const map.
    return m_topPlayers.contains(rank) ? m_topPlayers.at(rank).get() : nullptr;
}

int MainActivityRankLayer::getTopRankPlayerBattlePower(int rank) const {
    return m_topBattlePowers.contains(rank) ? m_topBattlePowers.at(rank) : 0;
}

Node* MainActivityRankLayer::makeRow(int index) const {
    const ActivityRankCell* band = bandAt(index);
    if (!band) return nullptr;
    // Half of 514 is 257, so arena rewards start at 257 in steps of 90, and battle power rewards
    // at 137 in steps of 82.
    constexpr float kMiddle = kRowSize.width / 2;
    auto* row =
        m_tab == Tab::arena ? make<MainActivityRankCell>(kMiddle, 90) : make<MainActivityRankCell>(kMiddle - 120, 82);
    row->updateInfo(*band);
    row->setTag(kRowTag);
    row->setMainActivityRankLayer(this);
    if (m_tab == Tab::arena) return row;
    const int rank = band->getTopRank();
    // Holder and battle power are looked up separately; either may be missing and is then left out
    // of the row.
    if (isOnPodium(*band)) row->showHolder(getTopRankPlayerInfo(rank), getTopRankPlayerBattlePower(rank));
    return row;
}

void MainActivityRankLayer::onactivatedEnd() {
    EventPanel::onactivatedEnd();
    // Asked for at each activation, so places and holders are renewed whenever the panel opens.
    WebApi::getActivityRankInfo({this, &MainActivityRankLayer::getActivityRankInfoSuccessed, Reply::failed});
}

void MainActivityRankLayer::getActivityRankInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    for (const auto& [tab, key] : {std::pair{Tab::arena, "compaignRank"}, {Tab::battlePower, "battlePowerRank"}}) {
        // A place that is missing or not an integer leaves the last known one, unlike the top
        // players below, which are replaced as a whole.
        if (reply->get(key).isInt()) m_ownRanks[tab] = reply->get(key).asInt();
    }

    m_topPlayers.clear();
    const JsonValue players = reply->get("topRankPlayerInfoArray");
    // The object's keys are places written as text, so "2" becomes entry 2 of the map.
    for (const std::string& rank : players.keys())
        m_topPlayers[StringUtil::toInt(rank)] = PlayerInfo::create(players[rank]);

    // Emptied with the top players, lest a rank whose holder has changed show the battle power of an earlier reply.
    m_topBattlePowers.clear();
    const JsonValue powers = reply->get("topRankPlayerBattlePowerArray");
    for (const std::string& rank : powers.keys()) {
        if (powers[rank].isInt()) m_topBattlePowers[StringUtil::toInt(rank)] = powers[rank].asInt();
    }
    // The full update is not needed, because the reply changes neither the period nor the
    // description.
    updateRank();
}

// Only a podium row with a known holder reacts. An id of 0 stands for no player and sends nothing.
void MainActivityRankLayer::rowTouched(int index) {
    const ActivityRankCell* band = bandAt(index);
    const PlayerInfo* holder = band && isOnPodium(*band) ? getTopRankPlayerInfo(band->getTopRank()) : nullptr;
    if (holder && holder->getId() != 0) getFriendInfo(holder->getId());
}

void MainActivityRankLayer::getFriendInfo(int playerId) {
    WebApi::getFriendInfo(playerId, {this, &MainActivityRankLayer::getFriendInfoSuccessed, Reply::failed});
}

void MainActivityRankLayer::getFriendInfoSuccessed(const char* body) {
    // The card opens only when the details have arrived, so a rejected reply leaves the panel as
    // it was.
    if (const auto reply = Reply::accept(body)) activatedTips(FriendInfo::create(reply->data()));
}

void MainActivityRankLayer::activatedTips(const FriendInfo* player) {
    // The card is made on the first use and then kept, so later players are shown on the same one.
    ui::lazyChild(this, m_card)->activate();
    m_card->updateInfo(player);
}
