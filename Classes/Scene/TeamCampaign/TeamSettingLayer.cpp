/*
 * Lets the player fill three teams by tapping hero cards, and sends all of them to the server in
 * one request. The constructor builds the nodes; updateInfo then has to be called to copy the
 * stored teams into m_teams. Each edit changes that copy and ends in refresh, which redraws tabs,
 * cards and slots from it. The next button asks nextStep whether to go on, to ask first or to
 * offer an empty team. The store changes only after an accepted reply, so leaving earlier drops
 * the edits.
 */
#include "Scene/TeamCampaign/TeamSettingLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Battle/MonsterInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Scene/Shared/Ladder/Challenge.h"
#include "Scene/TeamCampaign/TeamCompaignScene.h"
#include "Util/RecordLists.h"
#include "Web/WebApi.h"
#include "Widget/Button/MenuItemScaleImage.h"
#include "Widget/HeroParts.h"
#include "Widget/Icon/LittleHeroViewItem.h"
#include "Widget/Kit/Build.h"
#include "Widget/List/ScrollView.h"
#include "Widget/Overlay/CommitLayer.h"

using namespace teamRules;

namespace {

constexpr int kTouchPriority = -200;
constexpr int kColumns = 5;
constexpr float kRowHeight = 135;
constexpr int kLastTeam = kTeams - 1;
constexpr int kBadgeTag = 100;

// Gives an empty string when the player has no such hero or the master data has no entry for its
// monster.
std::string heroName(int heroId) {
    const PlayerHero* hero = playerData()->getPlayerHeroById(heroId);
    const MonsterInfo* monster = hero ? masterData()->getMonsterInfo(hero->getMonsterId()) : nullptr;
    return monster ? monster->getName() : "";
}

}  // namespace

// Sends each team whether it changed or not: {4, 9}, {} and {7} go out as "[4,9]", "[]" and "[7]".
void saveTeams(const Teams& teams, const WebCallbacks& callbacks) {
    WebApi::saveTeamFormation(formationText(teams[0]), formationText(teams[1]), formationText(teams[2]), callbacks);
}

TeamSettingLayer::TeamSettingLayer() : ScreenLayer(kTouchPriority) {
    addBackground();
    ui::sprite(background(), "image/ui/team_compaign_formation_bg.jpg", background()->getContentCenter() - Vec2(0, 35));
    addTopBanner();
    addTabs();
    addHeroList();
    addSlots();
    addReturnButton({this, &TeamSettingLayer::returnTouched});
}

void TeamSettingLayer::addTabs() {
    for (int team = 0; team < kTeams; ++team) {
        const Vec2 place(200, 490 - 130 * team);
        const char* picture = team == 0 ? "team_compaign_btn_red.png" : "team_compaign_btn_blue.png";
        MenuItemScaleImage* tab = ui::button(menu(), picture, place, [this, team] {
            AudioManager::playUIOpenEffect();
            if (team != m_selected) selectTeam(team);
        });
        ui::label(tab, tr(fmt::format("STRING_TEAM_COMPAIGN_TIPS_{}", team)), 24,
                  ui::midline(tab, tab->getHeight() * 0.62f));
        m_tabs[team] = {
            tab, ui::label(tab, fmt::format("(0/{})", kTeamSize), 24, ui::midline(tab, tab->getHeight() * 0.38f))};
        ui::sprite(background(), "team_compaign_icon_arrow.png", place - Vec2(4, 67));
    }
}

void TeamSettingLayer::addHeroList() {
    const auto heroes = filtered(playerData()->getPlayerHeroSortArray(),
                                 [](const PlayerHero* hero) { return !hero->getIsCastellan(); });
    const int count = static_cast<int>(heroes.size());
    // Rounds up so that a partly filled last row gets its board: 11 heroes give (11 + 4) / 5 = 3
    // rows.
    const int rows = (count + kColumns - 1) / kColumns;
    ScrollView* list = ui::scrollView(background(), {280, 160, 760, 405}, controlPriority());
    list->setContainerSize({760, kRowHeight * rows});
    for (int row = 0; row < rows; ++row) {
        // Heights count from the bottom, so the first row gets the largest one: with 3 rows, row 0
        // sits at 270 and row 2 at 0.
        Node* board = ui::sprite(list, "team_compaign_team_bg.png", {10, kRowHeight * (rows - 1 - row)})
                          .anchor(Anchor::bottomLeft);
        for (int index = row * kColumns; index < std::min(count, (row + 1) * kColumns); ++index)
            addEntry(board, index % kColumns, *heroes[index]);
    }
    list->scrollToTop();
}

void TeamSettingLayer::addEntry(Node* row, int column, const PlayerHero& hero) {
    LittleHeroViewItem* card = row->add(ui::littleHeroCard(&hero), {80 + 145 * column, row->getHeight() / 2 - 4});
    card->setSelectImage("team_compaign_icon_select.png");
    // The badge starts without a picture; refresh sets one once the hero is in a team and hides
    // the badge otherwise.
    m_entries.push_back({card, ui::place(card, Sprite::create(), ui::belowTop(card, 20)).z(101).tag(kBadgeTag)});
    // Captures the id and not the reference, so a later tap does not depend on the hero object
    // passed in here.
    onTap(card, [this, id = hero.getId()] { heroTouched(id); });
}

void TeamSettingLayer::addSlots() {
    ui::sprite(background(), "team_compaign_lbl_power.png", {190, 100});
    m_power = ui::label(background(), "", 20, {190, 70});
    for (int slot = 0; slot < kTeamSize; ++slot)
        m_slots[slot] = background()->add(LittleHeroViewItem::create(), {300 + 130 * slot, 80});
    m_nextButton =
        ui::button(menu(), "team_compaign_btn_next_team.png", {950, 80}, {this, &TeamSettingLayer::nextTouched});
}

// ---- Display

void TeamSettingLayer::updateInfo() {
    const PlayerTeamCompaign* standing = playerData()->getPlayerTeamCompaign();
    // Without a record the teams and the selection stay as they are, and nothing is redrawn.
    if (!standing) return;
    m_teams = teamsOf(*standing);
    m_selected = 0;
    refresh();
}

void TeamSettingLayer::refresh() {
    for (int team = 0; team < kTeams; ++team) {
        m_tabs[team].button->changeImage(team == m_selected ? "team_compaign_btn_red.png"
                                                            : "team_compaign_btn_blue.png");
        m_tabs[team].count->setText(fmt::format("({}/{})", m_teams[team].size(), kTeamSize));
    }
    for (const auto& [card, badge] : m_entries) {
        const auto team = teamOf(m_teams, card->getPlayerHeroId());
        card->select(team.has_value());
        badge->setVisible(team.has_value());
        // Team indexes start at 0 and the picture names at 1, so index 0 shows
        // "team_compaign_lbl_team_1.png".
        if (team) badge->setPicture(fmt::format("team_compaign_lbl_team_{}.png", *team + 1));
    }
    m_nextButton->changeImage(m_selected == kLastTeam ? "btn_commit.png" : "team_compaign_btn_next_team.png");
    showSlots();
}

void TeamSettingLayer::showSlots() {
    std::vector<int> ids = m_teams[m_selected];
    // Has to come before the resize, so that the power is worked out from the real members without
    // the padding.
    m_power->setText(std::to_string(teamPower(ids)));
    // Pads the copy with zeros to one id per slot, so a team of {4, 9} is looked up as 4, 9, 0, 0,
    // 0. m_teams itself keeps its length.
    ids.resize(kTeamSize);
    for (int slot = 0; slot < kTeamSize; ++slot) m_slots[slot]->updateInfo(playerData()->getPlayerHeroById(ids[slot]));
}

void TeamSettingLayer::selectTeam(int team) {
    m_selected = team;
    refresh();
}

// ---- Editing

void TeamSettingLayer::heroTouched(int heroId) {
    const auto home = teamOf(m_teams, heroId);
    // A hero without a team never equals the selected index, since an empty optional differs from
    // any int. Removal comes before the size check, so that a full team can still be reduced.
    if (home == m_selected) {
        std::erase(m_teams[m_selected], heroId);
        return refresh();
    }
    if (std::ssize(m_teams[m_selected]) >= kTeamSize) return ui::tip("STRING_TEAM_COMPAIGN_TIPS_3");
    if (!home) return changeHero(heroId);
    // A hero from another team moves only after the player agrees. Until then neither team
    // changes.
    CommitLayer::CommitOn(tr("STRING_TEAM_COMPAIGN_TIPS_6", heroName(heroId)),
                          whileAlive(this, [this, heroId] { changeHero(heroId); }));
}

void TeamSettingLayer::changeHero(int heroId) {
    // Erasing the id from all teams before adding it keeps a hero in one team at most. The hero
    // joins at the end of the selected team.
    for (std::vector<int>& team : m_teams) std::erase(team, heroId);
    m_teams[m_selected].push_back(heroId);
    refresh();
}

void TeamSettingLayer::nextTouched() {
    AudioManager::playUIOpenEffect();
    const NextStep step = nextStep(m_teams, m_selected);
    switch (step.kind) {
    case NextStep::goOn: return doNext();
    case NextStep::confirmShort:
        // The text counts teams from 1, while step.team is an index. Agreeing goes straight to
        // doNext, without asking nextStep again.
        return CommitLayer::CommitOn(tr("STRING_TEAM_COMPAIGN_TIPS_5", step.team + 1),
                                     weakCall(this, &TeamSettingLayer::doNext));
    case NextStep::fillEmpty:
        return CommitLayer::CommitOn(tr("STRING_TEAM_COMPAIGN_TIPS_4", step.team + 1),
                                     whileAlive(this, [this, step] { selectTeam(step.team); }));
    }
}

void TeamSettingLayer::doNext() {
    // Teams 0 and 1 lead to the following one; the last team sends all three.
    if (m_selected < kLastTeam) return selectTeam(m_selected + 1);
    saveTeams(m_teams, {this, &TeamSettingLayer::formationSuccessed, &TeamSettingLayer::apiFailed});
}

void TeamSettingLayer::formationSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A reply that is not accepted leaves the editor open with its edits.
    if (!reply) return;
    // The reply has to be stored before the screen is updated, because the screen redraws from the
    // store. Closing comes last, as it takes this editor away.
    reply->store(keys::playerTeamCompaign);
    if (m_screen) m_screen->updatePlayerCompaign();
    close();
}

void TeamSettingLayer::apiFailed() {
    Reply::failed();
}

void TeamSettingLayer::returnTouched() {
    AudioManager::playUICloseEffect();
    close();
}

void TeamSettingLayer::close() {
    if (m_screen) return m_screen->deactivateSettingLayer();
    removeFromParent();
}
