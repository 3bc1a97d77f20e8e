/*
 * Draws the rows of the trip table, and the pieces that the trip dialogs share with them: the two
 * rewards, the duration text and the row of party portraits. A row is given ids, not records, and
 * looks the records up in the stores itself. A running row lives on two timers, one that works out
 * the time left each minute and one that moves the bar each second, until the time is up and it
 * turns to the screen. Rows send nothing to the server themselves: their buttons and the expiry
 * call the screen.
 */
#include "Scene/Fort/Exploration/ExplorationCells.h"

#include "Manager/Stores.h"
#include "Model/Records.h"
#include "Scene/Fort/Exploration/ExplorationLayer.h"
#include "Util/Codes.h"
#include "Util/Util.h"
#include "Widget/Icon/PictureRequest.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/RewardRow.h"

namespace {

constexpr const char* kCellPicture = "exploration_item_bg.png";
constexpr const char* kFont = "font/exploration.fnt";

/// A trip names its equipment's picture by the plain icon number, not the five digits of the icons.
std::string rewardPicture(const Goods& reward) {
    if (reward.type != GoodsKind::equipment) return ui::goodsPicture(reward);
    const EquipmentInfo* piece = masterData()->getEquipmentInfo(reward.id);
    return piece ? fmt::format("image/equipment/zb{}.png", piece->getIconNum()) : std::string();
}

void addReward(Node* parent, const Goods& reward, Vec2 position) {
    // An id below 1 means that the slot holds no reward. The other slot keeps its place, since the
    // caller fixes both positions.
    if (reward.id < 1) return;
    ui::remotePicture(parent, rewardPicture(reward), position).scale(0.6f);
    ui::label(parent, fmt::format("x{}", reward.count), 20, position + Vec2(30, 0)).anchor(Anchor::left);
}

/// Drawn evenly from 0 up to, and not including, 100.
float randomPercentage() {
    // nextafter gives the largest float below 100, so a draw that comes out as 100 is pulled just
    // under it.
    return std::min(Util::rand() * 100, std::nextafter(100.0f, 0.0f));
}

}  // namespace

const ExplorationInfo* taskOf(const PlayerExploration& trip) {
    return masterData()->getExplorationInfo(trip.getExplorationId());
}

std::string durationText(const ExplorationInfo& task) {
    constexpr int kMinutesPerHour = 60;
    // The task time is in minutes and the division drops the rest: 480 gives 8, 90 gives 1.
    return std::to_string(task.getTaskTime() / kMinutesPerHour) + tr("STRING_TIME_HOUR");
}

void addTripRewards(Node* parent, const ExplorationInfo& task, Vec2 first, float spacing) {
    addReward(parent, {task.getItemType1(), task.getItemId1(), task.getItemCount1()}, first);
    addReward(parent, {task.getItemType2(), task.getItemId2(), task.getItemCount2()}, first + Vec2(spacing, 0));
}

PartySlots::PartySlots(float spacing, float scale, const char* vacancyPicture)
    : m_spacing(spacing), m_slotScale(scale), m_vacancyPicture(vacancyPicture) {}

void PartySlots::show(const std::vector<int>& heroIds) {
    // Every call builds the row anew, so show can be called after each change of the party.
    removeAllChildren();
    for (int index = 0; index < kSize; ++index) {
        // With three ids, the places 3 and 4 are vacant. Ids beyond the fifth are not shown.
        const bool vacant = index >= std::ssize(heroIds);
        // Once one place is vacant, all later ones are too, so the loop can end here.
        if (vacant && !m_vacancyPicture) break;
        Node* slot = ui::sprite(this, "hero_border_2.png", {index * m_spacing, 0}).scale(m_slotScale);
        // A hero that the store lacks gets neither portrait nor vacancy picture, just the empty
        // border.
        if (vacant) {
            ui::sprite(slot, m_vacancyPicture);
        } else if (const PlayerHero* hero = playerData()->getPlayerHeroById(heroIds[index])) {
            ui::remotePicture(slot, pictures::portrait(hero->getModelId()), slot->getContentCenter());
        }
    }
}

NewExplorationCell::NewExplorationCell() : Sprite(kCellPicture) {
    // The table's tap handler finds the row inside its cell by this tag.
    setTag(kTag);
}

void NewExplorationCell::updateInfo(int tripId, int taskId) {
    // Both ids are kept before the task is looked up, because the screen reads them back from the
    // row when it is tapped.
    m_tripId = tripId;
    m_taskId = taskId;
    removeAllChildren();
    const Node* duration = ui::bitmapLabel(this, tr("STRING_EXPLORATION_TIPS_0"), {30, 36}, kFont).anchor(Anchor::left);
    ui::bitmapLabel(this, tr("STRING_EXPLORATION_TIPS_1"), {480, 59}, kFont).anchor(Anchor::left);
    const ExplorationInfo* task = masterData()->getExplorationInfo(taskId);
    // Without the task the row keeps its two captions and shows no name, duration or rewards.
    if (!task) return;
    ui::label(this, task->getName(), 26, {30, 82}, GAME_DEFAULT_TITLE_COLOR).anchor(Anchor::left);
    // Placed from the caption's right edge, so the caption has to exist first and may have any
    // width in another language.
    ui::label(this, durationText(*task), 20, ui::rightOf(duration, 10), GAME_GREEN).anchor(Anchor::left);
    addTripRewards(this, *task, {610, 59}, 150);
}

StartedTripCell::StartedTripCell()
    : Sprite(kCellPicture),
      m_name(ui::label(this, "荒芜之地", 26, {430, 88}, GAME_DEFAULT_TITLE_COLOR).anchor(Anchor::left)),
      m_party(ui::place(this, make<PartySlots>(78, 0.7f), {56, 59})) {}

void StartedTripCell::showTrip(const PlayerExploration& trip) {
    // For a task that the master data lacks, the name keeps the text from the constructor. The
    // party is shown all the same.
    if (const ExplorationInfo* task = taskOf(trip)) m_name->setText(task->getName());
    m_party->show(trip.getFormation());
}

MenuItem* StartedTripCell::addButton(const char* picture, int touchPriority, MenuCallback callback) {
    // The button is handed back so that the caller can disable it, as the finished row does for a
    // failed trip.
    return ui::grayButton(ui::gameMenu(this, touchPriority), picture, {835, 59}, std::move(callback));
}

ExploringCell::ExploringCell(ExplorationLayer* screen) : m_screen(screen) {
    m_timeLeft = ui::label(this, "", 20, {430, 57}, GAME_GREEN).anchor(Anchor::left);
    Node* trough = ui::sprite(this, "exploration_progress_bg.png", {430, 27}).anchor(Anchor::left);
    m_bar = ui::bar(trough, "exploration_progress_bar.png", trough->getContentCenter());
    m_doing = ui::bitmapLabel(trough, "", trough->getContentCenter()).scale(0.85f);
    // The handler reads m_tripId at the tap, not now, so the button can be made before updateInfo
    // sets the id.
    addButton("exploration_btn_call.png", screen->controlPriority(), [this] { m_screen->askToRecall(m_tripId); });
}

void ExploringCell::updateInfo(int tripId) {
    m_tripId = tripId;
    const PlayerExploration* trip = playerData()->getPlayerExplorationById(tripId);
    if (!trip) return;
    showTrip(*trip);
    // Scheduled first, so that a trip already due stops both at once.
    schedule(&ExploringCell::updateTips, kSecondsPerMinute);
    schedule(&ExploringCell::updateProgress, 1);
    // Fills in the text at once. The timer alone would leave it blank until its first tick.
    updateTips();
    m_bar->setPercentage(randomPercentage());
}

void ExploringCell::updateTips() {
    constexpr int kFlavourTexts = 10;
    const PlayerExploration* trip = playerData()->getPlayerExplorationById(m_tripId);
    if (!trip) return;
    // A trip past its finish time gives a negative number. The clamp shows it as 0 hours and 0
    // minutes and lets the code below treat it as due.
    const int left = std::max(0, fort::secondsLeft(*trip));
    // With 7500 seconds left, 7500 / 3600 gives 2 hours, and the remaining 300 seconds give 5
    // minutes.
    m_timeLeft->setText(
        tr("STRING_EXPLORATION_TIPS_7", left / kSecondsPerHour, left % kSecondsPerHour / kSecondsPerMinute));
    if (left > 0)
        return m_doing->setText(tr(fmt::format("STRING_EXPLORATION_RAND_TEXT_{}", Util::rand(0, kFlavourTexts))));

    // Stops both timers, so this row asks the server once and not again every minute.
    unscheduleAll();
    m_bar->setPercentage(100);
    m_screen->checkExploration();
}

void ExploringCell::updateProgress() {
    // Two points a second take the bar from 0 to 100 in 50 seconds. Exactly 100 is still shown;
    // from 99 the next value would be 101, so it starts again at 0.
    const float next = m_bar->getPercentage() + 2;
    m_bar->setPercentage(next > 100 ? 0 : next);
}

ExploredCell::ExploredCell(ExplorationLayer* screen) : m_screen(screen) {}

void ExploredCell::updateInfo(int tripId) {
    const PlayerExploration* trip = playerData()->getPlayerExplorationById(tripId);
    if (!trip) return;
    showTrip(*trip);
    // A failed trip gets the fail icon and a disabled button, a rewarded one the received icon and
    // no button. Any other status counts as success, with a button that works.
    const bool failed = trip->getStatus() == PlayerExploration::failed;
    const bool rewarded = trip->getStatus() == PlayerExploration::rewarded;
    const char* outcome = failed ? "exploration_icon_fail.png" : "exploration_icon_success.png";
    ui::sprite(this, rewarded ? "exploration_icon_received.png" : outcome, {430, 38}).anchor(Anchor::left);
    if (rewarded) return;
    // Captures the id and not the record, so a later tap does not depend on the pointer looked up
    // here.
    const auto claim = [this, tripId] { activateExplorationRewardLayer(tripId); };
    addButton("exploration_btn_reward.png", m_screen->controlPriority(), claim)->setEnabled(!failed);
}

void ExploredCell::activateExplorationRewardLayer(int tripId) {
    m_screen->activateExplorationRewardLayer(tripId);
}
