/*
 * Runs the league screen from the first request to the last redraw. initData sends two web
 * requests, and once both are answered the screen is filled and the request to enter the league
 * goes out on the socket. The news that follows arrives in updateBattleStatus and updateBattleEnd,
 * which change m_group, m_leagueDay and m_fighting and then redraw from them. The map and the log
 * dialog are handed m_group and draw from it, so it has to be updated before they are. Dialogs are
 * null until first used, so the news handlers touch one only if it exists and is open.
 */
#include "Scene/Guild/League/GuildLeagueLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/Home/GuildFriendTips.h"
#include "Scene/Guild/League/GuildLeagueArrangeLayer.h"
#include "Scene/Guild/League/GuildLeagueBattleRankLayer.h"
#include "Scene/Guild/League/GuildLeagueCastleLayer.h"
#include "Scene/Guild/League/GuildLeagueDefenderLayer.h"
#include "Scene/Guild/League/GuildLeagueInfoPanel.h"
#include "Scene/Guild/League/GuildLeagueLogLayer.h"
#include "Scene/Guild/League/GuildLeagueMap.h"
#include "Scene/Guild/League/GuildLeagueMember.h"
#include "Scene/Guild/League/GuildLeagueShopLayer.h"
#include "Scene/Guild/League/GuildLeagueTipsLayer.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Checks.h"

namespace {

/// How long the members' summaries are used before they are fetched again.
constexpr int kMembersFreshSeconds = 300;
constexpr int kNotOpenPictures = 6;

GuildLeagueManager* channel() {
    return GuildLeagueManager::sharedInstance();
}

// Accepts null, which a dialog pointer is until the dialog is first asked for.
bool isOpen(const ActivateLayer* dialog) {
    return dialog && dialog->isActivate();
}

// Without a guild record for the player this fails with no message. With a record, the player's
// right is checked and the message key is passed along.
bool requireOfficer() {
    return playerData()->getPlayerGuildInfo() &&
           ui::require(guild::may(GUILD_EVENT::arrangeLeague), "STRING_GUILD_LEAGUE_TIPS27");
}

}  // namespace

GuildLeagueLayer::GuildLeagueLayer() {
    assets::loadSheet("image/ui/guild_league-0");
    assets::loadSheet("image/ui/guild_league-1");
    assets::loadSheet("image/ui/guild_league_2");
    enableTouch(Menu::kDefaultPriority, false);

    addBackground();
    addTitle("guild_league_label_title.png");
    addTopBar();
    addNotOpenPanel();
    addMap();
    m_info = ui::place(background(), make<GuildLeagueInfoPanel>(), {810, 260});
    addButtons();

    Notifications::observe(Topic::kGuildDefenderChange, this, &GuildLeagueLayer::updateGuildLeagueDefender);
    Notifications::observe(Topic::kPlayerGuildLeagueChange, this, &GuildLeagueLayer::updateTopInfo);
    // Comes last because the news handlers use m_map, m_info, m_notOpenPanel and m_logButton
    // without a null check.
    channel()->enterLayer(this);
}

void GuildLeagueLayer::addTopBar() {
    m_power = guild::addCounter(background(), "guild_league_power.png", {400, 606}, 130).number;
    ui::label(background(), tr("STRING_GUILD_LEAGUE_TIPS12"), 16, {480, 606}, GAME_FLAG_GREEN)
        .anchor(Anchor::left)
        .wrap(180);
    m_money = guild::addCounter(background(), "guild_league_money.png", {770, 606}, 130).number;
}

void GuildLeagueLayer::addNotOpenPanel() {
    Sprite* panel = ui::sprite(background(), "guild_league_bg_1_1.png", {337, 260});
    for (int index = 0; index < kNotOpenPictures; ++index) {
        // The files are numbered from 1 and the rows from 0: picture 1 sits 50 below the top,
        // picture 6 at 50 + 58 * 5 = 340.
        ui::sprite(panel, fmt::format("guild_league_label_not_open_{}.png", index + 1),
                   ui::belowTop(panel, 50 + 58 * index));
    }
    ui::paragraph(panel, tr("STRING_GUILD_LEAGUE_TIPS22_1"), 18, 420, {30, 118});
    ui::paragraph(panel, tr("STRING_GUILD_LEAGUE_TIPS22_2"), 18, 420, {30, 68});
    m_notOpenPanel = panel;
}

void GuildLeagueLayer::addMap() {
    // Stays hidden until initBattleStatus finds the own guild at war.
    m_map = ui::place(background(), make<GuildLeagueMap>(m_group), {337, 290}).hidden();
    for (int number = 1; number <= LeagueGroup::kCastles; ++number) {
        // The number is captured by value, since the loop variable is gone by the time a castle is
        // pressed.
        watch(m_map->getGuildLeagueBattleCastle(number), {.onPress = [this, number] { castleTouched(number); }});
    }
}

void GuildLeagueLayer::addButtons() {
    const auto add = [this](const char* picture, Vec2 position, void (GuildLeagueLayer::*touched)()) {
        return ui::button(menu(), picture, position, {this, touched});
    };
    addWayBack({this, &GuildLeagueLayer::returnTouched});
    m_logButton = add("guild_league_btn_log.png", {510, 42}, &GuildLeagueLayer::logTouched).hidden();
    add("guild_league_btn_change_formation.png", {812, 116}, &GuildLeagueLayer::changeFormationTouched);
    add("guild_league_btn_apply.png", {676, 44}, &GuildLeagueLayer::applyTouched);
    add("guild_league_btn_rank.png", {831, 44}, &GuildLeagueLayer::rankTouched);
    add("guild_league_btn_shop.png", {966, 44}, &GuildLeagueLayer::shopTouched);
    add("guild_league_icon_tips.png", {996, 540}, &GuildLeagueLayer::tipsTouched);
}

// ---- Entering and leaving

void GuildLeagueLayer::initData() {
    // Shows what is already stored, without waiting for either answer.
    updateGuildInfo();
    // Both flags are lowered before a request goes out. Each callback raises its own, and the
    // answers may come in either order.
    m_ownInfoFetched = false;
    m_leagueInfoFetched = false;

    // With a refresh at second 1000, the summaries still count as fresh at 1300, and from 1301 on
    // they are asked for again.
    const bool getAll = playerData()->getGuildInfoRefreshTime() + kMembersFreshSeconds < Util::getCurrentTime();
    WebApi::getGuildLeagueInfo2(getAll, {this, &GuildLeagueLayer::getOwnInfoSuccessed, Reply::offerResend});

    const auto own = league::ownGuild();
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // Without a guild or player record the second request is not sent. m_leagueInfoFetched then
    // stays false, and updateGuildLeagueInfo goes no further than its first line.
    if (!own || !player) return;
    WebApi::getGuildLeagueInfo1(own->serverId, own->guildId, playerData()->getGuildInfo()->getGuildBuild3Level(),
                                player->getId(), player->getPlayerName(), player->getPlayerModel(),
                                player->getPlayerFigure(), player->getPlayerLevel(),
                                {this, &GuildLeagueLayer::getLeagueInfoSuccessed, Reply::offerResend});
}

void GuildLeagueLayer::getOwnInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // An answer that is not accepted leaves m_ownInfoFetched as it was, so the league is not
    // entered on the strength of it.
    if (!reply) return;
    playerData()->setGuildInfoRefreshTime(Util::getCurrentTime());
    const JsonValue members = reply->get("friendInfoArray");
    for (const std::string& key : members.keys()) playerData()->setGuildFriendInfo(FriendInfo::create(members[key]));
    // Stored before updateGuildLeagueInfo runs, because the counters and the defenders are drawn
    // from the player data and not from the reply.
    reply->store(keys::playerLeagueShop, keys::playerGuildLeagueInfo);
    m_ownInfoFetched = true;
    updateGuildLeagueInfo();
}

void GuildLeagueLayer::getLeagueInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::guildLeagueArrange, keys::guildLeagueDefender);
    // The group needs the own status before the refresh below, since the fortress and the status
    // line read it through getOwnStatus.
    m_group.setOwnStatus(reply->record<GuildLeagueStatus>("guildLeagueStatus"));
    m_leagueInfoFetched = true;
    updateGuildLeagueInfo();
}

void GuildLeagueLayer::updateGuildLeagueInfo() {
    // Both callbacks end here. The first to arrive returns, and the second draws the screen and
    // sends the enter request.
    if (!m_ownInfoFetched || !m_leagueInfoFetched) return;
    updateGuildLeagueDefender();
    updateTopInfo();
    updateGuildLeagueFortress();
    updateGuildStatus();
    channel()->sendEnterGuildLeagueRequest();
}

void GuildLeagueLayer::setVisible(bool visible) {
    GuildScreen::setVisible(visible);
    if (!visible) leaveLeague(0);
}

void GuildLeagueLayer::onExit() {
    leaveLeague(-1);
    channel()->exitLayer();
    channel()->exitCastleLayer();
    // Undoes the two observe calls of the constructor, so that no notification calls into this
    // screen after it has left.
    Notifications::removeAll(this);
    GuildScreen::onExit();
}

void GuildLeagueLayer::leaveLeague(int groupIdWithoutStatus) {
    const GuildLeagueStatus* own = m_group.getOwnStatus();
    // The group id of the own status has precedence. The argument counts only without a status: 0
    // when the screen is hidden, -1 when it exits.
    channel()->sendExitGuildLeagueRequest(own ? own->getGroupId() : groupIdWithoutStatus);
}

// ---- News from the socket

void GuildLeagueLayer::updateBattleStatus(bool startDayFight, bool startFight, const Standings& standings,
                                          const Logs& logs, const Defenders& defenders, const Members& members,
                                          const Powers& powers) {
    // Both flags are taken over before the guild check, so they are current even if the rest is
    // skipped, and initBattleStatus below depends on them.
    m_leagueDay = startDayFight;
    m_fighting = startFight;
    if (!league::ownGuild()) return;
    m_group.enter(standings, logs, defenders, members, powers);
    initBattleStatus();
    updateGuildLeagueLog();
    // When a fight starts, the row changes from the chosen defenders to those who stand on the
    // posts.
    if (m_fighting) updateGuildLeagueDefender();
}

void GuildLeagueLayer::updateBattleStatus(const Standings& standings, const Logs& logs, const Defenders& defenders) {
    if (!league::ownGuild()) return;
    // The posts go in before the standings, because updateStandings may refresh the castle popup,
    // which can look up its guild's defenders in the group.
    for (GuildLeagueDefender* posts : defenders) m_group.update(posts);
    updateStandings(standings);
    // Only entries that arrive in this way send out a raider. Those that come with the full state
    // in the other overload appear as text alone.
    for (GuildLeagueLog* log : logs) createAction(log);
    m_group.addLogs(logs);
    updateGuildLeagueLog();
    // Follows addLogs, so that the reloaded table already counts the new entries.
    if (isOpen(m_log)) m_log->updateLog();
}

void GuildLeagueLayer::updateStandings(const Standings& standings) {
    // Remembered during the loop and shown after it, so that the popup is drawn when all standings
    // are in the group and sorted.
    const GuildLeagueStatus* inPopup = nullptr;
    for (GuildLeagueStatus* status : standings) {
        m_group.update(status);
        // Compares addresses after the update, so it holds only if the group now keeps this very
        // object as the own status.
        if (status == m_group.getOwnStatus()) {
            updateGuildLeagueDefender();
            updateGuildLeagueFortress();
        }
        if (isOpen(m_castlePopup) && m_castlePopup->getGuild() == league::GuildRef::of(*status)) inPopup = status;
    }
    sortGuildLeagueStatus();
    m_map->updateCastles();
    if (inPopup) m_castlePopup->updateInfo(inPopup, inPopup == m_group.getOwnStatus());
}

void GuildLeagueLayer::updateBattleEnd(bool endDayFight) {
    m_fighting = false;
    // If only the window ends, the league day goes on and a guild at war keeps its map, now with
    // the truce sign. If the day ends too, isAtWar turns false and the not-open panel returns.
    if (endDayFight) m_leagueDay = false;
    initBattleStatus();
}

// ---- Showing

bool GuildLeagueLayer::isAtWar() const {
    const GuildLeagueStatus* own = m_group.getOwnStatus();
    // On a league day a guild can still have group id 0. It then has no castle, sees the not-open
    // panel, and gets a message of its own from updateGuildStatus during a fight.
    return m_leagueDay && own && own->getGroupId() >= 1;
}

void GuildLeagueLayer::initBattleStatus() {
    // A popup from the previous phase is not carried into the next one. castleTouched opens it
    // again only while a fight is on.
    if (isOpen(m_castlePopup)) m_castlePopup->deactivate();
    m_notOpenPanel->setVisible(!isAtWar());
    m_map->setVisible(isAtWar());
    m_logButton->setVisible(isAtWar());
    if (isAtWar()) {
        // The order matters: the standings are sorted, then the guilds are given their castles,
        // and only then can the map ask who is on each. updateStandings sorts and redraws without
        // placing the guilds again.
        sortGuildLeagueStatus();
        m_group.placeCastles();
        m_map->updateCastles();
    }
    updateGuildStatus();
}

void GuildLeagueLayer::updateGuildInfo() {
    m_info->updateGuildInfo();
}

void GuildLeagueLayer::updateGuildLeagueFortress() {
    m_info->updateGuildLeagueFortress(m_group.getOwnStatus());
}

void GuildLeagueLayer::updateGuildForpressEffect() {
    m_info->updateGuildForpressEffect();
}

void GuildLeagueLayer::updateGuildLeagueLog() {
    m_map->updateGuildLeagueLog();
}

void GuildLeagueLayer::sortGuildLeagueStatus() {
    m_group.sortGuildLeagueStatus();
}

void GuildLeagueLayer::createAction(GuildLeagueLog* log) {
    if (log) m_map->createAction(*log);
}

void GuildLeagueLayer::removeAction(Node* node) {
    GuildLeagueMap::removeAction(node);
}

void GuildLeagueLayer::updateTopInfo() {
    const PlayerGuildLeagueInfo* purse = playerData()->getPlayerGuildLeagueInfo();
    // Without a record the counters keep the text they have.
    if (!purse) return;
    m_power->setText(std::to_string(purse->getLeaguePower()));
    m_money->setText(std::to_string(purse->getLeagueMoney()));
}

void GuildLeagueLayer::updateGuildStatus() {
    // The cases go from the outside in: no league day shows the arranged days, or nothing without
    // an arrangement; a league day between fights shows the next window; a fight shows a text that
    // depends on the own group.
    if (!m_leagueDay) {
        const GuildLeagueArrange* arrange = playerData()->getGuildLeagueArrange();
        if (!arrange) return m_info->showStatusWithoutCaption("");
        return m_info->showStatus(league::daysText(league::daysOf(*arrange)));
    }
    // Reached only on a league day, which is enough because the map is hidden on other days.
    m_map->setTruce(!m_fighting);
    if (!m_fighting) return m_info->showStatus(league::nextWindowText(Util::getCurrentTime()));

    const GuildLeagueStatus* own = m_group.getOwnStatus();
    if (own && own->getGroupId() != 0) return m_info->showStatus(tr("STRING_GUILD_LEAGUE_TIPS17_1"));
    m_info->showStatusWithoutCaption(own ? tr("STRING_GUILD_LEAGUE_TIPS17_2") : "");
}

void GuildLeagueLayer::updateGuildLeagueDefender() {
    m_info->updateGuildLeagueDefender(m_fighting);
    // The panel has just made new figures, so the press handlers must be attached again. Each one
    // keeps the player id its figure has now, and defenderTouched ignores an id without a stored
    // summary.
    for (GuildLeagueMember* figure : m_info->getDefenders()) {
        watch(figure, {.onPress = [this, playerId = figure->getPlayerId()] { defenderTouched(playerId); }});
    }
}

// ---- Touches

void GuildLeagueLayer::defenderTouched(int playerId) {
    const FriendInfo* player = playerData()->getGuildFriendInfo(playerId);
    if (!player) return;
    // The getter comes first because it makes the popup on first use; m_memberPopup may be null
    // before it. castleTouched relies on the same order.
    getGuildFriendTips()->updateInfo(player, false);
    m_memberPopup->activate();
}

void GuildLeagueLayer::castleTouched(int number) {
    // Outside the war a press is ignored silently. In the war but between two fights, the message
    // key is passed to the check.
    if (!isAtWar() || !ui::require(m_fighting, "STRING_GUILD_LEAGUE_TIPS24")) return;
    const GuildLeagueStatus* status = m_group.statusAt(number);
    // A castle without a guild opens nothing: the popup would show, and act on, the guild it showed last.
    if (!status) return;
    getGuildLeagueCastleLayer()->activate();
    channel()->enterCastleLayer(m_castlePopup);
    m_castlePopup->updateInfo(status, number == LeagueGroup::kOwnCastle);
}

void GuildLeagueLayer::returnTouched() {
    returnGuild();
}

void GuildLeagueLayer::changeFormationTouched() {
    AudioManager::playUIOpenEffect();
    // The checks run from left to right and stop at the first that fails: the player's right, then
    // the socket, and below them that no fight is running.
    if (!requireOfficer() || !ui::require(channel()->isSocketEnter(), "STRING_NETWORK_CONNECTING")) return;
    if (!ui::require(!m_fighting, "STRING_GUILD_LEAGUE_TIPS18")) return;
    getGuildLeagueDefenderLayer()->activate();
}

void GuildLeagueLayer::applyTouched() {
    AudioManager::playUIOpenEffect();
    // Unlike the formation, this dialog depends neither on the socket nor on the fight.
    if (!requireOfficer()) return;
    getGuildLeagueArrangeLayer()->activate();
}

void GuildLeagueLayer::rankTouched() {
    AudioManager::playUIOpenEffect();
    getGuildLeagueBattleRankLayer()->activate();
}

void GuildLeagueLayer::logTouched() {
    AudioManager::playUIOpenEffect();
    getGuildLeagueLogLayer()->activate();
}

void GuildLeagueLayer::tipsTouched() {
    AudioManager::playUIOpenEffect();
    getGuildLeagueTipsLayer()->activate();
}

void GuildLeagueLayer::shopTouched() {
    AudioManager::playUIOpenEffect();
    getGuildLeagueShopLayer()->activate();
}

GuildLeagueArrangeLayer* GuildLeagueLayer::getGuildLeagueArrangeLayer() {
    // The way back to this screen is set once, when the dialog is made. Later calls return the
    // dialog that was kept.
    if (!m_arrangement) ui::lazyChild(this, m_arrangement, nullptr)->setGuildLeagueLayer(this);
    return m_arrangement;
}

GuildLeagueDefenderLayer* GuildLeagueLayer::getGuildLeagueDefenderLayer() {
    return ui::lazyChild(this, m_formation);
}

GuildFriendTips* GuildLeagueLayer::getGuildFriendTips() {
    return ui::lazyChild(this, m_memberPopup);
}

GuildLeagueCastleLayer* GuildLeagueLayer::getGuildLeagueCastleLayer() {
    return ui::lazyChild(this, m_castlePopup, this);
}

GuildLeagueBattleRankLayer* GuildLeagueLayer::getGuildLeagueBattleRankLayer() {
    return ui::lazyChild(this, m_ranking);
}

GuildLeagueLogLayer* GuildLeagueLayer::getGuildLeagueLogLayer() {
    if (!m_log) ui::lazyChild(this, m_log, m_group)->setGuildLeagueLayer(this);
    return m_log;
}

GuildLeagueTipsLayer* GuildLeagueLayer::getGuildLeagueTipsLayer() {
    return ui::lazyChild(this, m_rules);
}

GuildLeagueShopLayer* GuildLeagueLayer::getGuildLeagueShopLayer() {
    if (!m_shop) {
        masterData()->initAllGuildLeagueShopList();
        ui::lazyChild(this, m_shop)->setGuildLeagueLayer(this);
    }
    return m_shop;
}

GuildLeagueBattleCastle* GuildLeagueLayer::getGuildLeagueBattleCastle(int number) const {
    // The map is null until addMap has run.
    return m_map ? m_map->getGuildLeagueBattleCastle(number) : nullptr;
}

Vec2 GuildLeagueLayer::getPosInfo(int number) {
    return GuildLeagueMap::getPosInfo(number);
}
