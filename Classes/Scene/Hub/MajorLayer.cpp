/*
 * Runs the hub itself: it lays out the town, top banner, slide-out menu, chat and event buttons,
 * and decides what each tap opens. A tap either leaves for another screen or shows a panel, which
 * is made on first use, kept in m_panels and activated again each time. On entering, the layer
 * draws from what the stores already hold and then asks the server for fresh counts; replies go
 * into the stores first, and notifications then make the affected parts redraw. Observers and the
 * chat listener are set up in onEnter and taken down in onExit, so the two must stay matched.
 */
#include "Scene/Hub/MajorLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/GameConstantManager.h"
#include "Manager/Notifications.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reply.h"
#include "Manager/Resources/Assets.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Platform/SdkService.h"
#include "Scene/Bag/MainBagLayer.h"
#include "Scene/Hub/ChatTicker.h"
#include "Scene/Hub/MajorBuild.h"
#include "Scene/Hub/MajorMenu.h"
#include "Scene/Hub/MajorScene.h"
#include "Scene/Hub/MajorTown.h"
#include "Scene/Manor/ManorCastleLayer.h"
#include "Scene/Manor/Mine/ManorGoldOreLayer.h"
#include "Scene/Transition/TransitionScene.h"
#include "Web/WebApi.h"
#include "Widget/Dialog/ActivateLayer.h"
#include "Widget/Kit/Build.h"
#include "Widget/TopBanner.h"

namespace {

// These z values keep the order of the layers: the controls lie above the town, the chat strip
// above the controls and an open panel above them all.
constexpr int kControlsZ = 10;
constexpr int kTickerZ = 50;
constexpr int kPanelZ = 100;
constexpr int kActivitiesPerRow = 7;
/// The value of "from" that tells a screen that it was entered through its building.
constexpr int kFromTown = 2;

struct ActivityButton {
    ActivityKind kind;
    const char* picture;
    HubPanel panel;
};

// The order of the rows is the order on screen. An event that is not offered takes no place, so
// the later ones move up.
constexpr ActivityButton kActivityButtons[] = {
    {ActivityKind::signIn, "main_btn_activity_reward.png", HubPanel::signIn},
    {ActivityKind::rechargeGift, "main_btn_activity_recharge.png", HubPanel::rechargeGift},
    {ActivityKind::investmentPlan, "main_btn_activity_plan.png", HubPanel::investmentPlan},
    {ActivityKind::dungeonTasks, "main_btn_activity_dungeon.png", HubPanel::dungeonTasks},
    {ActivityKind::weekdayDungeons, "main_btn_activity_dungeon_2.png", HubPanel::weekdayDungeons},
    {ActivityKind::sevenDays, "main_btn_seven_day.png", HubPanel::sevenDays},
    {ActivityKind::rechargeEvents, "main_btn_cumulate_reward.png", HubPanel::rechargeEvents},
    {ActivityKind::rankings, "main_btn_initial_1.png", HubPanel::rankings},
    {ActivityKind::initialGift, "main_btn_initial_2.png", HubPanel::initialGift},
    {ActivityKind::limitedSale, "main_btn_sale.png", HubPanel::limitedSale},
};

void leaveFor(SceneIdentifier screen, SceneParams params = {}) {
    TransitionScene::switchDirectlyTo(screen, SceneIdentifier::hub, std::move(params));
}

}  // namespace

// The town is made in the initialiser list and so becomes the first child. Its callback holds this
// layer's bare pointer, which is fine as long as the town lives no longer than the layer that owns
// it.
MajorLayer::MajorLayer(MajorScene* scene)
    : m_scene(scene), m_town(add(make<MajorTown>([this](MAJOR_BUILD place) { buildTouched(place); }))) {
    addTopBanner();
    addSlideOutMenu();
    addChat();
    m_activityMenu = ui::menu(this).z(kControlsZ);
}

void MajorLayer::addTopBanner() {
    ui::place(this, TopBanner::create(TopBanner::withCastellan), ui::visiblePoint(Anchor::topLeft))
        .scale(ui::scaleFactor())
        .z(kControlsZ)
        ->setMajorLayer(this);
}

void MajorLayer::addSlideOutMenu() {
    const std::vector<MajorMenu::Item> items = {
        {"main_btn_daily_task.png", MenuEntry::dailyTasks},
        {"main_btn_hero.png", MenuEntry::heroes},
        {"main_btn_bag.png", MenuEntry::bag},
        {"main_btn_friend.png", MenuEntry::friends},
        {"main_btn_shop.png", MenuEntry::shop},
    };
    m_menu = add(MajorMenu::create(MENU_POS::topRight, "main_btn_control.png", items),
                 ui::visiblePoint(Anchor::topRight) - Vec2(50, 50), kControlsZ);
    m_menu->setItemTarget([this](MenuEntry entry) { menuItemTouched(entry); });
}

void MajorLayer::addChat() {
    ui::button(ui::menu(this).z(kControlsZ), "main_btn_chat.png", ui::visiblePoint(Anchor::bottomLeft) + Vec2(50, 35),
               {this, &MajorLayer::chatTouched});
    // Only placed here; it gets its lines once onEnter has handed it to ChatManager.
    m_ticker = add(make<ChatTicker>(), ui::visiblePoint(Anchor::bottom), kTickerZ);
}

void MajorLayer::onEnter() {
    Layer::onEnter();
    // Brings back the open or closed state that onExit stored, so the menu looks the same after a
    // visit to another screen.
    m_menu->setIsTouched(playerData()->IsMainMenuOpen());
    ChatManager::sharedInstance()->startMainChat(m_ticker);
    Notifications::observe(Topic::kMajorCastleLevelUp, this, &MajorLayer::updateCastle);
    Notifications::observe(Topic::kUpdateActivityInfo, this, &MajorLayer::updateActivityInfo);
    // Sent through buildTouched rather than straight to the panel, so this request meets the same
    // refusal check as a tap.
    Notifications::observe(Topic::kMajorOpenCastle, this, [this] { buildTouched(MAJOR_BUILD::castle); });
    Notifications::observe(Topic::kMajorOpenMine, this, [this] { buildTouched(MAJOR_BUILD::mine); });
    // Drawn from the stored data before the request goes out, so the hub does not stand unfinished
    // until the server answers.
    updateBuild();
    updateActivityInfo();
    WebApi::mainSceneInfo2({this, &MajorLayer::getMajorInfoSuccessed, &MajorLayer::apiFailed2});
}

void MajorLayer::onExit() {
    Notifications::removeAll(this);
    // Ends what startMainChat began with the strip as its listener, before this layer leaves the
    // stage.
    ChatManager::sharedInstance()->endMainChat();
    playerData()->setMainMenuOpen(m_menu->getIsTouched());
    Layer::onExit();
}

void MajorLayer::setMenuOn() {
    m_menu->setIsTouched(true);
}

void MajorLayer::setOriginalOffset(float x) {
    m_town->centerOn(x);
}

// ---- The tutorial

void MajorLayer::guideBagAdjust() {
    // The tutorial steps reach their panel through its getter, which makes it if need be but does
    // not show it.
    getMainBagLayer()->guide8_2Adjust();
}

void MajorLayer::guideBagTouchedCard() {
    getMainBagLayer()->guide8_3Touched();
}

void MajorLayer::guideBagTouchedBtn() {
    getMainBagLayer()->guide8_5Touched();
}

void MajorLayer::guideCastleTaxBtn() {
    getManorCastleLayer()->guide5_5Touched();
}

void MajorLayer::guideCastleBuildBtn() {
    getManorCastleLayer()->guide6_5Touched();
}

void MajorLayer::guideMineBtn1() {
    getManorGoldOreLayer()->guide6_9Touched();
}

void MajorLayer::guideMineBtn2() {
    getManorGoldOreLayer()->guide6_11Touched();
}

void MajorLayer::guideMineBtn3() {
    getManorGoldOreLayer()->guide6_13Touched();
}

void MajorLayer::guideMineBtn4() {
    getManorGoldOreLayer()->guide6_15Touched();
}

void MajorLayer::guideMission(int missionId) {
    AudioManager::playUIOpenEffect();
    SceneParams params;
    // Mission 0 stands for no particular mission: the parameter is then left out altogether, not
    // passed as 0.
    if (missionId != 0) params.set("missionId", missionId);
    TransitionScene::switchDirectlyTo(SceneIdentifier::missions, SceneIdentifier::hub, params);
}

void MajorLayer::updateCastle() {
    // The town may have no such building, since MajorBuild::create gives null when a picture is
    // lacking.
    if (MajorBuild* castle = m_town->getBuilding(MAJOR_BUILD::castle)) castle->updateInfo();
}

void MajorLayer::updateBuild() {
    updateCastle();
    if (MajorBuild* mounts = m_town->getBuilding(MAJOR_BUILD::mounts)) mounts->updateInfo();
}

void MajorLayer::updateActivityInfo() {
    assets::loadArmature("effect/ui_effect/zhujiaomianforvfx.ExportJson");
    // The buttons are rebuilt from scratch at each update, which closes the gap left by an event
    // that has ended and drops outdated flags with their buttons.
    m_activityMenu->removeAllChildren();
    const Vec2 first = ui::visiblePoint(Anchor::topLeft) + Vec2(280, -98);
    int placed = 0;
    for (const ActivityButton& activity : kActivityButtons) {
        // Skipped before placed is raised. If only the first, third and sixth events are offered,
        // they take places 0, 1 and 2.
        if (!isOffered(activity.kind)) continue;
        Node* button =
            ui::button(m_activityMenu, activity.picture, ui::gridPosition(placed++, kActivitiesPerRow, first, {68, 68}),
                       [this, panel = activity.panel] { activityTouched(panel); })
                .tag(static_cast<int>(activity.kind));
        showFlag(button, hasFlag(activity.kind), ui::fromTopRight(button, {25, 20}));
    }
}

// ---- Where taps lead

void MajorLayer::buildTouched(MAJOR_BUILD place) {
    AudioManager::playUIOpenEffect();
    // Remembered before anything opens, because entering a place may leave the hub. A refused tap
    // stores the offset as well.
    m_town->rememberOffset();
    if (const auto refusal = buildingRefusal(place)) return TipsLayer::TipsOn(*refusal);
    enter(place);
}

// Does not check whether the place is open; buildTouched does that first, so new callers should go
// through it.
void MajorLayer::enter(MAJOR_BUILD place) {
    using enum MAJOR_BUILD;
    switch (place) {
    case mine: showPanel(HubPanel::goldMine); break;
    case market: showPanel(HubPanel::market); break;
    case castle: showPanel(HubPanel::castle); break;
    case blacksmith:
        // Updates the smithy hint here too, so that walking in through the building counts and not
        // only a tap on the banner.
        PreferenceManager::sharedInstance()->updatePlayerTipsByExtra(gameConstant(KEY_SMITHY_OPEN_LEVEL),
                                                                     TipType::kSmithy);
        showPanel(HubPanel::smithy);
        break;
    // Recorded as the current panel, unlike the mine, market, castle and smithy, so
    // closeActivateLayer can close it.
    case task: m_currentPanel = showPanel(HubPanel::mainTasks); break;
    case manorHero: m_scene->activateManorHeroLayer(); break;
    case message: leaveFor(SceneIdentifier::mail); break;
    case dungeon: leaveFor(SceneIdentifier::dungeons, {{"from", kFromTown}}); break;
    case mission: leaveFor(SceneIdentifier::missions); break;
    case recruit: leaveFor(SceneIdentifier::recruit, {{"from", kFromTown}}); break;
    case compaign: leaveFor(SceneIdentifier::arena); break;
    case mounts: leaveFor(SceneIdentifier::mounts); break;
    case guild: leaveFor(SceneIdentifier::guild); break;
    case expedition: leaveFor(SceneIdentifier::expedition); break;
    case guildCompaign: leaveFor(SceneIdentifier::guildCampaign); break;
    case fort: leaveFor(SceneIdentifier::fort); break;
    }
}

void MajorLayer::menuItemTouched(MenuEntry entry) {
    AudioManager::playUIOpenEffect();
    // Needed for the entries that leave the hub, and done for the panels too, since it comes
    // before the choice.
    m_town->rememberOffset();
    switch (entry) {
    case MenuEntry::heroes: leaveFor(SceneIdentifier::heroes); break;
    case MenuEntry::shop: leaveFor(SceneIdentifier::shop); break;
    case MenuEntry::bag: m_currentPanel = showPanel(HubPanel::bag); break;
    case MenuEntry::friends: m_currentPanel = showPanel(HubPanel::friends); break;
    case MenuEntry::dailyTasks: m_currentPanel = showPanel(HubPanel::dailyTasks); break;
    }
}

void MajorLayer::activityTouched(HubPanel id) {
    AudioManager::playUIOpenEffect();
    m_currentPanel = showPanel(id);
}

void MajorLayer::chatTouched() {
    AudioManager::playUIOpenEffect();
    m_currentPanel = showPanel(HubPanel::chat);
}

// Plays no sound and leaves m_currentPanel alone, unlike the tap handlers above.
void MajorLayer::activateMainUserInfoLayer() {
    showPanel(HubPanel::profile);
}

void MajorLayer::onClickUserCenter() {
    SdkService::shared()->showUserCenter();
}

// ---- Panels

ActivateLayer* MajorLayer::getPanel(HubPanel id) {
    // A reference to the map's own slot, which starts as null for a new id. Assigning through it
    // stores the panel, so the next call finds it and adds no second child.
    ActivateLayer*& panel = m_panels[id];
    if (!panel) {
        panel = createHubPanel(id);
        addChild(panel, kPanelZ);
    }
    // Outside the block above on purpose of effect: the request goes out at each fetch of this
    // panel, not just the first, so its level rewards are renewed whenever it is opened.
    if (id == HubPanel::signIn) WebApi::levelUp({this, &MajorLayer::levelUpSuccessed, &MajorLayer::apiFailed});
    return panel;
}

ActivateLayer* MajorLayer::showPanel(HubPanel id) {
    ActivateLayer* panel = getPanel(id);
    panel->activate();
    return panel;
}

void MajorLayer::closeActivateLayer() {
    // The pointer is not cleared afterwards. It stays valid because a closed panel remains a child
    // of the hub, and a later call simply deactivates the same panel again.
    if (m_currentPanel) m_currentPanel->deactivate();
}

// ---- Replies

void MajorLayer::getMajorInfoSuccessed(const char* body) {
    const JsonValue envelope = ResultManager::sharedInstance()->callBackJsonParse(body);
    // Any other code ends here without a message, and the counts already stored remain in use.
    if (envelope["code"].asInt() != ResultManager::kSuccessCode) return;
    const JsonValue data = envelope["data"];

    // Stored only when the reply holds an integer; otherwise the earlier unread count stands. The
    // two friend counts below are written without such a test.
    if (const JsonValue unread = data["unreadMessageCount"]; unread.isInt())
        playerData()->setUnreadMessage(unread.asInt());
    playerData()->setFriendEnergy(data["sendEnergyCount"].asInt());
    playerData()->setFriendRequire(data["friendRequireCount"].asInt());
    // Asked only after both friend counts are stored, since the flag is worked out from the
    // stores.
    if (hasFlag(MenuEntry::friends)) Notifications::post(Topic::kFriendEvent);
}

void MajorLayer::apiFailed(HttpResponse* response) {
    Reply::offerResend(response);
}

void MajorLayer::levelUpSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // Stored before the notices go out, as observers redraw from the store. The first notice also
    // reaches updateActivityInfo in this layer, which rebuilds the event buttons and their flags.
    reply->store(keys::playerLevelRewardArray.named("levelRewards"));
    Notifications::post(Topic::kUpdateActivityInfo);
    Notifications::post(Topic::kUpdateLevelReward);
}
