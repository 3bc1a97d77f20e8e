/*
 * Draws the guild's home and opens the dialogs and screens reached from it. On entering, it either
 * asks the server for the guild's details or draws what is stored. A reply is first written into
 * the player's data, and updateInfo then redraws the labels, the member table and the badges from
 * there. Changes to a single member follow the same rule: the stored list is altered, then
 * updateInfo is called. A reply that shows the player has no guild leads to the no-guild screen
 * instead.
 */
#include "Scene/Guild/Home/GuildLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildDungeonRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Guild/Admin/GuildSetLayer.h"
#include "Scene/Guild/Dungeon/GuildDungeonLayer.h"
#include "Scene/Guild/GuildFlagPicker.h"
#include "Scene/Guild/GuildRules.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/Home/GuildAnnouncementLayer.h"
#include "Scene/Guild/Home/GuildFriendTips.h"
#include "Scene/Guild/Home/GuildMemberCell.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Checks.h"

namespace {

constexpr int kMenuPriority = -130;
/// The guild dungeon opens with this chapter.
constexpr int kFirstChapter = 3;
constexpr std::array kChaptersLeftToRight{kFirstChapter, 1, 2, 4, 5, 6};
constexpr int kMembersInView = 4;
constexpr float kStripRowHeight = 94;
constexpr int kStripRowsInView = 4;
constexpr float kFactsX = 883;

/// The player's own row shows the player's own records, which may be fresher than the list's.
Node* makeMemberCell(int index) {
    auto* cell = make<GuildMemberCell>();
    // guild::rowAt finds the row by this tag when it is tapped.
    cell->setTag(guild::kRowTag);
    DataManager* data = playerData();
    const std::vector<PlayerGuildInfo*> members = data->getGuildMemberVector();
    // An index past the stored list gets a row with no data, still tagged, instead of reading
    // beyond the end.
    if (index >= std::ssize(members)) return cell;

    const int playerId = members[index]->getPlayerId();
    if (guild::isSelf(playerId)) {
        cell->updateInfo(data->getPlayerGuildInfo(), data->getPlayerInfo(), data->getPlayerGuildBuild());
    } else {
        cell->updateInfo(members[index], data->getGuildPlayerInfo(playerId), data->getGuildBuildInfo(playerId));
    }
    return cell;
}

}  // namespace

GuildLayer::GuildLayer() {
    // Siblings of equal order are drawn as they were added, so the background and each panel come
    // before what lies on them.
    addBackground();
    menu()->setTouchPriority(kMenuPriority);
    addValuesBar();
    ui::stretched(background(), "guild_bk_panel.png", {620, 558}, {410, 287});
    addAnnouncement();
    addMemberTable();
    ui::stretched(background(), "guild_bk_panel.png", {306, 558}, {kFactsX, 287});
    addGuildFacts();
    addButtonStrip();
    addWayBack({this, &GuildLayer::returnMain});
}

void GuildLayer::addValuesBar() {
    float x = 198;
    const auto addCounter = [&](const std::string& icon) {
        // The step comes before placing, so the guild's coin is at 311, the first chapter's
        // counter at 424 and the sixth at 989.
        x += 113;
        return guild::addCounter(background(), icon, {x, 603}, 96).number;
    };
    m_guildMoney = addCounter(guild::kCoinPicture);
    // The map is keyed by chapter, not by place, so updateGuildValue needs no knowledge of the
    // order on screen.
    for (const int chapter : kChaptersLeftToRight) m_dkp[chapter] = addCounter(guild::dkpPicture(chapter));
}

void GuildLayer::addAnnouncement() {
    ui::stretched(background(), "guild_bk_well.png", {596, 94}, {410, 508});
    ui::sprite(background(), "guild_label_announcement.png", {160, 508});
    m_announcement = ui::paragraph(background(), "", 18, 375, {212, 542});
    m_editButton = ui::grayButton(menu(), "guild_btn_edit.png", {648, 508}, {this, &GuildLayer::editTouched});
}

void GuildLayer::addMemberTable() {
    const Size row = GuildMemberCell::kSize;
    // The table reads count and rows from the player's data when it asks for them, so a change
    // there shows after reloadData.
    m_members = ui::table(background(), {110, 17, row.width, kMembersInView * row.height}, controlPriority(),
                          {.size = row,
                           .count = [] { return playerData()->getGuildMemberCount(); },
                           .make = makeMemberCell,
                           .onTap = [this](int index) { memberTouched(index); }});
}

void GuildLayer::addGuildFacts() {
    MenuItem* flagButton =
        ui::button(menu(), "guild_flag_bg.png", {784, 518}, {this, &GuildLayer::flagTouched}).scale(0.75f);
    m_flag = ui::remotePicture(flagButton, "", flagButton->getContentCenter()).z(1);
    m_name = ui::label(background(), "", 24, {834, 534}, GAME_DEFAULT_TITLE_COLOR).anchor(Anchor::left);
    m_level = ui::bitmapLabel(background(), "", {834, 502}).anchor(Anchor::left);

    const auto addLine = [this](const char* captionKey, float y) {
        ui::label(background(), tr(captionKey), 18, {748, y}, GAME_DEFAULT_CONTENT_COLOR_1).anchor(Anchor::left);
        return ui::label(background(), "", 18, {860, y}).anchor(Anchor::left);
    };
    m_id = addLine("STRING_GUILD_LABEL_1", 467);
    m_memberCount = addLine("STRING_GUILD_LABEL_2", 446);
    m_rank = addLine("STRING_GUILD_LABEL_15", 425);
}

void GuildLayer::addButtonStrip() {
    constexpr int kRows = 5;
    constexpr float kWidth = 286;
    // Four rows of 94 make a window 376 high, while the five rows need 470, so one row is out of
    // view until the strip is scrolled.
    const Rect frame(kFactsX - kWidth / 2, 28, kWidth, kStripRowsInView * kStripRowHeight);
    ScrollView* strip = ui::scrollView(background(), frame, controlPriority());
    strip->setContainerSize({kWidth, kRows * kStripRowHeight});
    strip->scrollToTop();
    ui::sprite(background(), "guild_icon_arrow.png", {kFactsX, frame.maxY() + 3});
    ui::sprite(background(), "guild_icon_arrow.png", {kFactsX, frame.minY() - 5}).rotation(180);

    Menu* buttons = ui::gameMenu(strip);
    // Starting half a row above the content lets addRow step down before it places: from 517 the
    // first button lands at 423, the middle of the top row, and the fifth at 47.
    float y = (kRows + 0.5f) * kStripRowHeight;
    const auto addRow = [&](const char* picture, void (GuildLayer::*touched)()) {
        y -= kStripRowHeight;
        return ui::button(buttons, picture, {kWidth / 2, y}, {this, touched});
    };
    m_buildBadge = guild::addBadge(addRow("guild_btn_build.png", &GuildLayer::buildTouched));
    addRow("guild_btn_shop.png", &GuildLayer::shopTouched);
    addRow("guild_btn_battle.png", &GuildLayer::battleTouched);
    addRow("guild_btn_league.png", &GuildLayer::leagueTouched);
    m_settingsBadge = guild::addBadge(addRow("guild_btn_set.png", &GuildLayer::setTouched));
}

void GuildLayer::setTouchEnabled(bool enabled) {
    GuildScreen::setTouchEnabled(enabled);
    // The member table is switched together with the layer, so it takes no touches while the scene
    // shows another screen over the hidden home.
    m_members->setTouchEnabled(enabled);
}

void GuildLayer::onEnter() {
    GuildScreen::onEnter();
    // The flag is read and set back to true in one step. After scene(false) the first entry draws
    // the stored data, and a later entry fetches again unless the flag is cleared once more.
    if (std::exchange(m_needRefresh, true)) {
        initDate();
    } else {
        updateInfo();
    }
    Notifications::observe(Topic::kGuildValueChange, this, &GuildLayer::updateGuildValue);
}

void GuildLayer::onExit() {
    // This pairs with the observe in onEnter, so the layer is not notified while it is off the
    // stage.
    Notifications::remove(Topic::kGuildValueChange, this);
    GuildScreen::onExit();
}

// ---- The guild's details

void GuildLayer::initDate() {
    // Nothing is redrawn here; the screen keeps its old values until the reply has been stored.
    WebApi::getDetailGuildInfo({this, &GuildLayer::getDetailGuildInfoSuccessed, Reply::offerResend});
}

void GuildLayer::getDetailGuildInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Empty data means the player is in no guild any more, so the stored guild is dropped before
    // leaving.
    if (reply->data().empty()) {
        guild::forgetGuild();
        // The dungeon dialog is a child of the scene, not of this layer, so hiding the home would
        // leave it open over the no-guild screen.
        if (m_dungeonDialog) m_dungeonDialog->deactivate();
        return viewGuildNewLayer();
    }
    // The dungeon setting is stored before the guild is checked, so it is kept even when the reply
    // names no guild.
    reply->store(keys::guildDungeonSetting);
    if (!guild::namesGuild(*reply)) return viewGuildNewLayer();

    // These records must be stored before setRequireCount and updateInfo below, which both give up
    // when the player's guild record is missing.
    reply->store(keys::playerGuildInfo, keys::guildInfo, keys::playerGuildBuild);
    storeMembers(*reply);
    reply->store(keys::guildPlayerDkpArray);

    const JsonValue leagueFlag = reply->get("guildLeagueFlag");
    // Only a whole number 0 closes the league; a missing flag or another value leaves m_leagueOpen
    // as it was.
    if (leagueFlag.isInt() && leagueFlag.asInt() == 0) m_leagueOpen = false;
    if (const JsonValue count = reply->get("requireCount"); count.isInt()) setRequireCount(count.asInt());
    updateInfo();
}

void GuildLayer::updateInfo() {
    const GuildInfo* info = playerData()->getGuildInfo();
    // Both records are needed; without either, the screen keeps what it last showed.
    if (!info || !playerData()->getPlayerGuildInfo()) return;

    updateGuildValue();
    m_announcement->setText(info->getGuildAnnouncement());
    m_name->setText(info->getGuildName());
    m_level->setText(guild::levelText(guild::hallLevel()));
    guild::showFlag(m_flag, info->getFlagId());
    m_id->setText(std::to_string(info->getId()));
    m_rank->setText(guild::rankText(*info));
    // This also reloads the member table, so callers that changed a member need no reload of their
    // own.
    updateData();
    m_editButton->setEnabled(guild::may(GUILD_EVENT::editAnnouncement));
    m_buildBadge->setVisible(guild::hasOpenInvestment(playerData()->getPlayerGuildBuild(), guild::hallLevel()));
}

void GuildLayer::updateGuildValue() {
    m_guildMoney->setText(Util::getFormatNumber(guild::ownMoney()));
    // This runs from updateInfo and also alone on kGuildValueChange, so a change of money or DKP
    // does not rebuild the member table.
    for (const auto& [chapter, counter] : m_dkp) counter->setText(Util::getFormatNumber(guild::ownDkp(chapter)));
}

void GuildLayer::setRequireCount(int count) {
    // The count is kept even when there is no guild record to judge the player's rights by; the
    // badge is then left unchanged.
    m_requireCount = count;
    if (!playerData()->getPlayerGuildInfo()) return;
    // One waiting request is enough for the badge, but a player who may not handle requests never
    // sees it through this call.
    m_settingsBadge->setVisible(count >= 1 && guild::may(GUILD_EVENT::handleRequests));
}

// ---- Members

void GuildLayer::storeMembers(const Reply& reply) {
    // The old list is cleared first, so members who have left since the last reply do not stay in
    // it.
    playerData()->clearGuildMember();
    guild::addMembers(reply);
    for (PlayerGuildBuild* investments : reply.records<PlayerGuildBuild>("playerGuildBuildArray")) {
        // makeMemberCell looks these up by player id for the rows of the other members.
        playerData()->addGuildBuildInfo(investments);
    }
}

void GuildLayer::updateData() {
    // The text is members over the level's limit, such as "12/30". If the hall's level has no base
    // record the old text stays, and the table is still reloaded.
    if (const GuildBaseInfo* level = masterData()->getGuildBaseInfo(guild::hallLevel())) {
        m_memberCount->setText(fmt::format("{}/{}", playerData()->getGuildMemberCount(), level->getMemberCount()));
    }
    updateMember();
}

void GuildLayer::updateMember() {
    m_members->reloadData();
}

void GuildLayer::updateMember(int playerId, int post) {
    // Only the stored post changes here; the caller has to call updateInfo for the row to show it.
    playerData()->updateGuildMemberPost(playerId, post);
}

void GuildLayer::removeMember(int playerId) {
    playerData()->removeGuildMember(playerId);
    // The list is sorted again after the removal, but not redrawn, so updateInfo must follow here
    // too.
    playerData()->guildSort();
}

void GuildLayer::memberTouched(int index) {
    AudioManager::playUIOpenEffect();
    const auto* cell = guild::rowAt<GuildMemberCell>(m_members, index);
    // The row is null when it is out of view, and a player id of 0 marks a row that stands for
    // nobody.
    if (!cell || cell->getPlayerId() == 0) return;

    const FriendInfo* known = playerData()->getGuildFriendInfo(cell->getPlayerId());
    // A stored record that is still fresh opens the popup at once, without a request.
    if (known && !known->needRefresh()) return showMember(known);
    WebApi::getFriendInfo(cell->getPlayerId(), {this, &GuildLayer::getFriendInfoSuccessed, Reply::failed});
}

void GuildLayer::getFriendInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body, {.setsClock = false});
    if (!reply) return;
    FriendInfo* member = FriendInfo::create(reply->data());
    // Storing the record lets the next tap on this member skip the request while it is fresh.
    playerData()->setGuildFriendInfo(member);
    showMember(member);
}

void GuildLayer::showMember(const FriendInfo* member) {
    // The popup is told that this is a member, since it is opened from the member list, and its
    // buttons then depend on the posts.
    getGuildFriendTips()->updateInfo(member, true);
    m_memberDialog->activate();
}

// ---- Buttons

void GuildLayer::editTouched() {
    AudioManager::playUIOpenEffect();
    if (guild::may(GUILD_EVENT::editAnnouncement)) getGuildAnnouncementLayer()->activate();
}

void GuildLayer::flagTouched() {
    // The right is checked before the sound, so for a player who may not change the flag a tap
    // does nothing at all.
    if (!guild::may(GUILD_EVENT::changeFlag)) return;
    AudioManager::playUIOpenEffect();
    getGuildFlagLayer()->activate();
}

void GuildLayer::buildTouched() {
    AudioManager::playUIOpenEffect();
    getGuildScene()->viewGuildBuildLayer();
}

void GuildLayer::shopTouched() {
    AudioManager::playUIOpenEffect();
    if (!guild::requireHallLevel(gameConstant(KEY_GUILD_SHOP_OPEN_LEVEL), "STRING_GUILD_SHOP_TIP7")) return;
    getGuildScene()->activateGuildShopLayer();
}

void GuildLayer::battleTouched() {
    AudioManager::playUIOpenEffect();
    const GuildTopDungeon* first = masterData()->getGuildTopDungeon(kFirstChapter);
    // The chapter the dungeon opens with sets the hall level needed; if it has no master record,
    // the button just plays its sound.
    if (!first || !guild::requireHallLevel(first->getOpenLevel(), "STRING_GUILD_DUNGEON_LEVEL")) return;

    const GuildDungeonSetting* setting = playerData()->getGuildDungeonSetting();
    // One chosen chapter is enough: ids 0 and 4 open the dungeon, while 0 and 0, or no setting,
    // give the tip.
    const bool hasChapter = setting && (setting->getDungeonIdCur1() != 0 || setting->getDungeonIdCur2() != 0);
    if (ui::require(hasChapter, "STRING_GUILD_TIP")) viewGuildDungeonLayer();
}

void GuildLayer::leagueTouched() {
    AudioManager::playUIOpenEffect();
    // A closed league is reported before the hall's level, so the player is not told to raise the
    // hall for something that is not open.
    if (!m_leagueOpen) return TipsLayer::TipsOn("跨服战暂未开启");
    if (!guild::requireHallLevel(gameConstant(KEY_GUILD_FORTRESS_OPEN_LEVEL), "STRING_GUILD_SHOP_TIP8")) return;
    if (getGuildScene()) getGuildScene()->activateGuildLeagueLayer();
}

void GuildLayer::setTouched() {
    AudioManager::playUIOpenEffect();
    getGuildSetLayer()->activate();
}

// ---- Dialogs

void GuildLayer::viewGuildDungeonLayer() {
    // The scene may call this directly through viewGuildLayerAndShowDungeon, so the checks of
    // battleTouched may not have run.
    if (!getGuildScene()) return;
    if (!m_dungeonDialog) {
        const GuildDungeonSetting* setting = playerData()->getGuildDungeonSetting();
        if (!setting) return;
        // The dialog is added to the scene and kept; the setting is handed over when it is made,
        // and later calls just activate it.
        m_dungeonDialog = getGuildScene()->add(make<GuildDungeonLayer>(*setting));
        m_dungeonDialog->setGuildLayer(this);
    }
    m_dungeonDialog->activate();
}

GuildAnnouncementLayer* GuildLayer::getGuildAnnouncementLayer() {
    return dialog(m_announcementDialog);
}

GuildFlagLayer* GuildLayer::getGuildFlagLayer() {
    return dialog(m_flagDialog);
}

GuildSetLayer* GuildLayer::getGuildSetLayer() {
    return dialog(m_settingsDialog);
}

GuildFriendTips* GuildLayer::getGuildFriendTips() {
    // showMember relies on this call to fill m_memberDialog before it activates the popup.
    return dialog(m_memberDialog);
}
