/*
 * Shows a mount as a gift and lets the player claim it once the account's first day is over. Each
 * opening sets the claim button anew by that rule, and a touch on it checks the rule again before
 * the request goes out. An accepted reply stores the goods and closes the panel; a refused one
 * leaves it open.
 */
#include "Scene/Event/Gift/MainActivityInitialLayer.h"

#include "Manager/AudioManager.h"
#include "Scene/Event/EventRewards.h"
#include "Scene/Event/EventRules.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"

namespace {
// Names the item for the icon and its tooltip; the claim request does not send it.
constexpr int kMountItem = 128;
}

MainActivityInitialLayer::MainActivityInitialLayer() : EventPanel({"activity_initial-0", "activity_initial_apl-0"}) {
    addFrame(frames::kEvent, "activity_initial_title.png");
    addPoster();
    // The icon must be a direct child of the panel, because showTipOver looks through the panel's
    // own children. Its z of 8 puts it above the mount picture's 4.
    ItemIcon* mount = ui::place(panel(), ItemIcon::create(kMountItem), {500, 160}).z(8);
    mount->setBg("activity_initial_icon_bg.png");
    m_claimButton = ui::grayButton(menu(), "activity_initial_btn_get.png", {500, 65},
                                   {this, &MainActivityInitialLayer::getTouched});
}

void MainActivityInitialLayer::addPoster() {
    ui::sprite(panel(), "image/ui/activity_recharge_icon_bg.jpg", ui::midline(panel(), 200));
    ui::sprite(panel(), "activity_initial_mounts.png", {176, 214}).z(4);
    ui::sprite(panel(), "activity_initial_tips_1.png", {393, 344});
    ui::sprite(panel(), "activity_initial_tips_2.png", {500, 294});
    ui::sprite(panel(), "activity_initial_tips_3.png", {500, 244});
}

void MainActivityInitialLayer::onTouchEnded(Touch& touch) {
    EventPanel::onTouchEnded(touch);
    showTipOver(panel(), touch.getLocation());
}

void MainActivityInitialLayer::onactivatedEnd() {
    EventPanel::onactivatedEnd();
    updateInfo();
}

void MainActivityInitialLayer::updateInfo() {
    m_claimButton->setEnabled(events::isPastFirstDay());
}

void MainActivityInitialLayer::getTouched() {
    AudioManager::playUIOpenEffect();
    // The bag is looked at only once the day has passed, so a touch that comes too early stops at
    // the first check.
    if (!ui::require(events::isPastFirstDay(), "STRING_ACTIVITY_INITIAL_TIPS_1") || !ui::requireBagRoom()) return;
    WebApi::getInitialMounts({this, &MainActivityInitialLayer::getActivityMountsSuccessed, Reply::failed});
}

void MainActivityInitialLayer::getActivityMountsSuccessed(const char* body) {
    events::settleClaim(body,
                        {keys::playerActivityInitial, keys::playerItemArray.withNotices(), keys::playerBagItemArray},
                        [this] { deactivate(); });
}
