/*
 * Shows the arena screen and runs its two exchanges with the server: loading the standing and
 * starting a fight. Each time the layer is entered it asks for the standing, and the reply fills
 * the rank, the lucky ranks, the stored arena records and the opponents, from which the labels and
 * cells are drawn. A touch on a battle button passes the allowance and opponent checks, then the
 * resource check, then the start request, and ends in the switch to the battle scene. The chosen
 * opponent is kept in m_challenged along that whole path. The rules, rankings, log and shop are
 * dialogs built once with the layer and merely activated later.
 */
#include "Scene/Arena/CompaignScene.h"

#include "Manager/AudioManager.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Stores.h"
#include "Model/Mode/ArenaRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Arena/CompaignLogLayer.h"
#include "Scene/Arena/CompaignOpponentViews.h"
#include "Scene/Arena/CompaignRankLayer.h"
#include "Scene/Arena/CompaignRuleLayer.h"
#include "Scene/Arena/CompaignShopLayer.h"
#include "Scene/Shared/Ladder/Challenge.h"
#include "Scene/Shared/Ladder/FightAllowance.h"
#include "Scene/Shared/Ladder/FormationStrip.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/RecordLists.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

// Tips lie above the dialogs, so they stay visible when shown while a dialog is open.
constexpr int kDialogZ = 1000;
constexpr int kTipsZ = 2000;
/// From the middle of the screen to the columns of the rank and of the medals.
constexpr float kColumnReach = 372;

// Describes the arena to the shared allowance widget. The record is looked up anew in each lambda
// instead of being captured, so the widget reads the current one after a reply has stored another.
FightAllowance::Mode arenaAllowance(std::function<void()> onChanged) {
    return {.standing = [] { return playerData()->getPlayerCompaign(); },
            .key = keys::playerCompaign,
            .firstCost = "",
            .resetCd = WebApi::resetCd,
            .resetTimes = WebApi::resetTimes,
            .resetsToday = [] { return playerData()->getPlayerCompaign()->getResetTimes(); },
            .onChanged = std::move(onChanged)};
}

}  // namespace

Scene* CompaignScene::scene() {
    auto* scene = make<CompaignScene>();
    scene->addChild(make<CompaignLayer>());
    return scene;
}

// ---- Building

CompaignLayer::CompaignLayer() {
    // The background has to exist first, because the parts below are placed on it. Everything is
    // built without data; the labels and cells are filled once the reply to getCompaignInfo
    // arrives.
    addBackground();
    addTopBanner();
    addStanding();
    addOpponents();
    m_formation = ui::place(background(), make<FormationStrip>(false), ui::midline(background(), 0)).z(100);
    addDialogs();
    addDialogButtons();
    addReturnButton({this, &CompaignLayer::returnMain});
}

// Builds the panel with the rank on the left, the medals on the right and the allowance. Both
// labels start empty, and the lucky mark stays hidden until a rank is known to be lucky.
void CompaignLayer::addStanding() {
    Sprite* panel = ui::sprite(background(), "compaign_bg_1.png", background()->getContentCenter() + Vec2(0, 62));
    ui::sprite(panel, "compaign_label_my_sort.png", ui::midline(panel, 334, -kColumnReach));
    m_rankLabel = ui::bitmapLabel(panel, "", ui::midline(panel, 310, -kColumnReach));
    m_luckyMark = ui::sprite(panel, "compaign_icon_lucky.png", ui::midline(panel, 334, -307)).hidden();
    ui::sprite(panel, "compaign_label_medal.png", ui::midline(panel, 334, kColumnReach));
    m_medals = ui::bitmapLabel(panel, "", ui::midline(panel, 310, kColumnReach));

    // After the widget reports a change, the whole standing is drawn again, medals included, not
    // just the allowance itself.
    const auto mode = arenaAllowance(weakCall(this, &CompaignLayer::updatePlayerCompaign));
    m_allowance = ui::place(panel, make<FightAllowance>(mode, Vec2(0, -156)), {103, 262});
}

// Places one cell and one battle button for each opponent, 254 apart: the columns stand at x =
// 403, 657 and 911.
void CompaignLayer::addOpponents() {
    for (int i = 0; i < kOpponents; ++i) {
        const float x = 403 + 254 * i;
        m_cells[i] = ui::place(menu(), make<CompaignOpponentCell>(this), {x, 425});
        // The button captures the place, not the opponent, so after a change of opponents it
        // challenges whoever stands there now. The tags run from 100 to 102.
        ui::button(menu(), "compaign_btn_battle.png", {x, 252}, [this, i] { battleTouched(i); }).tag(100 + i);
    }
    ui::button(menu(), "compaign_btn_change.png", background()->getContentCenter() + Vec2(-kColumnReach, -78),
               {this, &CompaignLayer::refreshOpponent});
}

void CompaignLayer::addDialogs() {
    m_rules = ui::place(this, make<CompaignRuleLayer>()).z(kDialogZ);
    m_rankings = ui::place(this, make<CompaignRankLayer>(this)).z(kDialogZ);
    // At the dialog base's own z, under the top bar and the return button.
    m_log = ui::place(this, make<CompaignLogLayer>());
    CompaignShopLayer* shop = ui::place(this, make<CompaignShopLayer>()).z(kDialogZ);
    shop->setOnChanged(weakCall(this, &CompaignLayer::refreshInfo));
    m_shop = shop;
    m_tips = ui::place(this, make<CompaignOpponentTips>()).z(kTipsZ);
}

void CompaignLayer::addDialogButtons() {
    const auto at = [this](float dx) { return ui::midline(background(), 526, dx); };
    ui::button(menu(), "compaign_btn_rule.png", at(-216), {this, &CompaignLayer::ruleTouched});
    ui::button(menu(), "compaign_btn_charts.png", at(-72), {this, &CompaignLayer::chartsTouched});
    ui::button(menu(), "compaign_btn_log.png", at(72), {this, &CompaignLayer::logTouched});
    ui::button(menu(), "compaign_btn_exchange.png", at(216), {this, &CompaignLayer::exchangeTouched});
}

// ---- The standing

void CompaignLayer::onEnter() {
    // A delay of 0 leaves both calls to the scheduler instead of running them inside onEnter. As
    // this happens on every entry, a return to this layer loads the standing again.
    ScreenLayer::onEnter();
    m_formation->scheduleOnce(&FormationStrip::updatePlayerInfo, 0);
    scheduleOnce(&CompaignLayer::getCompaignInfo, 0);
}

// Unlike the other requests of this screen, a failure here offers to send again, since without
// this reply there is no rank and there are no opponents to show.
void CompaignLayer::getCompaignInfo() {
    WebApi::getCompaignInfo({this, &CompaignLayer::getCompaignInfoSuccessed, Reply::offerResend});
}

// Takes the reply in before drawing: updatePlayerCompaign reads the rank, the lucky ranks and the
// stored record, so all three must be in place when it is called.
void CompaignLayer::getCompaignInfoSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // A reply without a rank leaves the former one, which is -1 until a rank has been received.
    if (reply->has("rank")) m_rank = reply->get("rank").asInt();
    reply->store(keys::playerCompaign, keys::playerCompaignShop);
    // Emptied first, so that the ranks of an earlier reply do not pile up. Entries that are not
    // integers are skipped.
    m_luckyRanks.clear();
    for (const JsonValue& rank : reply->get("luckyRankArray")) {
        if (rank.isInt()) m_luckyRanks.push_back(rank.asInt());
    }
    updatePlayerCompaign();
    takeOpponents(*reply);
}

// Draws the standing from m_rank and the stores. Ranks count from 1: for -1 or 0 the label reads
// "N/A" and the lucky mark is hidden, whatever the list holds.
void CompaignLayer::updatePlayerCompaign() {
    m_rankLabel->setText(m_rank >= 1 ? std::to_string(m_rank) : "N/A");
    m_luckyMark->setVisible(m_rank >= 1 && isLucky(m_rank));
    // Without an arena record the rank is still shown, but the medals and the allowance keep what
    // they showed.
    if (!playerData()->getPlayerCompaign()) return;
    refreshInfo();
    m_allowance->updateInfo();
}

void CompaignLayer::refreshInfo() {
    if (const PlayerInfo* player = playerData()->getPlayerInfo())
        m_medals->setText(std::to_string(player->getReputation()));
}

bool CompaignLayer::isLucky(int rank) const {
    return std::ranges::count(m_luckyRanks, rank) > 0;
}

// ---- The opponents

CompaignOpponent* CompaignLayer::opponentAt(int index) const {
    // With two opponents in the list, index 2 gives null. std::ssize is signed, so the comparison
    // with the int index mixes no signedness.
    return index < std::ssize(m_opponents) ? m_opponents[index].get() : nullptr;
}

// Replaces the whole list and then updates all the cells, passing null for places beyond its end,
// so that no cell keeps an opponent who has left the list.
void CompaignLayer::takeOpponents(const Reply& reply) {
    m_opponents = reply.records<CompaignOpponent>("opponent");
    for (int i = 0; i < kOpponents; ++i) m_cells[i]->updateInfo(opponentAt(i));
}

void CompaignLayer::activatedTips(const CompaignOpponent& opponent, bool masked) {
    m_tips->setIsMask(masked);
    m_tips->activate();
    m_tips->updateInfo(opponent);
}

void CompaignLayer::refreshOpponent() {
    AudioManager::playUICloseEffect();
    WebApi::refreshOpponent({this, &CompaignLayer::refreshOpponentSuccessed, Reply::failed});
}

// When the reply is not accepted, the present opponents stay and can still be challenged.
void CompaignLayer::refreshOpponentSuccessed(const char* body) {
    if (const auto reply = Reply::accept(body)) takeOpponents(*reply);
}

// ---- The way into a fight

void CompaignLayer::battleTouched(int index) {
    // The checks run from the general to the particular: the allowance, then whether the place is
    // filled, then whether the opponent is the player. A failed check ends the touch before
    // m_challenged changes.
    AudioManager::playUIOpenEffect();
    if (!m_allowance->mayFight()) return;
    CompaignOpponent* opponent = opponentAt(index);
    if (!opponent) return;
    if (opponent->getId() == playerData()->getPlayerInfo()->getId()) return ui::tip("STRING_COMPAIGN_SHOP_TIPS_8");

    // Holding a reference of its own keeps this opponent alive and unchanged for the later steps,
    // even if takeOpponents replaces the list in the meantime.
    m_challenged = opponent;
    // The heroes of both sides are handed to the check, and the start request is made only from
    // its callback.
    checkHeroResources({playerData()->getPlayerHeroBattleArray(), borrowed(opponent->getHeroArray())},
                       weakCall(this, &CompaignLayer::startBattle));
}

// The opponent's id is put in the player data before the request goes out, so it is already there
// when the reply comes.
void CompaignLayer::startBattle() {
    playerData()->setCompaignOpponentId(m_challenged->getId());
    WebApi::startBattle(m_challenged->getId(), {this, &CompaignLayer::startBattleSuccessed, Reply::failed});
}

void CompaignLayer::startBattleSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The new records must be stored before updatePlayerCompaign reads them. The rank is not read
    // from this reply; it changes with the next getCompaignInfo.
    reply->store(keys::playerInfo, keys::playerCompaign);
    // Without this field the id stored earlier stays in the player data.
    if (reply->has("playerCompaignLogId"))
        playerData()->setPlayerCompaignLogId(reply->get("playerCompaignLogId").asInt());
    updatePlayerCompaign();
    GlobalScheduleManager::sharedInstance()->start(GLOBAL_EVENT_TYPE::arenaCoolDown);
    battleOn();
}

// Hands the opponent's heroes to the battle scene under the key "HeroArray", taken from the held
// reference and not from the list.
void CompaignLayer::battleOn() {
    TransitionScene::switchTo(SceneIdentifier::arenaBattle, SceneIdentifier::arena,
                              {{"HeroArray", m_challenged->getHeroArray()}});
}

// ---- The other buttons

void CompaignLayer::ruleTouched() {
    AudioManager::playUICloseEffect();
    m_rules->activate();
    // Passes the rank as last received, which is -1 if no reply has brought one yet.
    m_rules->updateInfo(m_rank);
}

void CompaignLayer::chartsTouched() {
    AudioManager::playUICloseEffect();
    m_rankings->activate();
}

void CompaignLayer::logTouched() {
    AudioManager::playUICloseEffect();
    m_log->activate();
}

void CompaignLayer::exchangeTouched() {
    AudioManager::playUICloseEffect();
    // The shop looks its goods up in this master list by id, so the list is prepared before the
    // dialog opens.
    masterData()->initAllCompaignShopList();
    m_shop->activate();
}

void CompaignLayer::returnMain() {
    AudioManager::playUICloseEffect();
    TransitionScene::switchDirectlyTo(SceneIdentifier::hub, SceneIdentifier::arena);
}
