/*
 * Runs the panel in which sign-in days and level rewards share one table, with m_tab deciding
 * which of them the table counts and builds. activate loads the rows, and onactivatedEnd calls
 * updateInfo, which reloads the table, lays out the tab buttons and picks the tab. While the panel
 * is shown, the two observed topics lead to the same updateInfo, this time keeping the scroll
 * position. A tab whose rewards are all claimed is hidden, and when both are, the panel closes
 * itself.
 */
#include "Scene/Task/MainSignLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Player/RewardRecords.h"
#include "Scene/Hub/HubRules.h"
#include "Scene/Task/SignCells.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/IconTips.h"

namespace {
constexpr Size kRowSize{792, 180};
constexpr Size kListSize{792, 344};
constexpr Size kTabBorder{184, 66};
constexpr int kListZ = 100;
constexpr int kTipsZ = 100;
}  // namespace

MainSignLayer::MainSignLayer() {
    assets::loadSheet("image/ui/sign_up-0");
    assets::loadAplSheet("image/ui/sign_up_apl-0");
    // The panel comes first because the title, the tabs and the list are all placed on it.
    addPanel("image/ui/common_bg_6.png");
    addCloseButton(frames::kEvent.closeInset);
    addTitle();
    addTabs();
    addList();
    m_tips = IconTips::addTo(this);
    m_tips->setZOrder(kTipsZ);
    raiseMenuAfterPopIn();
    // This must follow addList, which sets m_table.
    raiseAfterPopIn(m_table, controlPriority());
}

MainSignLayer::~MainSignLayer() = default;

void MainSignLayer::addTitle() {
    constexpr const char* kTitleFont = "font/sign_title_font.fnt";
    Node* plate = ui::sprite(panel(), "bk_title.png", ui::midline(panel(), 420));
    ui::sprite(plate, "stars.png");
    ui::sprite(plate, "btn_activity_reward.png", {0, plate->getHeight() / 2});
    ui::bitmapLabel(plate, tr("STRING_SIGN_UP_TIP2"), plate->getContentCenter() + Vec2(0, 14), kTitleFont);
    ui::bitmapLabel(plate, tr("STRING_SIGN_UP_TIP3"), plate->getContentCenter() - Vec2(0, 12), kTitleFont);
}

/// The plate stands beside the panel's left edge.
void MainSignLayer::addTabs() {
    // Anchored by its top right corner at x 10, the plate reaches 10 points into the panel, and
    // the negative z puts it behind.
    m_tabPlate = ui::sprite(panel(), "bk_left.png", {10, 470}).anchor(Anchor::topRight).z(-1);
    Menu* tabs = ui::menu(m_tabPlate, controlPriority());
    raiseAfterPopIn(tabs, controlPriority());
    const auto addTab = [&](const char* normal, const char* selected, MenuCallback touched) {
        auto* button = MenuItemSelectImage::create(normal, selected, std::move(touched));
        button->setBorderSize(kTabBorder);
        // Tabs start hidden; showTabButtons reveals those that still have something unclaimed.
        return ui::place(tabs, button).hidden();
    };
    m_signInButton = addTab("btn_sgin_up_normal.png", "btn_sgin_up.png", {this, &MainSignLayer::tabSign});
    m_levelButton = addTab("btn_level_reward_normal.png", "btn_level_reward.png", {this, &MainSignLayer::tabLevel});
}

Size MainSignLayer::cellSizeForTable() {
    return kRowSize;
}

void MainSignLayer::addList() {
    // The tab is read when a row is built, not when the table is made. After a change of m_tab the
    // table therefore has to be reloaded, or it would still hold rows of the other tab.
    const auto makeRow = [this](int index) -> Node* {
        if (m_tab == Tab::signIn) {
            auto* day = make<SignCell>(this);
            day->updateInfo(index, *m_days[index]);
            return day;
        }
        auto* level = make<LevelCell>(this);
        level->updateInfo(index, *m_levels[index]);
        return level;
    };
    m_table =
        ui::table(panel(), {ui::midline(panel(), 22, -kListSize.width / 2), kListSize}, controlPriority(),
                  {.size = cellSizeForTable(), .count = [this] { return numberOfCellsInTableView(); }, .make = makeRow})
            .z(kListZ);
}

// ---- Showing and hiding

/// The rows are loaded here, since the hub's reply with the level rewards may arrive while the panel pops in.
void MainSignLayer::activate(Object*) {
    const std::vector<SignUpInfo*> days = masterData()->getSignUpInfoArray();
    const std::vector<LevelRewardInfo*> levels = masterData()->getLevelRewardInfoArray();
    m_days.assign(days.begin(), days.end());
    m_levels.assign(levels.begin(), levels.end());
    DialogLayer::activate();
}

void MainSignLayer::onactivatedEnd() {
    // False marks a fresh opening: the old scroll position is dropped in favour of the first
    // unclaimed row.
    DialogLayer::onactivatedEnd();
    updateInfo(false);
}

void MainSignLayer::onClickClose() {
    // The tab is set directly, because chooseTab would also reload the list and play the sound a
    // second time.
    m_tab = Tab::signIn;
    AudioManager::playUIOpenEffect();
    m_tips->hide();
    deactivate();
}

void MainSignLayer::onEnter() {
    DialogLayer::onEnter();
    Notifications::observe(Topic::kUpdateSignUp, this, [this] { updateSignInfo(); });
    Notifications::observe(Topic::kUpdateLevelReward, this, [this] { updateLevelInfo(); });
}

// Only while shown: hidden, the panel would play the open sound and carry a changed tab into its next opening.
void MainSignLayer::updateSignInfo() {
    if (isActivate()) updateInfo(true);
}

void MainSignLayer::updateLevelInfo() {
    if (isActivate()) updateInfo(true);
}

void MainSignLayer::onExit() {
    // The observers registered in onEnter capture this panel, so they are removed whenever it
    // leaves the scene.
    Notifications::removeAll(this);
    DialogLayer::onExit();
}

// ---- The two tabs

int MainSignLayer::rowCount(Tab tab) const {
    return static_cast<int>(tab == Tab::signIn ? m_days.size() : m_levels.size());
}

int MainSignLayer::claimedCount(Tab tab) {
    return static_cast<int>(tab == Tab::signIn ? playerData()->getPlayerSignedRewardArray().size()
                                               : playerData()->getPlayerSignedLevelRewardArray().size());
}

bool MainSignLayer::hasClaimable(Tab tab) {
    return tab == Tab::signIn ? !playerData()->getPlayerUnSignedRewardArray().empty()
                              : !playerData()->getPlayerUnSignedLevelRewardArray().empty();
}

// Reloads the list and then settles which tab is on show. With keepOffset the player stays at the
// same place in the list, unless the tab changes, as chooseTab scrolls by itself.
void MainSignLayer::updateInfo(bool keepOffset) {
    // Read before the reload, which may move the list.
    const Vec2 offset = m_table->getContentOffset();
    m_table->reloadData();
    if (keepOffset) m_table->setContentOffset(offset);
    // A tab counts as open while fewer rewards are claimed than there are rows: 6 of 7 keeps it, 7
    // of 7 hides it.
    const bool hasSignIn = claimedCount(Tab::signIn) < rowCount(Tab::signIn);
    const bool hasLevels = claimedCount(Tab::levels) < rowCount(Tab::levels);
    showTabButtons(hasSignIn, hasLevels);

    if (!hasSignIn && !hasLevels) return onClickClose();
    if (!hasSignIn) return tabLevel();
    if (!hasLevels) return tabSign();
    // showTabButtons has just selected the sign-in button, so the level tab has to be marked
    // again.
    if (m_tab == Tab::levels) return markChosenTab();
    // This is also reached on a refresh from the sign-in tab. Once no sign-in reward is waiting
    // but a level reward is, the panel moves on to the levels by itself.
    if (m_prefersLevels || (hasClaimable(Tab::levels) && !hasClaimable(Tab::signIn))) return tabLevel();
    if (!keepOffset) scrollToFirstUnclaimed();
}

/// The buttons are laid out anew, with the sign-in selected.
void MainSignLayer::showTabButtons(bool hasSignIn, bool hasLevels) {
    const Vec2 first = ui::belowTop(m_tabPlate, 80, -5);
    m_signInButton->setVisible(hasSignIn);
    m_signInButton->setPosition(first);
    m_levelButton->setVisible(hasLevels);
    // The level button stands 100 below the sign-in button, or takes its place when that one is
    // hidden.
    m_levelButton->setPosition(hasSignIn ? first - Vec2(0, 100) : first);
    m_signInButton->select(true);
    m_levelButton->select(false);

    const Vec2 corner(10, m_signInButton->getHeight() / 2 + 25);
    // A flag draws the player to a tab, so it is shown only while both tabs are there to choose
    // from.
    showFlag(m_signInButton, hasLevels && hasClaimable(Tab::signIn), corner);
    showFlag(m_levelButton, hasSignIn && hasClaimable(Tab::levels), corner);
}

void MainSignLayer::markChosenTab() {
    m_signInButton->select(m_tab == Tab::signIn);
    m_levelButton->select(m_tab == Tab::levels);
}

void MainSignLayer::chooseTab(Tab tab) {
    // exchange stores the new tab and returns the old one. Choosing the tab already on show ends
    // here, with no sound, reload or scrolling.
    if (std::exchange(m_tab, tab) == tab) return;
    markChosenTab();
    m_tips->hide();
    AudioManager::playUIOpenEffect();
    m_table->reloadData();
    scrollToFirstUnclaimed();
}

/// Down by the claimed rows from the top, past the list's end if need be, so that the first unclaimed one is on top.
void MainSignLayer::scrollToFirstUnclaimed() {
    // The minimum offset shows the top of the list. With 10 rows of 180 in a height of 344 it is
    // 344 - 1800 = -1456; 3 claimed rows add 540, which gives -916 and puts the fourth row on top.
    m_table->setContentOffset({0, m_table->getMinOffset().y + claimedCount(m_tab) * kRowSize.height});
}
