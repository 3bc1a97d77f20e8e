/*
 * Shows one dungeon and carries its run through start, fight and reset. The player's stored record
 * decides what is shown: run() looks it up by m_dungeonId, and showRun turns its status into the
 * visible lines and buttons. A start or reset goes to the server, the reply is stored, and
 * updateStatus lays the screen out from the new record. Starting and continuing then meet in
 * checkResource, which fetches what the battle needs before preloadResource switches the scene. A
 * timer refreshes the run when its reset time is up.
 */
#include "Scene/Dungeon/DungeonDetailLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reply.h"
#include "Manager/ReplyKeys.h"
#include "Manager/Stores.h"
#include "Model/Mode/DungeonRecords.h"
#include "Model/Player/AccountRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Dungeon/DungeonDropItem.h"
#include "Scene/Dungeon/DungeonResetLayer.h"
#include "Scene/Dungeon/DungeonRules.h"
#include "Scene/Dungeon/DungeonScene.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Icon/BasePic.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/List/TableView.h"
#include "Widget/Tips/IconTips.h"

namespace {

constexpr Color3 kUnderEquipped{250, 13, 28};
constexpr Color3 kInProgress{155, 199, 72};
constexpr Color3 kSpent{252, 62, 29};
constexpr int kEquipmentTipPriority = -129;
constexpr int kDropRowTag = 100;
/// The "status" of a reset that does not start the next run.
constexpr int kResetOnly = 0;

}  // namespace

// The background comes first because the frame, the labels and the table are attached to it. The
// dialog's order of 200 keeps it above the other children of the layer, and its target is reset(),
// so the reset request goes out from here and not from the dialog.
DungeonDetailLayer::DungeonDetailLayer(DungeonScene* scene) : m_scene(scene) {
    addBackground();
    addFrame();
    m_title = ui::bitmapLabel(background(), "", {404, 520}, "font/dungeon_font.fnt").z(1);
    m_thumbnail = ui::remotePicture(background(), "", {404, 287});
    addStatus();
    addDrops();
    m_tips = IconTips::addTo(this);
    m_resetDialog = ui::place(this, make<DungeonResetLayer>()).z(200);
    m_resetDialog->setTarget(weakCall(this, &DungeonDetailLayer::reset));
    addReturnButton({this, &DungeonDetailLayer::returnTop});
    schedule(&DungeonDetailLayer::updateTime, 1.0f);
}

void DungeonDetailLayer::addFrame() {
    Node* wall = background();
    ui::sprite(wall, "common_border_line_1.png", ui::midline(wall, 562)).z(101);
    ui::sprite(wall, "common_border_line_3.png", ui::midline(wall, 7)).z(101);
    for (const float dx : {-474, 140, 470})
        ui::sprite(wall, "common_border_line_2.png", ui::midline(wall, 280, dx)).z(100);
    for (const float dx : {-474, 136, 470})
        ui::sprite(wall, "icon_decoration_3.png", ui::midline(wall, 0, dx)).anchor(Anchor::bottom).z(102);
    ui::sprite(wall, "icon_decoration.png", ui::midline(wall, 562, -467)).anchor(Anchor::topLeft).z(2);
    ui::sprite(wall, "icon_decoration.png", ui::midline(wall, 562, 134)).anchor(Anchor::topRight).flipped().z(2);
}

// Creates the status parts hidden and without their values; showEquipment, showRun and updateTime
// fill them in. Nothing of a run is therefore visible until updateStatus has found a record.
void DungeonDetailLayer::addStatus() {
    const auto addText = [](Node* line, const std::string& text, Vec2 left) {
        return ui::bitmapLabel(line, text, left).anchor(Anchor::left);
    };
    m_equipmentLine = ui::node(background(), {730, 524}).hidden();
    // The value starts where the caption ends, so a caption of another length in another language
    // still fits.
    m_requirement =
        addText(m_equipmentLine, "", ui::rightOf(addText(m_equipmentLine, tr("STRING_DUNGEON_TIPS_1"), {})));
    m_formationScore = addText(m_equipmentLine, "", {});

    m_resetLine = ui::node(background(), {730, 496}).hidden();
    const Node* resetCaption = addText(m_resetLine, tr("STRING_DUNGEON_TIPS_2"), {});
    m_countDown = addText(m_resetLine, "", ui::rightOf(resetCaption) - Vec2(0, 1)).color(kSpent);
    m_status = ui::bitmapLabel(background(), "", {800, 437}).anchor(Anchor::left).hidden();

    m_startCost = ui::node(background()).hidden();
    ui::sprite(m_startCost, "icon_energy.png", {780, 437});
    ui::bitmapLabel(m_startCost, fmt::format("x{}", gameConstant(KEY_DUNGEON_START_ENERGY)), {820, 437})
        .anchor(Anchor::left);

    // The three buttons share one place, which works because showRun makes exactly one of them
    // visible at a time.
    const Vec2 place = background()->getContentCenter() + Vec2(380, 116);
    m_startButton =
        ui::button(menu(), "dungeon_btn_start.png", place, {this, &DungeonDetailLayer::startTouched}).hidden();
    m_continueButton =
        ui::button(menu(), "dungeon_btn_continue.png", place, {this, &DungeonDetailLayer::continueTouched}).hidden();
    m_resetButton =
        ui::button(menu(), "dungeon_btn_reset.png", place, {this, &DungeonDetailLayer::resetTouched}).hidden();
}

void DungeonDetailLayer::addDrops() {
    Node* board = ui::sprite(background(), "dungeon_drop_info_bg.png", {872.5f, 210}).z(100);
    ui::bitmapLabel(board, tr("STRING_DUNGEON_TIPS_10"), ui::midline(board, 351));
    // The callbacks read m_drops when they are called, so the list must be reloaded after m_drops
    // changes and an index must belong to the present list.
    m_dropTable = ui::table(background(), {717, 29, 311, 288}, controlPriority(),
                            {.size = {311, 96},
                             .count = [this] { return static_cast<int>(m_drops.size()); },
                             .make = [this](int index) { return tableCellAtIndex(index); },
                             .onTap = [this](int index) { tableCellTouched(index); },
                             .corner = Vec2()})
                      .z(100);
    ui::sprite(background(), "arrow_top.png", {875, 322}).z(100);
    ui::sprite(background(), "arrow_bottom.png", {875, 17}).z(100);
}

// ---- Display

PlayerDungeon* DungeonDetailLayer::run() const {
    // Looked up anew at each call instead of being kept, so a record stored from a reply is seen
    // at once. Null when the player has no record of this dungeon.
    return playerData()->getPlayerDungeonById(m_dungeonId);
}

bool DungeonDetailLayer::runIs(int clearStatus) const {
    // Without a record the answer is false for every status, so the touch handlers that ask this
    // first do nothing then.
    return run() && run()->getClearStatus() == clearStatus;
}

void DungeonDetailLayer::updateInfo(int dungeonId) {
    updateInfo(masterData()->getDungeonInfo(dungeonId), playerData()->getPlayerDungeonById(dungeonId));
}

void DungeonDetailLayer::updateInfo(const DungeonInfo* dungeon, const PlayerDungeon* playerDungeon) {
    if (!dungeon || !playerDungeon) return;
    const int dungeonId = dungeon->getId();
    // The id is set before updateStatus runs, since that method finds both the dungeon and the run
    // through it.
    m_dungeonId = dungeonId;
    hidePanel();
    m_title->setText(dungeon->getTitle());
    // The old picture is cleared first and the place stays blank while the new one loads, so the
    // previous dungeon's picture is not seen under the new title.
    m_thumbnail->clearPic();
    m_thumbnail->setPic(fmt::format("image/dungeon/dungeon_thumbnail_{}.jpg", dungeonId), 255,
                        BasePic::WhileLoading::blank);

    m_drops.clear();
    // Equipment goes in before items, and the rows and the taps use the same index. With 2 pieces
    // of equipment and 3 items, index 2 is the first item.
    for (const int id : dungeon->getDropEquipment()) m_drops.push_back({.type = GoodsKind::equipment, .id = id});
    for (const int id : dungeon->getDropItem()) m_drops.push_back({.type = GoodsKind::item, .id = id});
    m_dropTable->reloadData();
    updateStatus();
}

void DungeonDetailLayer::updateStatus() {
    const DungeonInfo* dungeon = masterData()->getDungeonInfo(m_dungeonId);
    if (!dungeon) return;
    const bool equipped = showEquipment(dungeon->getEquipmentRequire());
    if (!run()) return;
    showRun(run()->getClearStatus(), equipped);
}

// Meeting the requirement exactly is enough: for 500 required, a score of 500 passes and 499 turns
// the requirement red. The score's label is placed after the requirement's text is set, because
// its place depends on that text's width.
bool DungeonDetailLayer::showEquipment(int required) {
    const int score = dungeonRules::formationEquipment();
    m_requirement->setText(std::to_string(required));
    m_requirement->setColor(score < required ? kUnderEquipped : GAME_WHITE);
    m_formationScore->setText(fmt::format("({}{})", tr("STRING_DUNGEON_TIPS_12"), score));
    m_formationScore->setPosition(ui::rightOf(m_requirement));
    return score >= required;
}

// A run not started shows the requirement, the cost and the start button. One in progress shows
// the countdown, its status and the continue button; a cleared one has the reset button instead.
// The requirement stays visible during a run as long as the formation falls short of it.
void DungeonDetailLayer::showRun(int clearStatus, bool equipped) {
    const bool begun = clearStatus != PlayerDungeon::notStarted;
    const bool cleared = clearStatus == PlayerDungeon::cleared;
    m_equipmentLine->setVisible(!begun || !equipped);
    m_resetLine->setVisible(begun);
    // With the requirement met, a begun run hides the equipment line, and the reset line moves up
    // from 496 to 516 into the room left free.
    m_resetLine->setPositionY(equipped ? 516 : 496);
    m_status->setVisible(begun);
    m_status->setText(tr(cleared ? "STRING_DUNGEON_TIPS_4" : "STRING_DUNGEON_TIPS_3"));
    m_status->setColor(cleared ? kSpent : kInProgress);
    m_startCost->setVisible(!begun);
    m_startButton->setVisible(!begun);
    m_continueButton->setVisible(begun && !cleared);
    m_resetButton->setVisible(cleared);
}

// Runs once a second. A run that has not started has no countdown, so the tick ends early. At zero
// the record is refreshed first and the screen laid out after it, since the refresh may change the
// status that decides which button shows.
void DungeonDetailLayer::updateTime() {
    if (!run() || runIs(PlayerDungeon::notStarted)) return;
    const int left = run()->getResetTime();
    if (left <= 0) {
        run()->refreshPlayerDungeon();
        updateStatus();
    }
    m_countDown->setText(Util::getFormatTimeStr(left));
}

Node* DungeonDetailLayer::tableCellAtIndex(int index) const {
    auto* row = make<DungeonDropItem>(m_drops[index]);
    row->setTag(kDropRowTag);
    return row;
}

void DungeonDetailLayer::tableCellTouched(int index) {
    AudioManager::playUIOpenEffect();
    const Goods& drop = m_drops[index];
    const bool isItem = drop.type == GoodsKind::item;
    Node* tip = isItem ? m_tips->showItem(drop.id, m_dropTable) : m_tips->showEquipment(drop.id, m_dropTable);
    // No tooltip came up for this drop, so there is nothing to place.
    if (!tip) return;
    if (!isItem) tip->setTouchPriority(kEquipmentTipPriority);
    // The corner is given in the background's coordinates but the tooltip is placed in the
    // layer's, hence the way through world space. Half the tooltip's size is then taken off to the
    // left and added upwards: one of 300 by 200 gets its position 150 left of the corner and 100
    // above it, so its lower right corner stays put whatever its size.
    const Vec2 bottomRight = toNodeSpace(background()->toWorldSpace({isItem ? 694 : 695, 19}));
    tip->setPosition(bottomRight + Vec2(-tip->getWidth() / 2, tip->getHeight() / 2));
}

void DungeonDetailLayer::setEnable(bool on) {
    setTouchEnabled(on);
    menu()->setTouchEnabled(on);
}

void DungeonDetailLayer::hidePanel() {
    m_tips->hide();
}

// ---- Fighting

void DungeonDetailLayer::guide12_5Touched() {
    // The first dungeon's status picks the action, but startTouched and continueTouched test the
    // run of the dungeon shown, so the guide goes on only if that one has the same status. A
    // cleared first dungeon does nothing.
    const PlayerDungeon* first = playerData()->getPlayerDungeonById(dungeonRules::kFirstDungeon);
    if (!first) return;
    if (first->getClearStatus() == PlayerDungeon::notStarted) return startTouched();
    if (first->getClearStatus() == PlayerDungeon::inProgress) continueTouched();
}

void DungeonDetailLayer::startTouched() {
    AudioManager::playUIOpenEffect();
    // The status is tested before the energy, so a run already begun does not lead to the energy
    // check.
    if (!runIs(PlayerDungeon::notStarted) || !ui::requireEnergy(gameConstant(KEY_DUNGEON_START_ENERGY))) return;
    if (const DungeonInfo* dungeon = masterData()->getDungeonInfo(m_dungeonId))
        PreferenceManager::sharedInstance()->updatePlayerTipsByExtra(dungeon->getOpenLevel(), TipType::kDungeon);
    WebApi::startDungeon(m_dungeonId, {this, &DungeonDetailLayer::startDungeonSuccessed, Reply::failed});
}

void DungeonDetailLayer::startDungeonSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Storing must come before updateStatus and runIs, which read the stored record and not the
    // reply. The battle follows only if that record now says the run is in progress.
    reply->store(keys::playerInfo, keys::playerDungeon);
    updateStatus();
    if (runIs(PlayerDungeon::inProgress)) checkResource();
}

void DungeonDetailLayer::continueTouched() {
    AudioManager::playUIOpenEffect();
    if (runIs(PlayerDungeon::inProgress)) checkResource();
}

void DungeonDetailLayer::checkResource() {
    // The battle waits for this fetch: preloadResource is its callback, and the scene changes from
    // there.
    dungeonRules::needsOfRun(m_dungeonId).fetch(weakCall(this, &DungeonDetailLayer::preloadResource));
}

void DungeonDetailLayer::preloadResource() {
    // What the next dungeon needs is fetched in the background, so the battle starts without
    // waiting for it. After the last dungeon there is no next one and this step is skipped.
    if (const DungeonInfo* next = masterData()->getNextDungeonInfo(m_dungeonId))
        dungeonRules::needsAhead(next->getId()).fetchInBackground();
    dungeonBattle();
}

void DungeonDetailLayer::dungeonBattle() {
    TransitionScene::switchTo(SceneIdentifier::dungeonBattle, SceneIdentifier::dungeons, {{"dungeonId", m_dungeonId}});
}

// ---- Resetting and leaving

void DungeonDetailLayer::resetTouched() {
    AudioManager::playUIOpenEffect();
    if (!runIs(PlayerDungeon::cleared)) return;
    // This just opens the dialog; nothing is sent until the dialog calls reset().
    m_resetDialog->activate();
    m_resetDialog->updateInfo(m_dungeonId);
}

// Sends the request after the checks have passed in turn: VIP record and run exist, resets are
// left, energy suffices. With a VIP limit of 2, a player who has used 1 may reset, and one who has
// used 2 gets the message instead.
void DungeonDetailLayer::reset() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    const VipInfo* vip = player ? masterData()->getVipInfo(player->getVipLevel()) : nullptr;
    if (!vip || !run()) return;
    if (!ui::require(run()->getResetTimes() < vip->getDungeonsResetTimes(), "STRING_DUNGEON_TIPS_8")) return;
    if (!ui::requireEnergy(gameConstant(KEY_DUNGEON_RESET_ENERGY))) return;
    WebApi::resetDungeon(m_dungeonId, kResetOnly, {this, &DungeonDetailLayer::resetDungeonSuccessed, Reply::failed});
}

void DungeonDetailLayer::resetDungeonSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerDungeon, keys::playerInfo, keys::playerDailyTask);
    // This screen is laid out from the stored record first; then the scene is told, so that its
    // dungeon layer shows the reset run as well.
    updateStatus();
    m_scene->updateDungeonLayer();
}

void DungeonDetailLayer::updateTipsSuccess(const char* body) {
    if (const auto reply = Reply::accept(body)) reply->store(keys::playerTipsArray);
}

void DungeonDetailLayer::returnTop() {
    AudioManager::playUICloseEffect();
    m_scene->activateDungeonLayer();
}
