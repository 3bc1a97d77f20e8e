/*
 * Fetches the join requests once the dialog has finished opening, lists them and sends the
 * player's answers. m_requests gives the order of the rows, while m_applicants is looked up by
 * player id, so a request can be listed without its applicant's record. A row's button calls
 * requireIsAgree(); after a successful reply the request is erased, the table is rebuilt and the
 * home gets the new count. A separate button toggles how players join.
 */
#include "Scene/Guild/Admin/GuildRequireLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/Home/GuildFriendTips.h"
#include "Scene/Guild/Home/GuildLayer.h"
#include "Web/WebApi.h"

namespace {
constexpr int kLevel = 2;
constexpr int kLeastRows = 3;
}  // namespace

GuildRequireLayer::GuildRequireLayer() : GuildDialog(kLevel) {
    addFrame(frames::kList, "guild_label_require.png");
    // The list has at least three rows: with one request, rows 1 and 2 are cells that show only
    // their separator.
    m_table = ui::table(panel(), {11, 72, GuildRequireCell::kSize.width, 320}, controlPriority(),
                        {.size = GuildRequireCell::kSize,
                         .count = [this] { return std::max(kLeastRows, static_cast<int>(m_requests.size())); },
                         .make = [this](int index) { return makeCell(index); },
                         .onTap = [this](int index) { cellTouched(index); }});
    m_joinMode =
        ui::button(menu(), "guild_btn_off.png", {80, 42}, {this, &GuildRequireLayer::shiftBtnTouched}).scale(0.8f);
    ui::label(panel(), tr("STRING_GUILD_LABEL_14"), 20, {135, 42}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left);
}

Node* GuildRequireLayer::makeCell(int index) {
    auto* cell = make<GuildRequireCell>();
    cell->setTouchPriority(getTouchPriority());
    cell->setGuildRequireLayer(this);
    cell->setTag(guild::kRowTag);
    // Rows past the last request are left unfilled and keep player id 0, which cellTouched() and
    // requireIsAgree() both turn away.
    if (index < std::ssize(m_requests)) {
        const auto applicant = m_applicants.find(m_requests[index]->getPlayerId());
        cell->updateInfo(*m_requests[index], applicant == m_applicants.end() ? nullptr : applicant->second.get());
    }
    return cell;
}

void GuildRequireLayer::onactivatedEnd() {
    GuildDialog::onactivatedEnd();
    // takeRequests() only adds to m_applicants, so this is what drops the applicants of an earlier
    // fetch. It has to run before the new records are taken, or it would empty the fresh list.
    const auto forget = [this] {
        m_requests.clear();
        m_applicants.clear();
    };
    const auto done = [this](const Reply& reply) { takeRequests(reply); };
    WebApi::getRequireList(guild::answeredBy({.dialog = this, .home = home(), .onAnyResult = forget, .onDone = done}));
}

void GuildRequireLayer::takeRequests(const Reply& reply) {
    guild::storeGuild(reply);
    m_requests = reply.records<GuildRequire>("guildRequireArray");
    for (PlayerInfo* player : reply.records<PlayerInfo>("playerInfoArray")) m_applicants[player->getId()] = player;
    updateInfo();
}

void GuildRequireLayer::updateInfo() {
    // The picture stays as it was when there is no guild record or the type is neither of these
    // two.
    if (const GuildInfo* info = playerData()->getGuildInfo()) {
        if (info->getApplyType() == GuildInfo::joinByRequest) m_joinMode->changeImage("guild_btn_off.png");
        if (info->getApplyType() == GuildInfo::joinAtOnce) m_joinMode->changeImage("guild_btn_on.png");
    }
    m_table->reloadData();
}

void GuildRequireLayer::requireIsAgree(bool agree, int playerId) {
    if (playerId == 0) return;
    // The request is remembered by player id and not by row, because rows may move or be fetched
    // again before the reply comes.
    const auto done = [this, agree, playerId](const Reply& reply) {
        if (agree) takeNewMember(reply);
        removeRequest(playerId);
    };
    // If the answer is not allowed, this callback leaves the list alone and only passes the
    // present count to the home.
    const WebCallbacks callbacks = guild::answeredBy(
        {.dialog = this, .home = home(), .onDone = done, .afterNotAllowed = [this] { reportCount(); }});
    if (agree) {
        WebApi::agreeGuildRequire(playerId, callbacks);
    } else {
        WebApi::ignoreGuildRequire(playerId, callbacks);
    }
}

void GuildRequireLayer::takeNewMember(const Reply& reply) {
    guild::storeGuild(reply);
    // Has to come before addMembers(), or it would clear the members just added.
    playerData()->clearGuildMemberOnly();
    // The players are stored before the sort, or the new member would not be sorted by his level.
    guild::addMembers(reply);
    if (home()) home()->updateData();
}

void GuildRequireLayer::removeRequest(int playerId) {
    const auto request = std::ranges::find(m_requests, playerId, &GuildRequire::getPlayerId);
    // The request may already be gone, for instance after a new fetch. Nothing is erased then, but
    // the table is still rebuilt and the count reported.
    if (request != m_requests.end()) m_requests.erase(request);
    m_table->reloadData();
    reportCount();
}

void GuildRequireLayer::reportCount() {
    if (home()) home()->setRequireCount(static_cast<int>(m_requests.size()));
}

void GuildRequireLayer::cellTouched(int index) {
    AudioManager::playUIOpenEffect();
    const auto* cell = guild::rowAt<GuildRequireCell>(m_table, index);
    // Padding rows have id 0, and tapping one's own row opens nothing.
    if (!cell || cell->getPlayerId() == 0 || guild::isSelf(cell->getPlayerId())) return;
    WebApi::getFriendInfo(cell->getPlayerId(), {this, &GuildRequireLayer::getFriendInfoSuccessed, Reply::failed});
}

void GuildRequireLayer::getFriendInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // getGuildFriendTips() creates the dialog on first use and sets m_applicantDialog, so the next
    // line depends on this call.
    getGuildFriendTips()->updateInfo(FriendInfo::create(reply->data()), false);
    m_applicantDialog->activate();
}

GuildFriendTips* GuildRequireLayer::getGuildFriendTips() {
    return ui::lazyChild(this, m_applicantDialog);
}

void GuildRequireLayer::shiftBtnTouched() {
    AudioManager::playUIOpenEffect();
    const GuildInfo* info = playerData()->getGuildInfo();
    if (!info) return;
    const auto done = [this](const Reply& reply) {
        guild::storeGuild(reply);
        updateInfo();
    };
    // Request mode turns into joining at once, and any other value turns into request mode. The
    // button's picture changes only after the reply has been stored.
    const bool byRequest = info->getApplyType() == GuildInfo::joinByRequest;
    WebApi::setApplyType(byRequest ? GuildInfo::joinAtOnce : GuildInfo::joinByRequest,
                         guild::answeredBy({.dialog = this, .home = home(), .onDone = done}));
}

GuildRequireCell::GuildRequireCell() : m_menu(ui::menu(this)) {
    setContentSize(kSize);
    guild::addSeparator(this, guild::kWideRowStretch);
}

void GuildRequireCell::setTouchPriority(int priority) {
    m_menu->setTouchPriority(priority - 1);
}

// Adds children without removing earlier ones, so a cell is filled once; makeCell() builds a new
// cell each time. The two buttons are added even without an applicant's record, so such a request
// can still be answered.
void GuildRequireCell::updateInfo(const GuildRequire& request, const PlayerInfo* applicant) {
    m_playerId = request.getPlayerId();
    if (applicant) {
        ui::place(this, guild::makeFramed(pictures::portrait(applicant->getPlayerFigure())), {65, 50});
        ui::label(this, applicant->getPlayerName(), 20, {180, 50}, GAME_DEFAULT_TITLE_COLOR);
        ui::bitmapLabel(this, guild::levelText(applicant->getPlayerLevel()), {280, 50});
    }
    ui::button(m_menu, "guild_btn_agree.png", {490, 50}, {this, &GuildRequireCell::agreeTouched});
    ui::button(m_menu, "guild_btn_ignore.png", {625, 50}, {this, &GuildRequireCell::ignoreTouched});
}

void GuildRequireCell::agreeTouched() {
    AudioManager::playUIOpenEffect();
    if (m_list) m_list->requireIsAgree(true, m_playerId);
}

void GuildRequireCell::ignoreTouched() {
    AudioManager::playUIOpenEffect();
    if (m_list) m_list->requireIsAgree(false, m_playerId);
}
