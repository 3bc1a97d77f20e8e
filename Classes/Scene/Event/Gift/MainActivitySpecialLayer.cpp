/*
 * Shows a sale of one bundle, with its period, price and purchases made, and buys it for diamonds.
 * The constructor builds what stays fixed, while updateInfo fills the count and the icons once
 * activation has ended. A tap on buy checks the diamonds and then the purchase limit before the
 * request goes out, and an accepted reply without a refusal is stored and closes the panel. The
 * sale's definition is read from playerData at each use and may be null, so each reader tests it
 * first.
 */
#include "Scene/Event/Gift/MainActivitySpecialLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Stores.h"
#include "Scene/Event/EventRewards.h"
#include "Scene/Event/EventRules.h"
#include "Util/Util.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/Checks.h"
#include "Widget/Overlay/AlertLayer.h"

namespace {

constexpr int kTipsZ = 110;

constexpr const char* kUsedUpText = "STRING_GUILD_SHOP_TIP4";
constexpr const char* kTermsFont = "font/ui_font_roseo.fnt";
constexpr Color3 kNoteColor{248, 235, 149};

// A player who has bought nothing may have no record, which counts as 0 purchases.
int purchasesMade() {
    const PlayerActivitySale* record = playerData()->getPlayerActivitySale();
    return record ? record->getTimes() : 0;
}

}  // namespace

MainActivitySpecialLayer::MainActivitySpecialLayer()
    : EventPanel({"activity_special_gift-0", "activity_special_gift_apl-0"}) {
    addFrame(frames::kEvent);
    addPoster();
    addTerms();
    // The icons get a node of their own, so that updateInfo can clear them without touching the
    // poster or the terms.
    m_icons = ui::node(panel()).z(8);
    // 110 lies over the figure at 100 and the period at 101, which would otherwise cover a tip.
    moveTipsTo(panel(), kTipsZ);
    ui::button(menu(), "special_btn_buy.png", ui::midline(panel(), 110, -80),
               {this, &MainActivitySpecialLayer::shopTouched});
}

void MainActivitySpecialLayer::addPoster() {
    Sprite* bar = ui::sprite(panel(), frames::kEvent.titlePlate, ui::belowTop(panel(), 85)).z(2);
    ui::sprite(bar, "special_icon_back.png", {140, bar->getHeight() / 2});
    ui::sprite(panel(), "special_background.png", panel()->getContentCenter() - Vec2(0, 50));
    ui::sprite(panel(), "image/ui/special_npc.png", {panel()->getWidth() - 200, panel()->getHeight() / 2}).z(100);
}

void MainActivitySpecialLayer::addTerms() {
    m_purchases = ui::bitmapLabel(panel(), "", {60, 100}, kTermsFont).anchor(Anchor::left);
    ui::label(panel(), tr("STRING_ACTIVITY_SPECIAL_TIPS_4"), 22, {40, 40}, kNoteColor).anchor(Anchor::left);

    const ActivitySpecialParams* sale = playerData()->getActivitySpecialParams();
    // Without a definition the period and the price are left out; the purchases label already
    // exists and stays blank.
    if (!sale) return;
    const std::string period = tr("STRING_ACTIVITY_SPECIAL_TIPS_1") + Util::getFormatDateStr3(sale->getStartTime()) +
                               "-" + Util::getFormatDateStr3(sale->getEndTime());
    ui::bitmapLabel(panel(), period, ui::fromTopLeft(panel(), {40, 145}), "font/special_gift_font_0.fnt")
        .anchor(Anchor::left)
        .z(101);
    const std::string price = std::to_string(sale->getPrice()) + tr("STRING_ACTIVITY_SPECIAL_TIPS_3");
    ui::bitmapLabel(panel(), price, {60, 125}, kTermsFont).anchor(Anchor::left);
}

void MainActivitySpecialLayer::onTouchEnded(Touch& touch) {
    EventPanel::onTouchEnded(touch);
    showTipOver(m_icons, touch.getLocation());
}

void MainActivitySpecialLayer::onactivatedEnd() {
    EventPanel::onactivatedEnd();
    updateInfo();
}

void MainActivitySpecialLayer::updateInfo() {
    const ActivitySpecialParams* sale = playerData()->getActivitySpecialParams();
    if (!sale) return;
    // With 1 purchase made out of 3 allowed, the text is given "1/3".
    m_purchases->setText(
        tr("STRING_ACTIVITY_SPECIAL_TIPS_2", fmt::format("{}/{}", purchasesMade(), sale->getMaxTimes())));

    const auto bundle = events::goodsOf(sale->getReward(), [](const ActivityBaseReward& line) { return line.getId(); });
    const auto place = [](int index) { return ui::gridPosition(index, 3, {130, 280}, {120, 90}); };
    // This runs at each activation, so the icons of the last one go first, or they would pile up.
    m_icons->removeAllChildren();
    events::addRewards(m_icons, bundle, {.place = place});
}

void MainActivitySpecialLayer::shopTouched() {
    AudioManager::playUIOpenEffect();
    const ActivitySpecialParams* sale = playerData()->getActivitySpecialParams();
    // The null test comes first because the price is read from the definition. A player who lacks
    // diamonds and has also used up the purchases is stopped here, before the limit is looked at.
    if (!sale || !ui::requireDiamonds(sale->getPrice())) return;
    if (!ui::require(purchasesMade() < sale->getMaxTimes(), kUsedUpText)) return;
    // The request carries the number of the purchase being made, so after 2 purchases it sends 3.
    WebApi::getSaleReward(purchasesMade() + 1,
                          {this, &MainActivitySpecialLayer::getSaleRewardSuccessed, Reply::failed});
}

void MainActivitySpecialLayer::getSaleRewardSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // An accepted reply can still refuse the purchase. Nothing is stored then, and the panel stays
    // open.
    if (reply->has("overTimes")) return ui::tip(kUsedUpText);
    if (reply->has("overMoney")) return ui::tip("STRING_ERROR_DIAMOND_NOT_ENOUGH");
    reply->store(keys::playerInfo, keys::playerActivitySale);
    AlertLayer::AlertOn(tr("STRING_EXPEDITION_TIP_4"));
    // Nothing is redrawn here, since the next activation reads the stored record again.
    deactivate();
}
