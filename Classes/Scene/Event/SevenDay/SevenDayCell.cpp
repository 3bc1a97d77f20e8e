/*
 * Builds one day's row and claims its rewards. updateInfo lays out the two groups of items, the
 * titles and a claim button or a mark for each group; a button leads through sign to the server.
 * The row does not redraw itself after a claim: signUpSuccessed stores the reply and has
 * kUpdateSevenDay posted, on which the panel builds its rows anew from the stored records.
 */
#include "Scene/Event/SevenDay/SevenDayCell.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/RewardRecords.h"
#include "Scene/Event/EventPanel.h"
#include "Scene/Event/EventRewards.h"
#include "Util/Codes.h"
#include "Util/StringUtil.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Tips/IconTips.h"

namespace {
constexpr float kRewardY = SevenDayCell::kSize.height / 2 - 10;
constexpr float kTitleY = SevenDayCell::kSize.height - 20;
constexpr Vec2 kTipOffset{-10, -150};
constexpr Size kTouchArea{100, 100};
constexpr const char* kTitleFont = "font/sign_up_font.fnt";
constexpr int kClaimed = 1;
}  // namespace

SevenDayCell::SevenDayCell(EventPanel& panel)
    : Sprite("seven_bk.png"), m_panel(panel), m_menu(ui::gameMenu(this, panel.controlPriority())) {}

void SevenDayCell::setTouchPriority(int priority) {
    m_menu->setTouchPriority(priority);
}

void SevenDayCell::updateInfo(int index, const SevenDayModel* model, const SevenDayRecord* record) {
    if (!model) return;
    // Set before the claims are added: addClaim compares it with today, and sign sends it to the
    // server.
    m_day = model->getId();
    // A reward that the item table does not know ends the row there, before its titles and buttons.
    if (!addItems(model->getRewardSet(), 40) || !addItems(model->getVipRewardSet(), 480)) return;
    ui::bitmapLabel(this, tr(StringUtil::format("STRING_SEVEN_DAY_SIGN_%d", index + 1)), {10, kTitleY}, kTitleFont)
        .anchor(Anchor::left);
    ui::bitmapLabel(this, tr("STRING_SEVEN_DAY_VIP_SIGN", model->getVip()), {445, kTitleY}, kTitleFont)
        .anchor(Anchor::left);
    addClaim(Reward::normal, 370, true, record);
    addClaim(Reward::vip, 650, playerData()->getPlayerInfo()->getVipLevel() >= model->getVip(), record);
}

bool SevenDayCell::addItems(const std::vector<RewardItem>& items, float firstX) {
    // A local reference lets the tap handler capture the panel and the area without capturing this
    // row.
    EventPanel& panel = m_panel;
    for (int index = 0; index < std::ssize(items); ++index) {
        const RewardItem& item = items[index];
        Node* area = ui::node(this, events::inRow({firstX, kRewardY}, 80)(index)).anchor(Anchor::center);
        area->setContentSize(kTouchArea);
        panel.onTap(area, [&panel, area] { onClickTip(panel, area); });
        ItemIcon* icon = area->addCentered(ItemIcon::create());
        const ItemInfo* info = masterData()->getItemInfo(item.id);
        // The area and its empty icon are already on the row at this point, but the area has no
        // item id as its tag.
        if (!info) return false;
        icon->updateInfo(info);
        area->setTag(item.id);
        if (item.count > 0) icon->setCount(item.count);
    }
    return true;
}

void SevenDayCell::addClaim(Reward reward, float x, bool qualifies, const SevenDayRecord* record) {
    const int today = playerData()->getPlayerInfo()->getSignUp();
    // No record counts as not claimed. With today at 3, a claimed day 2 shows the mark and an
    // unclaimed day 2 a disabled button; day 3 has a live button if the player qualifies, and day
    // 4 a disabled one whatever its record says.
    const bool claimed = record && (reward == Reward::vip ? record->getVipStatus() : record->getStatus()) == kClaimed;
    if (claimed && m_day <= today) {
        ui::sprite(this, "seven_icon_got.png", {x, kRewardY});
    } else {
        const auto touched = reward == Reward::vip ? &SevenDayCell::onClickVipSign : &SevenDayCell::onClickSign;
        ui::button(m_menu, "seven_icon_get.png", {x, kRewardY}, {this, touched}).enabled(m_day == today && qualifies);
    }
}

/// The area's tag is its item id.
void SevenDayCell::onClickTip(EventPanel& panel, Node* area) {
    IconTips* tips = panel.tips();
    if (Node* tip = tips->showItem(area->getTag(), area)) {
        // The offset is applied in world coordinates, 10 to the left of the area's middle and 150
        // below it, and only then converted to the space of the tips.
        tip->setPosition(tips->toNodeSpace(area->getWorldBoundingBox().center() + kTipOffset));
    }
}

void SevenDayCell::onClickSign() {
    sign(Reward::normal);
}

void SevenDayCell::onClickVipSign() {
    sign(Reward::vip);
}

void SevenDayCell::sign(Reward reward) {
    AudioManager::playUIOpenEffect();
    WebApi::sevenDaySign(m_day, static_cast<int>(reward),
                         {this, &SevenDayCell::signUpSuccessed, &SevenDayCell::apiFailed});
}

void SevenDayCell::apiFailed() {
    Reply::failed();
}

void SevenDayCell::signUpSuccessed(const char* body) {
    const auto reply = Reply::accept(body, {.showsRefusal = false});
    if (!reply) return;
    // A reply with this field ends here with a tip: nothing is stored and no notice is posted, so
    // the row keeps its button.
    if (reply->has("bagCapacity")) return ui::tip("STRING_ACTIVE_CODE_TIP6");
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray.withNotices(), keys::playerBagItemArray);
    if (!reply->get("annexArray").empty()) ui::tip("STRING_ACTIVE_CODE_TIP2");
    // The notice makes the panel read the records again, so it must not go out before the new
    // record is stored; otherwise the button would come back in place of the mark.
    events::settleClaim(*reply, {keys::sevenDayRecordArray}, [] { Notifications::post(Topic::kUpdateSevenDay); });
}
