/*
 * Shows the recharge gift, with one button that either claims it or leads to the shop, depending
 * on whether the player has bought diamonds. The gift's lines are read once, in the constructor,
 * while their icons are made again each time the panel has opened. Tooltips come from the end of a
 * touch, searched among those icons. An accepted claim stores the goods and closes the panel.
 */
#include "Scene/Event/Gift/MainActivityRechargeLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Scene/Event/EventRewards.h"
#include "Scene/Event/EventRules.h"
#include "Web/WebApi.h"
#include "Widget/Icon/BaseIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {
// Above the icons' z of 8, as both are children of the panel and the tips must cover them.
constexpr int kTipsZ = 100;
}  // namespace

MainActivityRechargeLayer::MainActivityRechargeLayer() : EventPanel({"activity_recharge-0"}) {
    addFrame(frames::kEvent, "activity_recharge_label_title.png");
    addPoster();
    // The icons get a node of their own, so that they can be cleared without touching the poster,
    // and so that the search for a tooltip meets nothing else.
    m_icons = ui::node(panel()).z(8);
    moveTipsTo(panel(), kTipsZ);
    getRechargeInfo();
}

void MainActivityRechargeLayer::addPoster() {
    Sprite* poster = ui::sprite(panel(), "image/ui/activity_recharge_icon_bg.jpg", ui::midline(panel(), 200));
    ui::sprite(poster, "activity_recharge_label_tips_1.png", {330, 340});
    ui::sprite(poster, "activity_recharge_label_tips_2.png", {332, 288});
    ui::sprite(poster, "activity_recharge_label_tips_4.png", {420, 240});
    ui::sprite(panel(), "image/ui/activity_recharge_p.png", {176, 214}).z(4);
}

/// The button is chosen once: after a purchase the player comes back to a new hub.
void MainActivityRechargeLayer::getRechargeInfo() {
    // Without the event the gift stays unset, which updateInfo and the claim both test for. Each
    // line carries two ids, and the real one is used for the icons.
    if (const ActivityRechargeParams* event = playerData()->getActivityRecharge()) {
        m_gift = events::goodsOf(event->getReward(), [](const ActivityBaseReward& line) { return line.getRealId(); });
    }
    constexpr Vec2 kPosition{636, 356};
    if (events::hasBoughtDiamonds()) {
        ui::button(menu(), "activity_recharge_btn_receive.png", kPosition,
                   {this, &MainActivityRechargeLayer::reveiveTouched});
    } else {
        ui::button(menu(), "activity_recharge_btn_recharge.png", kPosition,
                   {this, &MainActivityRechargeLayer::shopTouched});
    }
}

void MainActivityRechargeLayer::onTouchEnded(Touch& touch) {
    EventPanel::onTouchEnded(touch);
    showTipOver(m_icons, touch.getLocation());
}

void MainActivityRechargeLayer::onactivatedEnd() {
    EventPanel::onactivatedEnd();
    updateInfo();
}

/// The first line is the showpiece; the others stand in a row under it.
void MainActivityRechargeLayer::updateInfo() {
    // An empty gift must stop here, since front() below needs at least one line.
    if (!m_gift || m_gift->empty()) return;
    const int others = static_cast<int>(m_gift->size()) - 1;
    // With four lines, index 0 stands alone at {478, 160} and the other three share the row at
    // height 58, 90 apart and centred on 478.
    const auto place = [others](int index) {
        return index == 0 ? Vec2(478, 160) : Vec2(478 + ui::centeredOffset(index - 1, others, 90), 58);
    };
    // Without this, a second opening would lay new icons over the old ones.
    m_icons->removeAllChildren();
    BaseIcon* showpiece = events::addRewards(m_icons, *m_gift, {.place = place}).front();
    // Null when the first line is of a kind that has no icon.
    if (showpiece) showpiece->setBg("activity_recharge_icon_bg_1.png");
}

void MainActivityRechargeLayer::reveiveTouched() {
    AudioManager::playUIOpenEffect();
    // Room is asked for by the number of lines, not by the amounts in them: a gift of four lines
    // asks for 4.
    if (!m_gift || !ui::requireBagRoom(static_cast<int>(m_gift->size()))) return;
    WebApi::getActivityRechargeReward(
        {this, &MainActivityRechargeLayer::getActivityRechargeRewardSuccessed, Reply::failed});
}

void MainActivityRechargeLayer::shopTouched() {
    events::openShop();
}

void MainActivityRechargeLayer::getActivityRechargeRewardSuccessed(const char* body) {
    events::settleClaim(body, events::rewardsWith(keys::playerActivityRecharge), [this] { deactivate(); });
}
