/*
 * Runs the guild campaign screen, from fetching the player's standing to starting a battle.
 * Replies are stored in the player data first, and updatePlayerCompaign then redraws the panel,
 * the fight button and the allowance from there. A fight is a chain of callbacks: search for an
 * opponent, show the search, check the allowance again, load the heroes' resources, ask the host
 * to start, then switch scenes. m_opponent is set by the search and read by all the later steps.
 * The search layer is hidden on each way out of the chain after a failure.
 */
#include "Scene/Guild/Campaign/GuildCompaignScene.h"

#include "Manager/AudioManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Guild/GuildCompaignRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Guild/Campaign/GuildCompaignDialogs.h"
#include "Scene/Guild/Campaign/GuildCompaignOpponent.h"
#include "Scene/Guild/Campaign/GuildCompaignPanel.h"
#include "Scene/Shared/Ladder/Challenge.h"
#include "Scene/Shared/Ladder/FightAllowance.h"
#include "Scene/Shared/Ladder/FormationStrip.h"
#include "Scene/Shared/Ladder/OpponentSearchLayer.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/RecordLists.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr int kDialogZ = 1000;
constexpr int kDoors = 4;
}  // namespace

Scene* GuildCompaignScene::scene() {
    auto* scene = make<GuildCompaignScene>();
    scene->addChild(make<GuildCompaignLayer>());
    return scene;
}

GuildCompaignLayer::GuildCompaignLayer() {
    addBackground();
    addTopBanner();
    addReturnButton({this, &GuildCompaignLayer::returnMain});
    // The panel has to exist before addFightControls, which places the allowance inside it.
    m_panel = ui::place(background(), make<GuildCompaignPanel>(), ui::midline(background(), 354));
    m_formation = ui::place(background(), make<FormationStrip>(true), ui::midline(background(), 2));
    addFightControls();
    addDialogs();
}

GuildCompaignLayer::~GuildCompaignLayer() = default;

void GuildCompaignLayer::addFightControls() {
    // The standing and the number of resets are passed as functions, so they are read from the
    // player data when asked for and not frozen at construction. A change reported by the
    // allowance comes back through updatePlayerCompaign, which redraws the whole screen.
    FightAllowance::Mode mode{.standing = [] { return playerData()->getPlayerGuildCompaign(); },
                              .key = keys::playerGuildCompaign,
                              .firstCost = "",
                              .resetCd = WebApi::resetGuildCompaignCd,
                              .resetTimes = WebApi::resetGuildCompaignTimes,
                              .resetsToday = [] { return playerData()->getPlayerGuildCompaign()->getResetTimes(); },
                              .onChanged = weakCall(this, &GuildCompaignLayer::updatePlayerCompaign)};
    m_allowance = ui::place(m_panel, make<FightAllowance>(std::move(mode), Vec2(0, -148)), {830, 254});
    // Disabled until a standing has arrived and m_canBattle is true, so no search can start from a
    // screen that has not loaded yet.
    m_fightButton = ui::grayButton(menu(), "guild_compaign_btn_fight.png", ui::midline(background(), 256, 360),
                                   {this, &GuildCompaignLayer::onClickFight})
                        .enabled(false);
}

/// The log keeps its own order, under the top bar and the return button; the others stand over them.
void GuildCompaignLayer::addDialogs() {
    m_rules = ui::place(this, make<GuildCompaignRuleLayer>()).z(kDialogZ);
    // Held by its own type first, because setCompaignLayer is not reachable through the
    // ActivateLayer pointer that the member keeps. The shop below is handled in the same way.
    auto* ranking = ui::place(this, make<GuildCompaignRankLayer>()).z(kDialogZ).get();
    ranking->setCompaignLayer(this);
    m_ranking = ranking;
    m_log = ui::place(this, make<GuildCompaignLogLayer>());
    GuildCompaignShopLayer* shop = ui::place(this, make<GuildCompaignShopLayer>()).z(kDialogZ);
    shop->setCompaignLayer(this);
    m_shop = shop;
    addDoor(0, "guild_compaign_btn_rule.png", {this, &GuildCompaignLayer::ruleTouched});
    addDoor(1, "guild_compaign_btn_rank.png", {this, &GuildCompaignLayer::chartsTouched});
    addDoor(2, "guild_compaign_btn_record.png", {this, &GuildCompaignLayer::logTouched});
    addDoor(3, "guild_compaign_btn_shop.png", {this, &GuildCompaignLayer::exchangeTouched});
    // The search layer gets its way back to this screen only through setGuildCompaignLayer, which
    // sets what runs when the search has finished.
    m_search = ui::place(this, make<OpponentSearchLayer>("guild_compaign", nullptr, 0)).z(kDialogZ);
    m_search->setGuildCompaignLayer(this);
}

void GuildCompaignLayer::addDoor(int index, const char* picture, MenuCallback touched) {
    const Vec2 position = ui::midline(background(), 530, ui::centeredOffset(index, kDoors, 210));
    ui::button(menu(), picture, position, std::move(touched));
}

/// The top row's buttons play the close sound.
void GuildCompaignLayer::openDialog(ActivateLayer* dialog) {
    AudioManager::playUICloseEffect();
    dialog->activate();
}

void GuildCompaignLayer::ruleTouched() {
    openDialog(m_rules);
}

void GuildCompaignLayer::chartsTouched() {
    openDialog(m_ranking);
}

void GuildCompaignLayer::logTouched() {
    openDialog(m_log);
}

void GuildCompaignLayer::exchangeTouched() {
    // The shop's list is set up on each opening, before the dialog is activated.
    masterData()->initAllGuildCompaignShopList();
    openDialog(m_shop);
}

void GuildCompaignLayer::returnMain() {
    AudioManager::playUICloseEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::guildCampaign);
}

// ---- The player's standing

void GuildCompaignLayer::onEnter() {
    ScreenLayer::onEnter();
    m_formation->scheduleOnce(&FormationStrip::updatePlayerInfo, 0);
    // The request is scheduled and not sent from within onEnter itself. It is made each time the
    // screen is entered, so the standing is fetched again after a battle.
    scheduleOnce(&GuildCompaignLayer::getCompaignInfo, 0);
}

void GuildCompaignLayer::getCompaignInfo() {
    WebApi::getGuildCompaignInfo(
        {this, &GuildCompaignLayer::getCompaignInfoSuccessed, &GuildCompaignLayer::apiFailed2});
}

// Differs from apiFailed in handing the response to the ResultManager, which needs it to deal with
// the failed request.
void GuildCompaignLayer::apiFailed2(HttpResponse* response) {
    hideSearch();
    ResultManager::sharedInstance()->handleFailed(response);
}

void GuildCompaignLayer::getCompaignInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Store before redrawing: updatePlayerCompaign reads the player data and not the reply.
    reply->store(keys::playerGuildCompaign, keys::playerGuildCompaignShop);
    // A reply without the flag leaves the former value, which is false on a new screen.
    if (reply->has("canBattle")) m_canBattle = reply->get("canBattle").asBool();
    updatePlayerCompaign();
}

void GuildCompaignLayer::updatePlayerCompaign() {
    const PlayerGuildCompaign* standing = playerData()->getPlayerGuildCompaign();
    // With no standing stored, nothing is touched, so the fight button keeps its present state.
    if (!standing) return;
    m_panel->updateInfo(*standing, m_canBattle);
    m_fightButton->setEnabled(m_canBattle);
    m_allowance->updateInfo();
}

// ---- Fighting

void GuildCompaignLayer::onClickFight() {
    AudioManager::playUICloseEffect();
    const PlayerInfo* player = playerData()->getPlayerInfo();
    // The allowance is tested before the host is asked for an opponent, and again in
    // battleTouched, since time passes while the search is shown.
    if (!player || !m_allowance->mayFight()) return;
    WebApi::searchOpponent({this, &GuildCompaignLayer::searchOpponentSuccessed, &GuildCompaignLayer::apiFailed});
}

void GuildCompaignLayer::searchOpponentSuccessed(const char* body) {
    const auto reply = acceptSearchReply(body);
    if (!reply) return;
    // The opponent must be kept before the search is activated: battleTouched and the steps after
    // it take the heroes, id and server from this member. A new search replaces the former
    // opponent.
    m_opponent = GuildCompaignOpponent::create(reply->data());
    m_search->activate();
    m_search->updateInfo(m_opponent->getOffset());
}

// Connects the end of the search to battleTouched of the given screen. A null layer clears the
// callback, so nothing of the campaign runs at the end.
void OpponentSearchLayer::setGuildCompaignLayer(GuildCompaignLayer* layer) {
    m_onFinished = layer ? weakCall(layer, &GuildCompaignLayer::battleTouched) : std::function<void()>{};
}

void GuildCompaignLayer::battleTouched() {
    AudioManager::playUIOpenEffect();
    // Nothing else would close the search here, so it is hidden before leaving.
    if (!m_allowance->mayFight()) return hideSearch();
    checkResource();
}

void GuildCompaignLayer::checkResource() {
    // The battle needs the heroes of both sides, so the player's line-up and the opponent's are
    // checked together. Only success leads to startBattle; a failed download just hides the search
    // and leaves the player on this screen.
    checkHeroResources({playerData()->getPlayerHeroBattleArray(), borrowed(m_opponent->getHeroArray())},
                       weakCall(this, &GuildCompaignLayer::startBattle),
                       weakCall(this, &GuildCompaignLayer::downloadFail));
}

void GuildCompaignLayer::startBattle() {
    // The id is recorded before the request goes out, so it is already set when the reply arrives
    // and the battle scene opens.
    playerData()->setCompaignOpponentId(m_opponent->getId());
    WebApi::startGuildCompaignBattle(m_opponent->getServer(), m_opponent->getId(), m_opponent->getName(),
                                     m_opponent->getLevel(), m_opponent->getGender(),
                                     {this, &GuildCompaignLayer::startBattleSuccessed, &GuildCompaignLayer::apiFailed});
}

void GuildCompaignLayer::startBattleSuccessed(const char* body) {
    // Hidden before the reply is examined, so a refused start does not leave the search covering
    // the screen.
    hideSearch();
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerGuildCompaign);
    if (reply->has("playerGuildCompaign")) {
        playerData()->setPlayerCompaignLogId(reply->get("playerGuildCompaignLogId").asInt());
    }
    // Redraws from the standing just stored, then starts the cool-down event, both before the
    // screen is left.
    updatePlayerCompaign();
    GlobalScheduleManager::sharedInstance()->start(GLOBAL_EVENT_TYPE::arenaCoolDown);
    // The battle receives the opponent's heroes and server as parameters, with this campaign named
    // as the scene it was entered from.
    TransitionScene::switchTo(SceneIdentifier::guildCampaignBattle, SceneIdentifier::guildCampaign,
                              {{"HeroArray", m_opponent->getHeroArray()}, {"oppServerId", m_opponent->getServer()}});
}

void GuildCompaignLayer::hideSearch() {
    m_search->deactivate();
}

void GuildCompaignLayer::apiFailed() {
    hideSearch();
    Reply::failed();
}
