/*
 * Shows the player's standing and three teams, swaps two of the teams and starts matches against a
 * player found by search. Accepted replies go into the stores, and updatePlayerCompaign redraws
 * from there; m_shownTeams keeps the order now on the rows, which may run ahead of the stores
 * during a swap. A match goes from onClickFight through the search dialog to battleTouched,
 * checkResource and startBattle, with m_opponent carried along the way. The failure handlers close
 * the search dialog, so that it does not stay over the screen.
 */
#include "Scene/TeamCampaign/TeamCompaignScene.h"

#include "Manager/AudioManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Resources/BattleNeeds.h"
#include "Manager/Stores.h"
#include "Model/Mode/TeamCompaignRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Shared/Ladder/Challenge.h"
#include "Scene/Shared/Ladder/FightAllowance.h"
#include "Scene/Shared/Ladder/Grades.h"
#include "Scene/TeamCampaign/TeamCompaignDialogs.h"
#include "Scene/TeamCampaign/TeamSettingLayer.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/RecordLists.h"
#include "Web/WebApi.h"
#include "Widget/Button/MenuItemScaleImage.h"
#include "Widget/Kit/Build.h"

using teamRules::kTeams;

namespace {

constexpr int kDialogZ = 1000;
constexpr Vec2 kChangeButtonPlace{638, 452};
constexpr Vec2 kCancelButtonPlace{618, 432};

// May be null, as before the first reply; updatePlayerCompaign and changeFormation test for that.
PlayerTeamCompaign* standing() {
    return playerData()->getPlayerTeamCompaign();
}

/// 0 without one.
int castellanId() {
    const PlayerHero* castellan =
        firstOf(playerData()->getPlayerHeroArray(), [](const PlayerHero* hero) { return hero->getIsCastellan(); });
    return castellan ? castellan->getId() : 0;
}

}  // namespace

Scene* TeamCompaignScene::scene() {
    auto* scene = make<TeamCompaignScene>();
    scene->add(make<TeamCompaignLayer>());
    return scene;
}

TeamCompaignLayer::TeamCompaignLayer() {
    addBackground();
    // Comes before the add methods below, which hang their nodes on this panel.
    m_panel = ui::sprite(background(), "image/ui/team_compaign_bg.jpg", background()->getContentCenter() - Vec2(0, 35));
    addTopBanner();
    addStanding();
    addButtons();
    addTeams();
    addFightColumn();
    addReturnButton({this, &TeamCompaignLayer::returnTouched});
    // Placed now, but opened only when a search has found an opponent; its callback leads on to
    // the battle.
    auto* search = make<TeamOpponentSearchLayer>("team_compaign", weakCall(this, &TeamCompaignLayer::battleTouched));
    m_search = ui::place(this, search).z(kDialogZ);
    // The delay of 0 leaves the request to the scheduler, after the constructor has built the
    // labels, rows and allowance that the reply fills.
    scheduleOnce(&TeamCompaignLayer::getCompaignInfo, 0);
}

void TeamCompaignLayer::addStanding() {
    ui::sprite(m_panel, "team_compaign_lbl_level.png", {60, 525});
    m_grade = ui::label(m_panel, "", 22, {100, 525}).anchor(Anchor::left);
    ui::sprite(m_panel, "team_compaign_lbl_score.png", {200, 525});
    m_score = ui::label(m_panel, "", 22, {240, 525}).anchor(Anchor::left);
}

void TeamCompaignLayer::addButtons() {
    Menu* menu = ui::menu(m_panel).z(1);
    const auto addButton = [menu](const char* picture, Vec2 position, MenuCallback callback) {
        return ui::button(menu, picture, position, std::move(callback));
    };
    // Adds the dialog to the layer at once and returns the action that opens it. The action holds
    // a plain pointer, which stays good because the dialog is a child of this layer. With `atOwnZ`
    // the dialog keeps its own z instead of kDialogZ.
    const auto opening = [this](ActivateLayer* dialog, bool atOwnZ = false) {
        ui::place(this, dialog).z(atOwnZ ? dialog->getZOrder() : kDialogZ);
        return [dialog] {
            AudioManager::playUIOpenEffect();
            dialog->activate();
        };
    };
    addButton("team_compaign_btn_rule.png", {558, 530}, opening(make<TeamCompaignRuleLayer>()));
    addButton("team_compaign_btn_rank.png", {748, 530}, opening(make<TeamCompaignRankLayer>()));
    addButton("team_compaign_btn_record.png", {938, 530},
              opening(make<TeamCompaignLogLayer>(WebApi::getTeamCompaignLog,
                                                 LadderLogLayer::RowLook{.levelColor = GAME_DEFAULT_CONTENT_COLOR_1,
                                                                         .levelFromLeft = true,
                                                                         .tableFoot = 13}),
                      true));
    m_changeButton =
        addButton("team_compaign_btn_change.png", kChangeButtonPlace, {this, &TeamCompaignLayer::changeTouched});
    addButton("team_compaign_btn_set.png", {768, 452}, {this, &TeamCompaignLayer::activateSettingLayer});
}

void TeamCompaignLayer::addTeams() {
    ui::sprite(m_panel, "team_compaign_lbl_myteam.png", {90, 450});
    for (int team = 0; team < kTeams; ++team) {
        // The row's picture counts teams from 1, while the callbacks pass the index from 0 that
        // m_rows and Teams use. The rows stand at 347, 214 and 81.
        auto* row = make<TeamCell>(
            team + 1, [this, team] { showSelect(team); }, [this, team] { changeFormation(team); });
        m_rows[team] = m_panel->add(row, ui::midline(m_panel, 347 - 133 * team, -85));
    }
}

void TeamCompaignLayer::addFightColumn() {
    const float x = m_panel->getWidth() - 98;
    // The standing is handed over as a function, so the allowance reads the current record when it
    // needs it. Its changes come back through updatePlayerCompaign, which in turn refreshes the
    // allowance.
    FightAllowance::Mode mode{.standing = standing,
                              .key = keys::playerTeamCompaign,
                              .firstCost = "100",
                              .limit = [] { return teamRules::kMatchesPerDay; },
                              .resetCd = WebApi::resetTeamCompaignCd,
                              .playSound = AudioManager::playUIOpenEffect,
                              .onChanged = weakCall(this, &TeamCompaignLayer::updatePlayerCompaign)};
    m_allowance = m_panel->add(make<FightAllowance>(std::move(mode), Vec2(85, -172)), {x, 442});
    ui::sprite(m_panel, "team_compaign_lbl_reset.png", {x, 200});
    ui::button(ui::menu(m_panel), "team_compaign_btn_fight.png", {x, 100}, {this, &TeamCompaignLayer::onClickFight});
}

// ---- The standing

void TeamCompaignLayer::getCompaignInfo() {
    WebApi::getTeamCompaignInfo(
        {this, &TeamCompaignLayer::getCompaignInfoSuccessed, &TeamCompaignLayer::getCompaignInfoFailed});
}

void TeamCompaignLayer::getCompaignInfoFailed(HttpResponse* response) {
    // The search dialog is closed before the resend is offered, as it would swallow the touches.
    m_search->deactivate();
    Reply::offerResend(response);
}

void TeamCompaignLayer::getCompaignInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // After a refused reply nothing is stored and the rows stay as they were.
    if (!reply) return;
    reply->store(keys::playerTeamCompaign);
    updatePlayerCompaign();
}

// Brings labels, rows and allowance in line with the stored standing. It also serves to undo a
// swap, because it takes the teams from the store and not from m_shownTeams. Without a standing it
// leaves everything untouched.
void TeamCompaignLayer::updatePlayerCompaign() {
    if (!standing()) return;
    m_grade->setText(getTeamCompaignJudgeName(standing()->getScore()));
    m_score->setText(std::to_string(standing()->getScore()));
    showTeams(teamRules::teamsOf(*standing()));
    m_allowance->updateInfo();
}

void TeamCompaignLayer::showTeams(const teamRules::Teams& teams) {
    // Kept so that a swap starts from the order that the player sees. The castellan is not part of
    // it; updateInfo puts the same one at the head of every row.
    m_shownTeams = teams;
    for (int team = 0; team < kTeams; ++team) m_rows[team]->updateInfo(castellanId(), teams[team]);
}

void TeamCompaignLayer::activateSettingLayer() {
    AudioManager::playUIOpenEffect();
    // An editor that still has a parent is on show, and a second touch must not put another over
    // it.
    if (m_editor && m_editor->getParent()) return;
    auto* editor = make<TeamSettingLayer>();
    editor->updateInfo();
    editor->setTeamCompaignLayer(this);
    m_editor = ui::place(this, editor).z(kDialogZ).get();
}

void TeamCompaignLayer::deactivateSettingLayer() {
    // Nothing to remove when the editor has already gone, so a repeated call does no harm.
    if (Node* editor = m_editor.get()) editor->removeFromParent();
    m_editor = nullptr;
}

void TeamCompaignLayer::returnTouched() {
    AudioManager::playUICloseEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::fort, SceneIdentifier::teamCampaign);
}

// ---- Swapping two teams

void TeamCompaignLayer::changeTouched() {
    setChanging(!m_changing);
}

// Enters or leaves the swap as a whole: the button turns into its cancel form and back, and every
// row becomes pickable or closed. Leaving also drops a pick that was not followed by a target.
void TeamCompaignLayer::setChanging(bool changing) {
    m_changing = changing;
    m_changeButton->changeImage(changing ? "team_compaign_btn_cancel_change.png" : "team_compaign_btn_change.png");
    m_changeButton->setPosition(changing ? kCancelButtonPlace : kChangeButtonPlace);
    for (TeamCell* row : m_rows) changing ? row->showChange() : row->setLook(TeamCell::Look::closed);
}

void TeamCompaignLayer::showSelect(int team) {
    AudioManager::playUIOpenEffect();
    // Set before the arrows appear, since changeFormation takes this team as the other half of the
    // swap. The picked row shows no button, so it cannot be chosen as its own target.
    m_pickedTeam = team;
    for (TeamCell* row : m_rows) row->setLook(row == m_rows[team] ? TeamCell::Look::picked : TeamCell::Look::target);
}

void TeamCompaignLayer::changeFormation(int target) {
    AudioManager::playUIOpenEffect();
    setChanging(false);
    // Rows that were never filled would save three empty teams over the ones that the server holds.
    if (!standing()) return;
    // A copy, so the store keeps the old order until the server agrees. With teams A, B, C, a pick
    // of 0 and a target of 2, the rows show C, B, A at once and that order is sent.
    teamRules::Teams teams = m_shownTeams;
    std::swap(teams[m_pickedTeam], teams[target]);
    showTeams(teams);
    saveTeams(teams, {this, &TeamCompaignLayer::saveFormationSuccessed, &TeamCompaignLayer::apiFailed});
}

void TeamCompaignLayer::saveFormationSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // A refused swap is taken back, so that the rows never show an order that the server does not hold.
    if (!reply) return updatePlayerCompaign();
    // The rows already show the new order, so storing it is enough.
    reply->store(keys::playerTeamCompaign);
}

// ---- Starting a match

void TeamCompaignLayer::onClickFight() {
    AudioManager::playUICloseEffect();
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // Asked again in battleTouched, since the allowance may have changed while the search dialog
    // was open.
    if (!player || !m_allowance->mayFight()) return;
    WebApi::searchTeamOpponent({this, &TeamCompaignLayer::searchOpponentSuccessed, &TeamCompaignLayer::apiFailed});
}

void TeamCompaignLayer::searchOpponentSuccessed(const char* body) {
    const auto reply = acceptSearchReply(body);
    if (!reply) return;
    // Replaces the opponent of an earlier search. Everything up to battleOn reads this one, so it
    // has to be set before the dialog can lead to a battle.
    m_opponent = TeamCompaignOpponent::create(reply->data());
    m_search->activate();
    m_search->updateInfo(m_opponent->getOffset());
}

void TeamCompaignLayer::battleTouched() {
    AudioManager::playUIOpenEffect();
    // The search dialog has no control of its own: left open over a refusal, it would swallow every touch.
    m_allowance->mayFight() ? checkResource() : m_search->deactivate();
}

// Gathers the heroes of both sides, the castellan and three teams of the player and three teams of
// the opponent, and starts the battle only when their resources are there. The player's teams come
// from the store, so a swap still waiting for its answer is not counted.
void TeamCompaignLayer::checkResource() {
    if (!m_opponent) return;
    BattleNeeds needs;
    needs.addHeroes(ownedHeroes({castellanId()}));
    for (const std::vector<int>& team : teamRules::teamsOf(*standing())) needs.addHeroes(ownedHeroes(team));
    for (const auto& team : m_opponent->getTeams()) needs.addHeroes(borrowed(team));
    needs.fetch(weakCall(this, &TeamCompaignLayer::startBattle), weakCall(this, &TeamCompaignLayer::downloadFail));
}

void TeamCompaignLayer::downloadFail() {
    m_search->deactivate();
}

void TeamCompaignLayer::startBattle() {
    // The battle reads the opponent's id from the player data; battleOn passes on the teams and
    // the server but not the id.
    playerData()->setCompaignOpponentId(m_opponent->getId());
    WebApi::startTeamCompaignBattle(m_opponent->getServer(), m_opponent->getId(), m_opponent->getName(),
                                    m_opponent->getLevel(), m_opponent->getGender(),
                                    {this, &TeamCompaignLayer::startBattleSuccessed, &TeamCompaignLayer::apiFailed});
}

void TeamCompaignLayer::startBattleSuccessed(const char* body) {
    // Closed before the reply is judged, so that a refusal does not leave the dialog open.
    m_search->deactivate();
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerTeamCompaign);
    // A reply without a log id leaves the earlier one in place.
    if (reply->has("playerTeamCompaignLogId"))
        playerData()->setPlayerCompaignLogId(reply->get("playerTeamCompaignLogId").asInt());
    // Needs the reply stored above, and comes before battleOn, which switches to another scene.
    updatePlayerCompaign();
    GlobalScheduleManager::sharedInstance()->start(GLOBAL_EVENT_TYPE::arenaCoolDown);
    battleOn();
}

void TeamCompaignLayer::battleOn() {
    // The three teams travel with the scene change under the same keys as in the search reply.
    TransitionScene::switchTo(SceneIdentifier::teamCampaignBattle, SceneIdentifier::teamCampaign,
                              {{"heroArray1", m_opponent->getHeroArray1()},
                               {"heroArray2", m_opponent->getHeroArray2()},
                               {"heroArray3", m_opponent->getHeroArray3()},
                               {"oppServerId", m_opponent->getServer()}});
}

// Shared by the swap, the search and the start of a battle. After the last two the redraw just
// shows the stored standing again.
void TeamCompaignLayer::apiFailed() {
    m_search->deactivate();
    // Takes back a swap that the server may not have.
    updatePlayerCompaign();
    Reply::failed();
}
