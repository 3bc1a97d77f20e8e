/*
 * Leads the gold mine through its cycle: recruit a crew, reroll it for diamonds, employ it for a
 * run, then wait or pay to finish, and collect. The lasting state is the player's manor record;
 * updateStatus derives m_status from it and the clock, and that status decides which buttons show
 * and work. A success handler stores its reply first and then calls updateInfo, or showEffect for
 * new miners, which leads to updateInfo once the cards have finished. During a run a schedule
 * calls updateCountDown each second until the time is up.
 */
#include "Scene/Manor/Mine/ManorGoldOreLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Guide/GuideManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reminders/GlobalScheduleManager.h"
#include "Manager/Reply.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Manor/ManorFrame.h"
#include "Scene/Manor/Mine/MinerCards.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/List/TabView.h"
#include "Widget/Overlay/CommitLayer.h"

using manor::MineStatus;

namespace {

constexpr const char* kEffectFile = "effect/ui_effect/kuanggongvfx.ExportJson";
/// The middle of the column of facts and buttons.
constexpr float kColumn = 730;
// Passed as an extra argument by the requests of the tutorial's steps; ordinary touches leave it
// out.
constexpr bool kGuided = true;

// Called once a new crew has been shown, employed with the button, or had its run finished for
// diamonds. Employing on leaving and collecting do not call it.
void continueTutorial() {
    GuideManager::sharedInstance()->checkGuide6();
    GlobalScheduleManager::sharedInstance()->immediate();
}

void showButton(MenuItem* button, bool visible, bool enabled) {
    button->setVisible(visible);
    button->setEnabled(enabled);
}

// Each call overwrites the same key, so the setting holds the last step reached and its time.
void leaveBreadcrumb(int step) {
    Settings::setString("key_wakuang", fmt::format("gain step {},time:{}", step, Util::getCurrentTime()));
}

}  // namespace

ManorGoldOreLayer::ManorGoldOreLayer() : DialogLayer(2) {
    assets::loadArmature(kEffectFile);
    addPanel(frames::kManor.picture, frames::kManor.rise);
    addCloseButton(frames::kManor.closeInset);
    addCrew();
    addTeamBoard();
    addFacts();
    addButtons();
    // Comes after addTeamBoard, which makes the list that is filled here.
    initMinerTeamInfo();
}

ManorGoldOreLayer::~ManorGoldOreLayer() {
    assets::removeArmature(kEffectFile);
}

void ManorGoldOreLayer::addCrew() {
    for (int slot = 0; slot < manor::kCrewSize; ++slot) {
        // The cards stand at 84, 204, 324, 444 and 564. The index in m_miners is the slot in the
        // crew, and updateMiner relies on that.
        m_miners[slot] = ui::place(panel(), make<MinerItem>(), Vec2(84 + 120 * slot, 350));
        m_miners[slot]->setManorGoldOreLayer(this);
    }
}

void ManorGoldOreLayer::addTeamBoard() {
    Node* board = ui::sprite(panel(), "manor_miner_team_info.png", ui::midline(panel(), 5)).anchor(Anchor::bottom);
    for (const float x : {24, 590}) ui::sprite(board, "icon_decoration_3.png", {x, 232});
    m_teamList = ui::place(board, TabView::create({450, 170}, {}, 1, 1, false, false), {80, 40});
    m_teamList->setTouchPriority(controlPriority());
    // The arrows are plain pictures without a touch handler; turning the pages is left to the
    // TabView.
    ui::sprite(board, "arrow_left.png", {62, 132});
    ui::sprite(board, "arrow_right.png", {553, 132});
}

// The cells keep the order of the master teams, so the index that teamOf returns names the cell to
// light up as well as the page to show.
void ManorGoldOreLayer::initMinerTeamInfo() {
    for (const MinerTeamInfo* team : masterData()->getMinerTeamInfoArray()) {
        auto* cell = make<MinerTeamCell>();
        cell->initInfo(team);
        m_teamCells.push_back(cell);
    }
    m_teamList->updateContent({m_teamCells.begin(), m_teamCells.end()});
}

void ManorGoldOreLayer::addFacts() {
    // The caption and its number hang on one node because updateBtn hides them together:
    // m_crewHint takes the same height, 413, while a crew waits to be employed.
    m_runsLine = ui::node(panel());
    const Node* runs =
        ui::label(m_runsLine, tr("STRING_MANOR_GOLD_ORE_TIPS_6"), 18, {630, 413}, GAME_DEFAULT_CONTENT_COLOR_1)
            .anchor(Anchor::left);
    m_runsLeft = ui::label(m_runsLine, "", 18, ui::rightOf(runs, 5)).anchor(Anchor::left);

    const auto addLine = [this](const std::string& text, float y, Color3 color) {
        return ui::label(panel(), text, 18, {kColumn, y}, color);
    };
    m_crewHint = addLine(tr("STRING_MANOR_GOLD_ORE_TIPS_7"), 413, GAME_FLAG_GREEN).hidden();
    m_limitHint = addLine(tr("STRING_MANOR_GOLD_ORE_TIPS_9"), 302, GAME_FLAG_GREEN).hidden();
    addLine(tr("STRING_MANOR_GOLD_ORE_TIPS_1"), 208, GAME_DEFAULT_TIPS_COLOR_1);
    m_time = addLine("00:00:00", 184, GAME_WHITE);
    addLine(tr("STRING_MANOR_GOLD_ORE_TIPS_5"), 158, GAME_DEFAULT_TIPS_COLOR_1);
    m_output = addLine("0", 134, GAME_WHITE);

    // The picture and the number move as one: showPrice puts the node under the upper button for a
    // reroll and under the lower one for finishing at once.
    m_pricePlate = ui::node(panel()).hidden();
    ui::sprite(m_pricePlate, "top_bg_diamond.png", {0, 0}).scale(0.75f);
    m_price = ui::label(m_pricePlate, "", 18, {0, -4});
}

// The buttons share two places, 356 and 90, and start hidden until updateBtn has a status to go
// by. In a finished run both m_immediate and m_gain are shown at 90, but only m_gain is enabled.
void ManorGoldOreLayer::addButtons() {
    const auto addButton = [this](const char* picture, float y, void (ManorGoldOreLayer::*touched)()) {
        return ui::button(menu(), picture, {kColumn, y}, {this, touched}).hidden();
    };
    m_recruit = addButton("manor_btn_recruit.png", 356, &ManorGoldOreLayer::recruitTouched);
    m_refresh = addButton("manor_btn_refresh.png", 356, &ManorGoldOreLayer::refreshTouched);
    m_employ = addButton("manor_btn_employ.png", 90, &ManorGoldOreLayer::employTouched);
    m_immediate = addButton("manor_btn_immediate.png", 90, &ManorGoldOreLayer::immediateTouched);
    m_gain = addButton("manor_btn_gain.png", 90, &ManorGoldOreLayer::gainTouched);
}

void ManorGoldOreLayer::onactivatedEnd() {
    DialogLayer::onactivatedEnd();
    updateInfo();
}

// ---- Showing

void ManorGoldOreLayer::updateInfo() {
    const PlayerManorBuild* mine = playerData()->getPlayerManorBuild();
    if (!mine) return;
    // First, because the status must be fresh before the countdown below, which can change it
    // again.
    updateStatus();
    updateMiner(*mine);
    updateMinerTeamEffect(*mine);
    updateMinerTeam();
    updateMinerTeamInfo(*mine);
    // updateMinerTeamInfo has just written the full duration of a run into m_time. During a run
    // the time left must replace it now, not at the first tick a second later.
    if (mine->getIsMining()) updateCountDown();
}

// The record is used without a test, so callers must have checked that it exists; updateInfo and
// updateCountDown both do.
void ManorGoldOreLayer::updateStatus() {
    const PlayerManorBuild& mine = *playerData()->getPlayerManorBuild();
    m_status = manor::mineStatus(mine, Util::getCurrentTime());
    if (m_status == MineStatus::mining) {
        schedule(&ManorGoldOreLayer::updateCountDown, 1);
    } else {
        // A run finished at once or collected would otherwise go on counting down over the next run's duration.
        unschedule(&ManorGoldOreLayer::updateCountDown);
    }
    updateBtn(mine);
}

// A button can be visible and yet disabled. During a run m_recruit stays in view without working,
// since it needs both an empty mine and a run left for the day's count.
void ManorGoldOreLayer::updateBtn(const PlayerManorBuild& mine) {
    using enum MineStatus;
    // With a maximum of 3, two runs made leave one, and three leave none.
    const bool hasRunsLeft = mine.getGoldTimes() < gameConstant(KEY_MINER_GOLD_MAX_TIMES);
    const bool employed = m_status == mining || m_status == finished;
    const int rerollPrice = manor::rerollPrice(mine.getRefreshTimes());

    m_runsLine->setVisible(m_status != recruited);
    m_crewHint->setVisible(m_status == recruited);
    m_limitHint->setVisible(m_status == noCrew && !hasRunsLeft);
    showButton(m_recruit, m_status != recruited, m_status == noCrew && hasRunsLeft);
    // A price of 0 means that no roll is left: the button stays in view but is disabled, and
    // showPrice hides the plate.
    showButton(m_refresh, m_status == recruited, rerollPrice > 0);
    showButton(m_employ, !employed, m_status == recruited);
    showButton(m_immediate, employed, m_status == mining);
    showButton(m_gain, m_status == finished, true);

    if (m_status == mining) {
        showPrice(gameConstant(KEY_MINER_IMMEDIATE_COST), {kColumn, 48});
    } else {
        showPrice(m_status == recruited ? rerollPrice : 0, {kColumn, 304});
    }
}

// A price of 0 hides the plate; its text and place are still set but not seen.
void ManorGoldOreLayer::showPrice(int diamonds, Vec2 position) {
    m_pricePlate->setVisible(diamonds > 0);
    m_pricePlate->setPosition(position);
    m_price->setText(std::to_string(diamonds));
    m_price->setColor(ui::enoughColor(playerData()->getPlayerInfo()->getDiamond() >= diamonds));
}

void ManorGoldOreLayer::updateCountDown() {
    const PlayerManorBuild* mine = playerData()->getPlayerManorBuild();
    if (!mine) return;
    // Worked out from the end of the run at each tick instead of counting down a number, so late
    // or missed ticks do not add up to an error.
    const int left = manor::runEnd(*mine) - Util::getCurrentTime();
    if (left > 0) {
        m_time->setText(Util::getFormatTimeStr(left));
        m_time->setColor(GAME_FLAG_RED);
        return;
    }
    unschedule(&ManorGoldOreLayer::updateCountDown);
    m_time->setText("00:00:00");
    m_time->setColor(GAME_FLAG_GREEN);
    // This must not be updateInfo: the record still says that the mine is running, so updateInfo
    // would call this method again without end. updateStatus is enough to bring up the button for
    // collecting.
    updateStatus();
}

void ManorGoldOreLayer::updateMiner(const PlayerManorBuild& mine) {
    const manor::Crew crew = manor::crewOf(mine);
    for (int slot = 0; slot < manor::kCrewSize; ++slot) getMinerItem(slot)->updateInfo(crew[slot]);
}

void ManorGoldOreLayer::updateMinerTeamEffect(const PlayerManorBuild& mine) {
    m_currentTeam = manor::teamOf(manor::crewOf(mine), masterData()->getMinerTeamInfoArray());
}

void ManorGoldOreLayer::updateMinerTeam() {
    // An empty m_currentTeam equals no index, so without a team each cell's effect is switched
    // off.
    for (int index = 0; auto* cell : m_teamCells) cell->setEffect(m_currentTeam == index++);
    const int page = m_currentTeam.value_or(0);
    // Pages are as wide as the view: the team at index 2 moves the content to -900 for a width of
    // 450. Without a team the list returns to the first page.
    m_teamList->setContentOffset({-m_teamList->getViewSize().width * page, 0});
    m_teamList->setCurPage(page);
}

void ManorGoldOreLayer::updateMinerTeamInfo(const PlayerManorBuild& mine) {
    const int runs = gameConstant(KEY_MINER_GOLD_MAX_TIMES);
    // Shows the runs left: one made out of 3 gives 2/3.
    m_runsLeft->setText(fmt::format("{}/{}", runs - mine.getGoldTimes(), runs));
    m_runsLeft->setColor(ui::enoughColor(mine.getGoldTimes() < runs));
    m_time->setText(Util::getFormatTimeStr(mine.getNeedTime()));
    m_output->setText(std::to_string(manor::runOutput(mine)));
}

// Only the cards change before the effect. The team, the output and the buttons wait for
// updateInfo in endEffect, and the menu is disabled until then so that no request starts in
// between.
void ManorGoldOreLayer::showEffect() {
    const PlayerManorBuild* mine = playerData()->getPlayerManorBuild();
    if (!mine) return;
    updateMiner(*mine);
    menu()->setEnabled(false);
    // Must be 0 before the first card starts, because endEffect compares the count for equality
    // with the size of the crew.
    m_endedEffects = 0;
    for (MinerItem* miner : m_miners) miner->showEffect([this] { endEffect(); });
}

// Each card calls this once when its effect ends. The first four calls return here, and the fifth
// enables the menu and shows the new state.
void ManorGoldOreLayer::endEffect() {
    if (++m_endedEffects != manor::kCrewSize) return;
    menu()->setEnabled(true);
    updateInfo();
    continueTutorial();
}

// ---- Buttons

void ManorGoldOreLayer::recruitTouched() {
    AudioManager::playUIOpenEffect();
    WebApi::recruitMiner({this, &ManorGoldOreLayer::recruitSuccessed, &ManorGoldOreLayer::apiFailed});
}

void ManorGoldOreLayer::refreshTouched() {
    AudioManager::playUIOpenEffect();
    // The button is enabled only for a recruited crew, a status that updateStatus can set only
    // when the record exists.
    const PlayerManorBuild& mine = *playerData()->getPlayerManorBuild();
    // Asked before the diamonds, so a crew that is already the best costs nothing and gets its own
    // message.
    if (manor::isBestCrew(manor::crewOf(mine))) return ui::tip("STRING_MINER_TIPS_1");
    if (!ui::requireDiamonds(manor::rerollPrice(mine.getRefreshTimes()))) return;
    WebApi::refreshMiner({this, &ManorGoldOreLayer::refreshSuccessed, &ManorGoldOreLayer::apiFailed});
}

void ManorGoldOreLayer::employTouched() {
    AudioManager::playUIOpenEffect();
    WebApi::employMiner({this, &ManorGoldOreLayer::employSuccessed, &ManorGoldOreLayer::apiFailed});
}

void ManorGoldOreLayer::immediateTouched() {
    AudioManager::playUIOpenEffect();
    if (!ui::requireDiamonds(gameConstant(KEY_MINER_IMMEDIATE_COST))) return;
    WebApi::immediateGain({this, &ManorGoldOreLayer::immediateSuccessed, &ManorGoldOreLayer::apiFailed});
}

void ManorGoldOreLayer::gainTouched() {
    AudioManager::playUIOpenEffect();
    WebApi::gain({this, &ManorGoldOreLayer::gainSuccessed, &ManorGoldOreLayer::apiFailed});
}

// A crew that was recruited but not employed would stay idle, so the player is asked first: one
// answer employs it and then closes, the other just closes. In every other status the dialog
// closes at once.
void ManorGoldOreLayer::closeTouched() {
    AudioManager::playUICloseEffect();
    if (m_status != MineStatus::recruited) return close();
    CommitLayer::CommitOn(tr("STRING_MANOR_TIPS_5"), weakCall(this, &ManorGoldOreLayer::quickEmploy),
                          weakCall(this, &ManorGoldOreLayer::close));
}

void ManorGoldOreLayer::close() {
    deactivate();
}

// Sends the same request as employTouched, but its success handler also closes the dialog.
void ManorGoldOreLayer::quickEmploy() {
    WebApi::employMiner({this, &ManorGoldOreLayer::quickEmploySuccessed, &ManorGoldOreLayer::apiFailed});
}

void ManorGoldOreLayer::guide6_9Touched() {
    AudioManager::playUIOpenEffect();
    WebApi::recruitMiner({this, &ManorGoldOreLayer::recruitSuccessed, &ManorGoldOreLayer::apiFailed}, kGuided);
}

// Sends at once, without the tests for the best crew and for diamonds that refreshTouched makes.
void ManorGoldOreLayer::guide6_11Touched() {
    AudioManager::playUIOpenEffect();
    WebApi::refreshMiner({this, &ManorGoldOreLayer::refreshSuccessed, &ManorGoldOreLayer::apiFailed}, kGuided);
}

void ManorGoldOreLayer::guide6_15Touched() {
    AudioManager::playUIOpenEffect();
    WebApi::immediateGain({this, &ManorGoldOreLayer::immediateSuccessed, &ManorGoldOreLayer::apiFailed}, kGuided);
}

// ---- Replies

void ManorGoldOreLayer::recruitSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Stored before showEffect, which reads the new crew from the store to fill the cards.
    reply->store(keys::playerInfo, keys::playerManorBuild);
    showEffect();
}

void ManorGoldOreLayer::refreshSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Also serves guide6_11Touched. The guide record must be in the store before the effects end,
    // as endEffect then continues the tutorial.
    reply->store(keys::playerInfo, keys::playerManorBuild, keys::playerGuideInfo);
    showEffect();
}

// Expects the employed crew to be in the store already. The goldOre event started here is stopped
// by immediateSuccessed or gainSuccessed.
void ManorGoldOreLayer::startRun() {
    GlobalScheduleManager::sharedInstance()->start(GLOBAL_EVENT_TYPE::goldOre);
    updateInfo();
}

void ManorGoldOreLayer::employSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Everything in the reply is stored before the run starts, the tutorial goes on and listeners
    // are told, so all three find the same state.
    reply->store(keys::playerManorBuild, keys::playerDailyTask);
    startRun();
    continueTutorial();
    Notifications::post(Topic::kMajorUpdateFlag);
}

/// Leaving employs the crew without a word about the day's tasks.
void ManorGoldOreLayer::quickEmploySuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerManorBuild);
    startRun();
    ui::tip("STRING_MANOR_TIPS_6");
    // Closes without continuing the tutorial, unlike employSuccessed.
    close();
    Notifications::post(Topic::kMajorUpdateFlag);
}

void ManorGoldOreLayer::immediateSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo.withNotices(), keys::playerManorBuild, keys::playerGuideInfo);
    // The run no longer has an end to wait for. The dialog's own countdown is stopped separately,
    // by updateStatus within updateInfo.
    GlobalScheduleManager::sharedInstance()->stop(GLOBAL_EVENT_TYPE::goldOre);
    updateInfo();
    continueTutorial();
    Notifications::post(Topic::kMajorUpdateFlag);
}

void ManorGoldOreLayer::gainSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerInfo.withNotices(), keys::playerManorBuild);
    GlobalScheduleManager::sharedInstance()->stop(GLOBAL_EVENT_TYPE::goldOre);
    updateInfo();
    // Step 1 is written before the notification and step 2 after it, so a setting that stays at 1
    // shows that the post did not return.
    leaveBreadcrumb(1);
    Notifications::post(Topic::kMajorUpdateFlag);
    leaveBreadcrumb(2);
}

// Shared by all the requests here. It changes neither the record nor m_status, so the buttons stay
// as they were and can be touched again.
void ManorGoldOreLayer::apiFailed() {
    Reply::failed();
}
