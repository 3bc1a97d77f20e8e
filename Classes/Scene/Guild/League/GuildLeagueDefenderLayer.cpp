/*
 * Lets the player see who defends the own castle and put guild members on its posts. The roster
 * base owns the table, the hero details and the building blocks of a row; the formation and the
 * chooser each supply their rows, and the row classes call back into their dialog to draw
 * themselves. A button in the formation opens the chooser for that post, whose choice goes to the
 * server. The reply is stored in playerData(), and a notice then makes the formation reload from
 * there. A row must be given its dialog before its updateInfo().
 */
#include "Scene/Guild/League/GuildLeagueDefenderLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildLeagueRecords.h"
#include "Model/Guild/GuildRecords.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Guild/GuildWidgets.h"
#include "Scene/Guild/League/GuildLeagueMember.h"
#include "Scene/Guild/League/LeagueRules.h"
#include "Web/WebApi.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/CommitLayer.h"
#include "Widget/Tips/HeroInfoTips.h"

namespace {

constexpr int kFormationLevel = 1;
constexpr int kChooserLevel = 2;
constexpr Size kRowSize{707, 190};
// Makes the table 190 * 1.75 = 332.5 high, so a second row is cut off at rest.
constexpr float kRowsInView = 1.75f;
constexpr Vec2 kPortraitPosition{66, 136};
constexpr int kHeroPanelZ = 5;

std::set<int> chosenDefenders() {
    // No record of the posts counts as nobody chosen.
    const GuildLeagueDefender* posts = playerData()->getGuildLeagueDefender();
    return posts ? posts->getDefenderSetSet() : std::set<int>();
}

/// The posts for which `holder` names somebody.
int countFilled(const GuildLeagueDefender& posts, int (GuildLeagueDefender::*holder)(int) const) {
    int count = 0;
    // Each comparison adds 0 or 1: holders 7, 0, 9, 0, 4 give 3. The getter is a parameter because
    // callers count by different ones.
    for (int post = 1; post <= GuildLeagueDefender::kPosts; ++post) count += (posts.*holder)(post) != 0;
    return count;
}

}  // namespace

GuildLeagueRosterLayer::GuildLeagueRosterLayer(int level, const char* title) : DialogLayer(level) {
    addFrame(frames::kWide, title);
    // Both callbacks end in pure virtual methods, so the table must not call them while this
    // constructor is still running; the derived class answers them later.
    m_table = ui::table(
        panel(), {64, 56, kRowSize.width, kRowSize.height * kRowsInView}, controlPriority(2),
        {.size = kRowSize, .count = [this] { return countRows(); }, .make = [this](int i) { return makeRow(i); }});
    onAnyTouch([this] { hideHeroInfoTips(); });
}

void GuildLeagueRosterLayer::hideHeroInfoTips() {
    // The panel does not exist until a hero's details are first shown.
    if (m_heroPanel) m_heroPanel->setVisible(false);
}

void GuildLeagueRosterLayer::showTeam(Node* row, const FriendInfo& player) {
    GuildLeagueMember* portrait = ui::place(row, make<GuildLeagueMember>(), kPortraitPosition);
    portrait->updateInfo(&player);
    // The tag carries the hero id for the tap, here that of the castellan, whom the portrait
    // stands for. The cards below do the same with their own heroes.
    portrait->setTag(player.getCastellanHeroId());
    onTap(portrait, [this, portrait] { heroTouched(portrait->getTag()); });
    ui::label(row, player.getPlayerName(), 18, {122, 152}, GAME_DEFAULT_TIPS_COLOR_3).anchor(Anchor::left);
    ui::label(row, fmt::format("{}{}", tr("STRING_GUILD_LEAGUE_TIPS11"), player.getBattlePower()), 18, {122, 122})
        .anchor(Anchor::left);

    // Only shown cards advance x, so skipping the castellan leaves no gap: the cards stand at 66,
    // 154, 242 and so on, wherever he is in the array. The children are only added, never cleared,
    // hence one call for each new row.
    float x = kPortraitPosition.x;
    for (const PlayerHero* hero : player.getHeroArray()) {
        if (hero->getIsCastellan()) continue;
        Node* card = ui::place(row, ui::littleHeroCard(hero), {x, 51}).scale(0.75f).tag(hero->getId());
        onTap(card, [this, card] { heroTouched(card->getTag()); });
        x += 88;
    }
}

void GuildLeagueRosterLayer::markAsDefender(Node* row) {
    ui::sprite(row, "guild_league_label_formation_cur.png", {610, 140});
}

void GuildLeagueRosterLayer::addRowButton(Menu* rowMenu, const char* picture, std::function<void()> touched, int tag) {
    // Sits below the mark of markAsDefender(), at the same x, so a row can carry both. The sound
    // is played here, and the callbacks need not do it.
    ui::button(rowMenu, picture, {610, 56}, [touched = std::move(touched)] {
        AudioManager::playUIOpenEffect();
        touched();
    }).tag(tag);
}

void GuildLeagueRosterLayer::heroTouched(int heroId) {
    AudioManager::playUIOpenEffect();
    // The tap is still heard, but there is no hero to ask for.
    if (heroId == 0) return;
    // apiFailed is virtual, so a failure reaches the dialog that is open: the formation reports
    // it, the chooser lets it pass.
    WebApi::getHeroSimpleInfo(
        heroId, {this, &GuildLeagueRosterLayer::getHeroSimpleInfoSuccessed, &GuildLeagueRosterLayer::apiFailed});
}

void GuildLeagueRosterLayer::getHeroSimpleInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (reply) viewHeroInfoTips(SimpleHeroInfo::create(reply->data()));
}

BaseHeroInfoTips* GuildLeagueRosterLayer::getBaseHeroInfoTips() {
    if (!m_heroPanel) {
        m_heroPanel =
            ui::place(this, BaseHeroInfoTips::create(), ui::visibleCenter() + Vec2(-200, -6)).z(kHeroPanelZ).hidden();
    }
    return m_heroPanel;
}

void GuildLeagueRosterLayer::viewHeroInfoTips(SimpleHeroInfo* hero) {
    // The getter comes first because it creates m_heroPanel, which the next line uses directly.
    // The panel is filled before it is shown, so the previous hero does not appear in it.
    getBaseHeroInfoTips()->updateInfo(hero);
    m_heroPanel->setVisible(true);
}

// ---- The chooser

GuildLeagueDefenderLayer2::GuildLeagueDefenderLayer2()
    : GuildLeagueRosterLayer(kChooserLevel, "guild_league_label_choose.png") {}

GuildLeagueDefenderLayer2::~GuildLeagueDefenderLayer2() = default;

void GuildLeagueDefenderLayer2::onactivatedEnd() {
    GuildLeagueRosterLayer::onactivatedEnd();
    // The list is built at every opening, so it follows changes in the guild and in the posts
    // since the last one.
    initInfo();
}

void GuildLeagueDefenderLayer2::initInfo() {
    // A copy of the list, so sorting leaves the order in playerData() untouched. Members that
    // compare equal keep the order they have there.
    std::vector<PlayerGuildInfo*> members = playerData()->getGuildMemberVector();
    std::ranges::stable_sort(members, GuildLeagueMemberSort{chosenDefenders()});
    // Held by Ref, so the rows' members stay alive even if the store replaces its own list while
    // the dialog is open.
    m_members.assign(members.begin(), members.end());
    table()->reloadData();
}

Node* GuildLeagueDefenderLayer2::makeRow(int index) {
    GuildLeagueDefenderCell2* row = make<GuildLeagueDefenderCell2>();
    row->setTouchPriority(rowPriority());
    row->setGuildLeagueDefenderLayer2(this);
    // An index past the end gives a bare row instead of reading outside the list. The dialog is
    // set above because updateInfo() draws through it.
    row->updateInfo(index < std::ssize(m_members) ? m_members[index].get() : nullptr);
    return row;
}

void GuildLeagueDefenderLayer2::changeBattlePlayer(int playerId) {
    const auto own = league::ownGuild();
    // Without a member or an own guild there is nothing to send, and the chooser stays open.
    if (playerId == 0 || !own) return;
    WebApi::setGuildLeagueDefender(own->serverId, own->guildId, m_post, playerId,
                                   {this, &GuildLeagueDefenderLayer2::changeBattlePlayerSuccessed});
}

void GuildLeagueDefenderLayer2::changeBattlePlayerSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A refused reply leaves the chooser open and the posts as they were, so the player can choose
    // again.
    if (!reply) return;
    // Must come before the notice: updateMember() in the formation runs on it and reads the posts
    // from the store.
    reply->store(keys::guildLeagueDefender);
    deactivate();
    Notifications::post(Topic::kGuildDefenderChange);
}

// ---- The formation

GuildLeagueDefenderLayer::GuildLeagueDefenderLayer()
    : GuildLeagueRosterLayer(kFormationLevel, "guild_league_label_formation.png") {
    // Lets the formation follow a choice made in the chooser without the chooser knowing about it.
    Notifications::observe(Topic::kGuildDefenderChange, this, &GuildLeagueDefenderLayer::updateMember);
}

void GuildLeagueDefenderLayer::onactivatedEnd() {
    GuildLeagueRosterLayer::onactivatedEnd();
    updateMember();
}

void GuildLeagueDefenderLayer::updateMember() {
    // Also cleared here, or closing would not ask about a post whose row shows it empty.
    league::clearDepartedDefenders();
    table()->reloadData();
}

int GuildLeagueDefenderLayer::countRows() const {
    return GuildLeagueDefender::kPosts;
}

Node* GuildLeagueDefenderLayer::makeRow(int index) {
    // Rows count from 0 and posts from 1, so the top row is post 1.
    const int post = index + 1;
    const GuildLeagueDefender* posts = playerData()->getGuildLeagueDefender();
    GuildLeagueDefenderCell1* row = make<GuildLeagueDefenderCell1>();
    row->setTag(guild::kRowTag);
    row->setTouchPriority(rowPriority());
    row->setGuildLeagueDefenderLayer(this);
    // Without a record of the posts, every row is drawn as an empty post.
    row->updateInfo(posts ? playerData()->getGuildPlayerGuildInfo(posts->getDefenderSet(post)) : nullptr, post);
    return row;
}

void GuildLeagueDefenderLayer::apiFailed() {
    Reply::failed();
}

void GuildLeagueDefenderLayer::activateMemberLayer(int post) {
    const GuildLeagueDefender* posts = playerData()->getGuildLeagueDefender();
    // When the posts hold as many people as the guild has members, nobody is left to choose: 3
    // filled posts in a guild of 3 end in the tip, in a guild of 4 the chooser opens. Without a
    // record the test is skipped.
    if (posts && countFilled(*posts, &GuildLeagueDefender::getDefender) >= playerData()->getGuildMemberCount()) {
        return TipsLayer::TipsOn("无可上阵的成员!");
    }
    // The getter makes the chooser, so m_chooser is set on the next line. The post may follow the
    // activation, as it is read only when a member is picked.
    getGuildLeagueDefenderLayer2()->activate();
    m_chooser->setIdx(post);
}

GuildLeagueDefenderLayer2* GuildLeagueDefenderLayer::getGuildLeagueDefenderLayer2() {
    return ui::lazyChild(this, m_chooser);
}

void GuildLeagueDefenderLayer::closeTouched() {
    AudioManager::playUICloseEffect();
    const GuildLeagueDefender* posts = playerData()->getGuildLeagueDefender();
    // Closes at once when all five posts have somebody chosen, or when there is no record to judge
    // by. With four of five the player is asked first, and only a yes leads to close().
    if (!posts || countFilled(*posts, &GuildLeagueDefender::getDefenderSet) == GuildLeagueDefender::kPosts) {
        return deactivate();
    }
    CommitLayer::CommitOn(tr("STRING_GUILD_LEAGUE_TIPS21"), weakCall(this, &GuildLeagueDefenderLayer::close));
}

// ---- The rows

GuildLeagueDefenderCell1::GuildLeagueDefenderCell1() : Sprite("guild_league_cell_bg.png"), m_menu(ui::gameMenu(this)) {}

void GuildLeagueDefenderCell1::setTouchPriority(int priority) {
    m_menu->setTouchPriority(priority);
}

void GuildLeagueDefenderCell1::updateInfo(const PlayerGuildInfo* member, int post) {
    if (!m_dialog) return;
    // Keeps the post by value, since the button calls it long after this method has returned.
    const auto choose = [this, post] { changeTouched(post); };
    if (!member) {
        // An empty post shows a portrait without a hero, and a button that opens the same chooser
        // as the one for a change.
        ui::place(this, make<GuildLeagueMember>(), kPortraitPosition);
        ui::label(this, tr("STRING_GUILD_LEAGUE_TIPS10"), 20, {122, 136}, GAME_DEFAULT_TIPS_COLOR_1)
            .anchor(Anchor::left);
        return m_dialog->addRowButton(m_menu, "guild_league_btn_battle.png", choose, post);
    }
    m_playerId = member->getPlayerId();
    const FriendInfo* player = playerData()->getGuildFriendInfo(m_playerId);
    // Without details of the member the row stays blank, without mark or button.
    if (!player) return;
    m_dialog->markAsDefender(this);
    m_dialog->showTeam(this, *player);
    m_dialog->addRowButton(m_menu, "guild_league_btn_change.png", choose, post);
}

void GuildLeagueDefenderCell1::heroTouched(int heroId) {
    if (m_dialog) m_dialog->heroTouched(heroId);
}

void GuildLeagueDefenderCell1::changeTouched(int post) {
    if (m_dialog) m_dialog->activateMemberLayer(post);
}

GuildLeagueDefenderCell2::GuildLeagueDefenderCell2() : Sprite("guild_league_cell_bg.png"), m_menu(ui::gameMenu(this)) {}

void GuildLeagueDefenderCell2::setTouchPriority(int priority) {
    m_menu->setTouchPriority(priority);
}

void GuildLeagueDefenderCell2::updateInfo(const PlayerGuildInfo* member) {
    // Comes before the check of the dialog, as the bare row needs none.
    if (!member) {
        ui::sprite(this, "hero_border_2.png", kPortraitPosition).scale(0.75f);
        return;
    }
    if (!m_dialog) return;
    m_playerId = member->getPlayerId();
    // Somebody who already holds a post gets the mark in place of the button, so he cannot be
    // picked for a second one from here.
    if (chosenDefenders().contains(m_playerId)) {
        m_dialog->markAsDefender(this);
    } else {
        m_dialog->addRowButton(m_menu, "guild_league_btn_battle.png", [this] { battleTouched(); });
    }
    // Comes last and may fail alone: a member without details keeps his mark or button and only
    // lacks the team.
    if (const FriendInfo* player = playerData()->getGuildFriendInfo(m_playerId)) m_dialog->showTeam(this, *player);
}

void GuildLeagueDefenderCell2::heroTouched(int heroId) {
    if (m_dialog) m_dialog->heroTouched(heroId);
}

void GuildLeagueDefenderCell2::battleTouched() {
    // Sends the id kept by updateInfo(). The dialog knows the post, so the row does not have to.
    if (m_dialog) m_dialog->changeBattlePlayer(m_playerId);
}
