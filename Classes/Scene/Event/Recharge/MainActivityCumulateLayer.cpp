/*
 * Builds the panel with its tabs and five pages, loads the shared event data and passes calls on
 * to the page concerned. All five pages exist even when their event does not run; such a page
 * merely gets no tab button. Opening draws the exchange from what is already stored, then asks the
 * server for the rest once the activation has ended; the reply is stored first and the other four
 * pages are refreshed from the stores. The index of the current tab decides which page is visible
 * and which guarded button handlers act.
 */
#include "Scene/Event/Recharge/MainActivityCumulateLayer.h"

#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Scene/Event/Recharge/CumulatePage.h"
#include "Scene/Event/Recharge/ExchangePage.h"
#include "Scene/Event/Recharge/RebatePage.h"
#include "Scene/Event/Recharge/RechargeRewardPage.h"
#include "Scene/Event/Recharge/TurntablePage.h"
#include "Util/StringUtil.h"
#include "Util/Util.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"

namespace {

// The plain count is stored first and stands unless the reply also has a rebate with status 0,
// whose item count then replaces it. With a count of 30 and a rebate of 50 items, status 0 ends at
// 50, while another status or no rebate leaves 30.
void storeRebate(const Reply& reply) {
    playerData()->setPlayerActivityRebateCount(reply.get("activityRebateCount").asInt());
    auto* rebate = reply.record<PlayerActivityRebate>("playerActivityRebate");
    if (!rebate || rebate->getStatus() != 0) return;
    playerData()->setPlayerActivityRebate(rebate);
    playerData()->setPlayerActivityRebateCount(rebate->getItemCount());
}

}  // namespace

MainActivityCumulateLayer::MainActivityCumulateLayer() : EventPanel({"activity_cumulate-0", "activity_plan_apl-0"}) {
    addFrame(frames::kEvent, "activity_cumulate_title.png");
    // Every page puts its tooltips at a fixed offset from the icon, wherever that leads.
    tips()->setHold(TipHold::free);
    ui::sprite(panel(), "activity_plan_bg.png", ui::midline(panel(), 200));
    addPeriod();
    addPages();
    // The search stops before the last tab, so when none of the first four has a button the result
    // is the exchange's index, 4, and never an index past the end. With only the rebate and the
    // turntable running it is 1. This needs addPages to have filled the list.
    const auto first = std::find_if(m_tabs.begin(), m_tabs.end() - 1, [](const Tab& tab) { return tab.button; });
    m_currentTab = first - m_tabs.begin();
    // Called directly, since pressTab does nothing for the tab that is already current.
    changeTab();
}

void MainActivityCumulateLayer::onTouchEnded(Touch& touch) {
    EventPanel::onTouchEnded(touch);
    // The exchange's tooltips open where a touch ends, the other pages' on a tap.
    if (m_tabs[m_currentTab].page == m_exchange) m_exchange->showTipOver(touch.getLocation());
}

void MainActivityCumulateLayer::addPeriod() {
    // Caption and dates share one node, so that changeTab can hide both at once.
    m_periodLine = ui::node(panel());
    Sprite* caption = ui::sprite(m_periodLine, "activity_cumulate_label_tips_1.png", {225, 370}).anchor(Anchor::left);
    m_period = ui::bitmapLabel(m_periodLine, "", ui::rightOf(caption, 5), "font/activity_font_3.fnt")
                   .anchor(Anchor::left)
                   .scale(0.8f);
}

void MainActivityCumulateLayer::addPages() {
    const Vec2 origin = ui::midline(panel(), 0);
    m_recharge = ui::place(panel(), make<RechargeRewardPage>(*this), origin);
    m_rebate = ui::place(panel(), make<RebatePage>(*this), origin);
    m_cumulate = ui::place(panel(), make<CumulatePage>(*this), origin);
    m_turntable = ui::place(panel(), make<TurntablePage>(*this), origin);
    m_exchange = ui::place(panel(), make<ExchangePage>(*this), origin);

    const DataManager* store = playerData();
    // The order of these five calls gives the tabs the indices 0 to 4 that the tab handlers pass
    // to pressTab. Each definition is a function and not a stored pointer, so changeTab reads the
    // event that is in the store at that moment. The rebate shows no period here, as its page
    // writes the time left itself.
    addTab("btn_recharge_reward.png", {m_recharge, [=] { return store->getActivityRechargeRewardParams(); }, true},
           &MainActivityCumulateLayer::tabRecharge);
    addTab("btn_rebate.png", {m_rebate, [=] { return store->getActivityRebateParams(); }, false},
           &MainActivityCumulateLayer::tabRebate);
    addTab("btn_c_recharge.png", {m_cumulate, [=] { return store->getActivityCumulateParams(); }, true},
           &MainActivityCumulateLayer::tabCumulate);
    addTab("btn_lucky_turntable.png", {m_turntable, [=] { return store->getActivityLuckyTableParams(); }, true},
           &MainActivityCumulateLayer::tabTurntable);
    addTab("activity_btn_limit_exchange.png", {m_exchange, [=] { return store->getActivityExchangeParams(); }, true},
           &MainActivityCumulateLayer::tabExchange);
}

void MainActivityCumulateLayer::addTab(const std::string& picture, Tab tab,
                                       void (MainActivityCumulateLayer::*press)()) {
    if (tab.definition()) {
        // Counts the buttons and not the tabs, so an event that does not run leaves no gap in the
        // column. The buttons go to y 320, 240, 160 and so on: if only the first and third events
        // run, the third one's button stands at 240.
        const auto above = std::ranges::count_if(m_tabs, [](const Tab& other) { return other.button != nullptr; });
        tab.button = MenuItemSelectImage::create(picture, picture, [this, press] { (this->*press)(); });
        tab.button->setBorderSize({184, 66});
        ui::place(menu(), tab.button, {120, 320 - 80.0f * above});
    }
    // Stored even without a button, or the indices of the later tabs would shift.
    m_tabs.push_back(std::move(tab));
}

// The number is the tab's place in the order of addPages.
void MainActivityCumulateLayer::tabRecharge() {
    pressTab(0);
}
void MainActivityCumulateLayer::tabRebate() {
    pressTab(1);
}
void MainActivityCumulateLayer::tabCumulate() {
    pressTab(2);
}
void MainActivityCumulateLayer::tabTurntable() {
    pressTab(3);
}
void MainActivityCumulateLayer::tabExchange() {
    pressTab(4);
}

void MainActivityCumulateLayer::pressTab(std::size_t index) {
    if (index == m_currentTab) return;
    m_currentTab = index;
    changeTab();
}

void MainActivityCumulateLayer::changeTab() {
    if (m_currentTab >= m_tabs.size()) return;
    const Tab& current = m_tabs[m_currentTab];
    for (const Tab& tab : m_tabs) {
        // Hiding a page also keeps its buttons from taking touches, so exactly one page may be
        // visible.
        tab.page->setVisible(&tab == &current);
        if (tab.button) tab.button->select(&tab == &current);
    }
    m_periodLine->setVisible(current.showsPeriod);
    const ActivityParams* event = current.definition();
    // The dates are written only for an event that is stored; otherwise the text stays as it was.
    if (!event || !current.showsPeriod) return;
    m_period->setText(StringUtil::format("%s — %s", Util::getFormatDateStr2(event->getStartTime()),
                                         Util::getFormatDateStr2(event->getEndTime())));
}

void MainActivityCumulateLayer::activate(Object*) {
    // The server's reply in getActivityCumulateInfoSuccessed does not touch the exchange, so its
    // rows and their cost flags are brought up to date here, at each opening.
    m_exchange->updateExchangeInfo();
    EventPanel::activate();
}

void MainActivityCumulateLayer::onactivatedEnd() {
    EventPanel::onactivatedEnd();
    getCumulateInfo();
}

void MainActivityCumulateLayer::closeTouched() {
    m_turntable->showReward();
    EventPanel::closeTouched();
}

void MainActivityCumulateLayer::settleSpin() {
    m_turntable->storeWinnings();
}

// A failed request closes the panel, because the pages would have no fresh data to show.
void MainActivityCumulateLayer::getCumulateInfo() {
    WebApi::getActivityCumulateInfo(
        {this, &MainActivityCumulateLayer::getActivityCumulateInfoSuccessed, &MainActivityCumulateLayer::apiFailed});
}

void MainActivityCumulateLayer::getActivityCumulateInfoSuccessed(const char* body) {
    const auto reply = acceptOrClose(body);
    if (!reply) return;
    playerData()->setActivityCumulate(reply->record<ActivityCumulateParams>("activityCumulate"));
    reply->store(keys::playerActivityCumulateArray);
    // Has to follow the reading of the envelope and come before updateRebateInfo, which shows the
    // count and the rebates set here.
    storeRebate(*reply);
    reply->store(keys::playerRechargeReward.orCleared(), keys::playerLuckyTable.orCleared());

    m_recharge->updateRechargeInfo();
    m_rebate->updateRebateInfo();
    // The old scroll position is not kept, and the scrolling below comes after the rebuild because
    // it moves the rebuilt table.
    m_cumulate->updateInfo(false);
    m_turntable->updateLuckyInfo();
    m_cumulate->scrollToClaimableStep();
}

// Three outcomes: success hands out the data part, a refusal is reported by its code and message
// and closes the panel, and an unreadable body gives nothing but leaves the panel open. The caller
// has to stop on an empty result.
std::optional<Reply> MainActivityCumulateLayer::acceptOrClose(const char* body) {
    ResultManager* results = ResultManager::sharedInstance();
    const JsonValue envelope = results->callBackJsonParse(body);
    // A body that cannot be read only ends the handling; a refusal closes the panel.
    if (envelope.isNull()) return std::nullopt;
    const int code = envelope["code"].asInt();
    if (code == ResultManager::kSuccessCode) return Reply(envelope["data"]);
    results->handle(code, envelope["msg"].asString(), true);
    deactivate();
    return std::nullopt;
}

void MainActivityCumulateLayer::apiFailed() {
    Reply::failed();
    deactivate();
}

void MainActivityCumulateLayer::apiFailed2() {
    Reply::failed();
}

void MainActivityCumulateLayer::getCumulateReward(int stepId) {
    m_cumulate->getCumulateReward(stepId);
}

void MainActivityCumulateLayer::onClickTips(Node* sender) {
    if (!sender) return;
    // The touch area is the sender and the icon one of its children; the first icon found is used,
    // and without one nothing happens.
    for (Node* child : sender->getChildren()) {
        if (auto* icon = dynamic_cast<BaseIcon*>(child)) {
            tips()->showOffset(icon, EventPage::kBoardTipOffset, sender);
            return;
        }
    }
}

// Guards the handlers below against a call for a page that is not the current one. The refreshing
// methods do without it, so a hidden page can be brought up to date too.
bool MainActivityCumulateLayer::isOnTab(const Node* page) const {
    return m_tabs[m_currentTab].page == page;
}

void MainActivityCumulateLayer::updateRechargeInfo() {
    m_recharge->updateRechargeInfo();
}
void MainActivityCumulateLayer::onClickGetReward() {
    if (isOnTab(m_recharge)) m_recharge->onClickGetReward();
}
void MainActivityCumulateLayer::onClickPrePage() {
    if (isOnTab(m_recharge)) m_recharge->onClickPrePage();
}
void MainActivityCumulateLayer::onClickNextPage() {
    if (isOnTab(m_recharge)) m_recharge->onClickNextPage();
}
// The tile must not be null, since the page reads its tag.
void MainActivityCumulateLayer::onClickShowDetail(const Node* tile) {
    if (isOnTab(m_recharge) && tile) m_recharge->onClickShowDetail(tile);
}
void MainActivityCumulateLayer::activateRewardLayer(const ActivityRechargeItem* tier) {
    m_recharge->activateRewardLayer(tier);
}
void MainActivityCumulateLayer::updateInfo(bool keepOffset) {
    m_cumulate->updateInfo(keepOffset);
}
void MainActivityCumulateLayer::updateRebateInfo() {
    m_rebate->updateRebateInfo();
}
void MainActivityCumulateLayer::onClickGet() {
    if (isOnTab(m_rebate)) m_rebate->onClickGet();
}
void MainActivityCumulateLayer::onClickBuy() {
    if (isOnTab(m_rebate)) m_rebate->onClickBuy();
}
void MainActivityCumulateLayer::updateLuckyInfo() {
    m_turntable->updateLuckyInfo();
}
void MainActivityCumulateLayer::onClickLuckyReward() {
    if (isOnTab(m_turntable)) m_turntable->onClickLuckyReward();
}
// These steps of the turntable run whichever tab is current.
void MainActivityCumulateLayer::changePosition() {
    m_turntable->changePosition();
}
void MainActivityCumulateLayer::visibleLuckyItem() {
    m_turntable->visibleLuckyItem();
}
void MainActivityCumulateLayer::showReward() {
    m_turntable->showReward();
}
void MainActivityCumulateLayer::onClickHelp() {
    m_turntable->onClickHelp();
}
void MainActivityCumulateLayer::activateLuckyRuleLayer() {
    m_turntable->activateLuckyRuleLayer();
}
void MainActivityCumulateLayer::updateExchangeInfo() {
    m_exchange->updateExchangeInfo();
}
// Does nothing for a row outside 0 to 2 or before the first updateExchangeInfo. It only adds to
// the content node and clears nothing.
void MainActivityCumulateLayer::buildExchangeTab(int row) {
    m_exchange->buildExchangeTab(row);
}
void MainActivityCumulateLayer::onClickExchange(Node* sender) {
    m_exchange->onClickExchange(sender);
}
void MainActivityCumulateLayer::onClickRefresh(Node* sender) {
    m_exchange->onClickRefresh(sender);
}
