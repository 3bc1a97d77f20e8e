/*
 * Runs the trip screen: three tabs over one table, whose rows are built from m_trips, the store's
 * trips filtered for m_tab. Replies from the server go into the store first, and updateInfo then
 * lists from there. Opening the running tab asks the server before anything is listed, and rows
 * whose time is up ask through the same checkExploration. The two dialogs are made at first use
 * and kept; each has a callback that lists the trips again when it has succeeded.
 */
#include "Scene/Fort/Exploration/ExplorationLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Manor/FortRecords.h"
#include "Scene/Fort/Exploration/ExplorationCells.h"
#include "Scene/Fort/Exploration/ExplorationDetailLayer.h"
#include "Scene/Fort/Exploration/ExplorationRewardLayer.h"
#include "Scene/Fort/FortScene.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/CommitLayer.h"

using fort::TripTab;

namespace {

constexpr int kDialogZ = 102;

std::string tabPicture(TripTab tab, bool chosen) {
    // Indexed by the tab's number, so the order has to follow that of the enum.
    constexpr std::array kNames{"exploration_btn_new", "exploration_btn_exploring", "exploration_btn_explored"};
    // The pictures ending in _select belong to the tabs that are not chosen: a chosen tab shows
    // exploration_btn_new.png, the same tab otherwise exploration_btn_new_select.png.
    return fmt::format("{}{}.png", kNames[static_cast<int>(tab)], chosen ? "" : "_select");
}

}  // namespace

ExplorationLayer::ExplorationLayer() {
    assets::loadSheet("image/ui/exploration-0");
    addTopBanner();
    Node* board = addBoard("image/ui/exploration_bg.jpg", 32);
    addTabs(board);
    m_hint = ui::sprite(board, "exploration_lbl_tips.png", ui::belowTop(board, 120));
    addTable(board);
    // Touches the tab buttons, the hint and the table, so all three have to exist by now.
    showTab(m_tab);
    updateInfo();
}

void ExplorationLayer::addTabs(Node* board) {
    Menu* tabs = ui::menu(board, controlPriority());
    // The offset starts at -250 and grows by 250 a round, which puts the tabs at -250, 0 and 250
    // from the middle.
    for (float dx = -250; const TripTab tab : {TripTab::offered, TripTab::running, TripTab::finished}) {
        m_tabs[tab] =
            ui::button(tabs, tabPicture(tab, false), ui::belowTop(board, 36, dx), [this, tab] { tabTouched(tab); });
        dx += 250;
    }
}

void ExplorationLayer::addTable(Node* board) {
    const auto rowTouched = [this](Node* cell) {
        // Rows of the other tabs act through their own buttons, not through a tap on the row.
        if (m_tab != TripTab::offered) return;
        if (const auto* task = dynamic_cast<NewExplorationCell*>(cell->getChildByTag(NewExplorationCell::kTag)))
            activateExplorationDetailLayer(task->getId(), task->getExplorationId());
    };
    // The callbacks read m_trips and m_tab when the table calls them, so a change to either needs
    // a reload before the rows agree with it again.
    m_table = ui::table(board, {18, 5, 930, 420}, controlPriority(),
                        {.size = {925, 125},
                         .count = [this] { return static_cast<int>(m_trips.size()); },
                         .make = [this](int index) { return makeCell(*m_trips[index]); },
                         .onCellTap = rowTouched,
                         .corner = Vec2()});
}

Node* ExplorationLayer::makeCell(const PlayerExploration& trip) {
    if (m_tab == TripTab::offered) {
        auto* cell = make<NewExplorationCell>();
        cell->updateInfo(trip.getId(), trip.getExplorationId());
        return cell;
    }
    if (m_tab == TripTab::running) {
        auto* cell = make<ExploringCell>(this);
        cell->updateInfo(trip.getId());
        return cell;
    }
    auto* cell = make<ExploredCell>(this);
    cell->updateInfo(trip.getId());
    return cell;
}

void ExplorationLayer::setType(TripTab tab) {
    m_tab = tab;
    showTab(TripTab::running);
}

void ExplorationLayer::showTab(TripTab look) {
    for (const auto& [each, button] : m_tabs) button->changeImage(tabPicture(each, each == look));
    m_hint->setVisible(look == TripTab::offered);
    // Without the hint the list can be 50 higher.
    m_table->setViewSize(Size(930, look == TripTab::offered ? 420 : 470));
}

void ExplorationLayer::updateInfo() {
    // The list is a snapshot: storing a reply does not change the rows until this runs again.
    const auto trips = fort::tripsOf(m_tab, playerData()->getPlayerExplorationArray());
    m_trips.assign(trips.begin(), trips.end());
    m_table->reloadData();
}

void ExplorationLayer::tabTouched(TripTab tab) {
    AudioManager::playUIOpenEffect();
    if (tab == m_tab) return;
    m_tab = tab;
    showTab(tab);
    if (tab != TripTab::running) return updateInfo();
    // Clears the rows of the tab just left while the server is asked. The empty list also makes
    // checkSuccessed fill the tab when the reply brings no array of trips.
    m_trips.clear();
    m_table->reloadData();
    checkExploration();
}

void ExplorationLayer::checkExploration() {
    // One request at a time: every rebuilt row that is still due asks again, and the asking would multiply.
    if (std::exchange(m_checking, true)) return;
    WebApi::checkExploration({this, &ExplorationLayer::checkSuccessed, &ExplorationLayer::checkFailed});
}

void ExplorationLayer::checkSuccessed(const char* body) {
    // Cleared before the reply is judged, since a refused one would otherwise block every later
    // request.
    m_checking = false;
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // updateInfo reads from the store, so this comes first. It lists for the tab open by then, so
    // the player may have changed tabs while waiting.
    reply->store(keys::playerExplorationArray);
    // Rebuilding a row that is due would only ask again.
    if (reply->get("playerExplorationArray").isArray() || m_trips.empty()) updateInfo();
}

void ExplorationLayer::checkFailed() {
    m_checking = false;
    Reply::failed();
}

void ExplorationLayer::askToRecall(int tripId) {
    AudioManager::playUIOpenEffect();
    // Keeps the trip's id rather than anything of the row, which a reload may destroy while the
    // question is open. The request goes out only once the player agrees.
    const auto recall = [this, tripId] {
        WebApi::callback(tripId, {this, &ExplorationLayer::callbackSuccessed, Reply::failed});
    };
    CommitLayer::CommitOn(tr(fort::recallQuestionKey(playerData()->getPlayerExplorationArray())),
                          whileAlive(this, recall));
}

void ExplorationLayer::callbackSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    reply->store(keys::playerExploration);
    updateInfo();
}

void ExplorationLayer::activateExplorationDetailLayer(int tripId, int taskId) {
    // The tab has to change first, because updateInfo lists the trips of m_tab.
    const auto showRunning = [this] {
        setType(TripTab::running);
        updateInfo();
    };
    // The callback and the screen are set once, when the dialog is made. The task and the record
    // follow below on every opening, as the dialog still holds those of the last one.
    if (!m_sendDialog) {
        ui::lazyChild(this, m_sendDialog, whileAlive(this, showRunning))->setZOrder(kDialogZ);
        m_sendDialog->setExplorationLayer(this);
    }
    m_sendDialog->updateInfo(taskId);
    m_sendDialog->setId(tripId);
    m_sendDialog->activate();
}

void ExplorationLayer::activateExplorationRewardLayer(int tripId) {
    AudioManager::playUIOpenEffect();
    if (!m_rewardDialog) {
        ui::lazyChild(this, m_rewardDialog, weakCall(this, &ExplorationLayer::updateInfo))->setZOrder(kDialogZ);
        m_rewardDialog->setExplorationLayer(this);
    }
    m_rewardDialog->updateInfo(tripId);
    m_rewardDialog->activate();
}

void ExplorationLayer::deactivateExplorationDetailLayer() {
    // The dialog is missing until a trip on offer has first been opened.
    if (m_sendDialog) m_sendDialog->deactivate();
}

void ExplorationLayer::deactivateFrom(FortScene& scene) const {
    scene.deactivateExplorationLayer();
}
