/*
 * Shows the bosses of one chapter under a bar with the player's DKP and fights left, and opens the
 * auction, drop and damage dialogs. The constructor builds empty widgets, so the chapter must be
 * set and updateInfo called before there is anything to see. updateInfo lists the bosses from the
 * master data at once and asks the server for their states. The reply fills m_states and the
 * player store, then the table and the bar are redrawn. The damage dialog reads its records from
 * that store and comes back to this screen to be removed.
 */
#include "Scene/Guild/Dungeon/GuildDungeonListLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Scene/Guild/Auction/GuildAuctionLayer.h"
#include "Scene/Guild/Dungeon/GuildDropLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonCell.h"
#include "Scene/Guild/Dungeon/GuildDungeonRules.h"
#include "Scene/Guild/Dungeon/GuildRecordLayer.h"
#include "Scene/Guild/GuildRules.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/ZOrder.h"

namespace {
constexpr int kMenuPriority = -203;
constexpr int kSceneDialogZ = 100;
constexpr Color3 kFightsLeftColor{0, 255, 0};
}  // namespace

GuildDungeonListLayer::GuildDungeonListLayer() {
    setTouchEnabled(false);
    addBackground();
    addTopBar();
    m_title = ui::sprite(addTitle(""), "guild_lbl_dungeon_title_red_1.png");
    addButtons();
    addTable();
}

void GuildDungeonListLayer::addTopBar() {
    // The chapter is not set yet, so chapter 1's picture holds the place until updateTopInfo puts
    // in the right one.
    m_dkp = guild::addCounter(background(), guild::dkpPicture(1), {380, 603}, 160);
    const Sprite* caption = ui::sprite(background(), "guild_lbl_left_times.png", {510, 603}).anchor(Anchor::left);
    // The number starts 6 to the right of the caption and the next picture 40, which leaves about
    // 34 for the digits.
    m_fightsLeft = ui::label(background(), "", 20, ui::rightOf(caption, 6), kFightsLeftColor).anchor(Anchor::left);
    ui::sprite(background(), "guild_lbl_add_day.png", ui::rightOf(caption, 40)).anchor(Anchor::left);
}

void GuildDungeonListLayer::addButtons() {
    Menu* buttons = ui::menu(this, kMenuPriority);
    ui::button(buttons, "guild_btn_hurt.png", ui::visiblePoint(Anchor::topRight) + Vec2(-150, -100),
               {this, &GuildDungeonListLayer::onClickHurt});
    addWayBack({this, &GuildDungeonListLayer::onClickReturn}, kMenuPriority);
}

void GuildDungeonListLayer::addTable() {
    // The callbacks read m_dungeons when they are called, so any change to that list must be
    // followed by reloadData.
    m_table = ui::table(background(), {160, 0, 820, 500}, kTablePriority,
                        {.size = {820, 205},
                         .count = [this] { return static_cast<int>(m_dungeons.size()); },
                         .make = [this](int index) { return makeCell(index); },
                         .corner = Vec2()})
                  .z(100);
}

Node* GuildDungeonListLayer::makeCell(int index) {
    // The first row, and a row whose predecessor has no state, gets guild::kNoBossBefore (-1),
    // which keeps a missing state apart from a boss at 0 health.
    const PlayerGuildDungeonInfo* before = index > 0 ? stateOf(*m_dungeons[index - 1]) : nullptr;
    GuildDungeon* dungeon = m_dungeons[index];
    auto* cell =
        make<GuildDungeonCell>(this, dungeon, stateOf(*dungeon), before ? before->getBlood() : guild::kNoBossBefore);
    cell->setTouchPriority(kTablePriority);
    return cell;
}

PlayerGuildDungeonInfo* GuildDungeonListLayer::stateOf(const GuildDungeon& dungeon) const {
    const auto found = m_states.find(dungeon.getBossId());
    return found == m_states.end() ? nullptr : found->second.get();
}

void GuildDungeonListLayer::updateInfo() {
    updateTopInfo();
    m_title->setPicture(fmt::format("guild_lbl_dungeon_title_red_{}.png", m_topDungeonId));
    // Rows keep the order of the master data; makeCell depends on it when it takes the row above
    // as the boss before.
    m_dungeons.clear();
    for (GuildDungeon* dungeon : masterData()->getAllGuildDungeon()) {
        if (dungeon->getTopDungeonId() == m_topDungeonId) m_dungeons.emplace_back(dungeon);
    }
    // The rows appear before the server answers, with whatever states m_states already holds.
    m_table->reloadData();
    WebApi::getGuildBossInfo(guild::ownId(), m_topDungeonId,
                             {this, &GuildDungeonListLayer::getBossInfoSuccess, &GuildDungeonListLayer::apiFailed});
}

void GuildDungeonListLayer::updateTopInfo() {
    m_dkp.icon->setPicture(guild::dkpPicture(m_topDungeonId));
    m_dkp.number->setText(Util::getFormatNumber(guild::ownDkp(m_topDungeonId)));
    if (const PlayerGuildInfo* membership = playerData()->getPlayerGuildInfo()) {
        m_fightsLeft->setText(std::to_string(membership->getGuildValue()));
    }
}

void GuildDungeonListLayer::getBossInfoSuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply || reply->data().isNull()) return;

    // An empty list leaves the known states alone. A filled one replaces them all, so a boss
    // missing from it loses its state.
    if (const auto states = reply->records<PlayerGuildDungeonInfo>("playerGuildDungeon"); !states.empty()) {
        m_states.clear();
        for (PlayerGuildDungeonInfo* state : states) m_states[state->getBossId()] = state;
        m_table->reloadData();
    }
    // Cleared even if the reply brings no records, so old damage does not linger in the store.
    playerData()->clearGuildRecord();
    for (PlayerGuildDungeonRecord* record : reply->records<PlayerGuildDungeonRecord>("playerGuildRecord")) {
        playerData()->setPlayerGuildRecord(record);
    }
    if (reply->get("guildPlayerDkpArray").isArray()) {
        // The store comes first, because updateTopInfo reads the DKP back from it.
        reply->store(keys::guildPlayerDkpArray);
        updateTopInfo();
        Notifications::post(Topic::kGuildValueChange);
    }
}

void GuildDungeonListLayer::activateGuildAuctionLayer(int bossId) {
    ui::lazyChild(this, m_auction, this)->activate();
    m_auction->setInfo(bossId);
}

void GuildDungeonListLayer::activateGuildDropLayer(GuildDungeon* dungeon) {
    // Made once and reused, so it needs its dungeon and a refresh before each activation.
    if (!m_drops) {
        m_drops = getGuildScene()->add(make<GuildDropLayer>(), {}, kSceneDialogZ);
        m_drops->setGuildDungeonListLayer(this);
    }
    m_drops->setGuildDungeon(dungeon);
    m_drops->updateInfo();
    m_drops->activate();
}

void GuildDungeonListLayer::activateGuildRecordLayer() {
    // m_records stays set while the dialog is open, so a second tap does not stack another.
    if (m_records) return;
    m_records = getGuildScene()->add(make<GuildRecordLayer>(this, m_topDungeonId), {}, kSceneDialogZ);
    m_records->activate();
}

void GuildDungeonListLayer::deactivateGuildRecordLayer() {
    if (!m_records) return;
    // The tag is worked out from the dialog's z-order (ZORDER_MASK + 100 for a z of 100), so this
    // must run before m_records is cleared.
    getGuildScene()->removeChildByTag(ZORDER_MASK + m_records->getZOrder());
    std::exchange(m_records, nullptr)->removeFromParent();
}

void GuildDungeonListLayer::onClickHurt() {
    AudioManager::playUIOpenEffect();
    activateGuildRecordLayer();
}

void GuildDungeonListLayer::onClickReturn() {
    AudioManager::playUICloseEffect();
    getGuildScene()->viewGuildLayerAndShowDungeon();
}

void GuildDungeonListLayer::apiFailed() {
    Reply::failed();
}
