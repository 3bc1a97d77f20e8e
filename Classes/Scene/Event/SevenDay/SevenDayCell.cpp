#include "Scene/Event/SevenDay/SevenDayCell.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Stores.h"
#include "Model/Codes.h"
#include "Model/Player/PlayerInfo.h"
#include "Model/Player/RewardRecords.h"
#include "Scene/Event/EventPanel.h"
#include "Scene/Event/EventRewards.h"
#include "Util/StringUtil.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {
constexpr float kRewardY = SevenDayCell::kSize.height / 2 - 10;
constexpr float kTitleY = SevenDayCell::kSize.height - 20;
constexpr Vec2 kTipOffset{-10, -150};
constexpr const char* kTitleFont = "font/sign_up_font.fnt";
constexpr int kClaimed = 1;
}  // namespace

SevenDayCell::SevenDayCell(const SevenDayModel* model, EventPanel& panel)
    : Sprite("seven_bk.png"), m_menu(ui::gameMenu(this, panel.controlPriority())) {
    if (!model) return;
    m_day = model->getId();
    addItems(model->getRewardSet(), 40, panel);
    addItems(model->getVipRewardSet(), 480, panel);
    ui::bitmapLabel(this, tr(StringUtil::format("STRING_SEVEN_DAY_SIGN_%d", m_day)), {10, kTitleY}, kTitleFont)
        .anchor(Anchor::left);
    ui::bitmapLabel(this, tr("STRING_SEVEN_DAY_VIP_SIGN", model->getVip()), {445, kTitleY}, kTitleFont)
        .anchor(Anchor::left);
    addClaim(Reward::normal, 370, true);
    addClaim(Reward::vip, 650, playerData()->getPlayerInfo()->getVipLevel() >= model->getVip());
}

void SevenDayCell::addItems(const std::vector<RewardItem>& items, float firstX, EventPanel& panel) {
    std::vector<Goods> lines;
    for (const RewardItem& item : items) {
        const bool isKnown = masterData()->getItemInfo(item.id) != nullptr;
        lines.push_back(isKnown ? Goods{GoodsKind::item, item.id, item.count} : Goods());
    }
    events::addRewards(this, lines,
                       {events::inRow({firstX, kRewardY}, 80), events::kTightIconScale, panel.tips(), kTipOffset});
}

void SevenDayCell::addClaim(Reward reward, float x, bool qualifies) {
    const int today = playerData()->getPlayerInfo()->getSignUp();
    const SevenDayRecord* record = playerData()->getSevenDayRecord(m_day);
    const bool claimed = record && (reward == Reward::vip ? record->getVipStatus() : record->getStatus()) == kClaimed;
    if (claimed && m_day <= today) {
        ui::sprite(this, "seven_icon_got.png", {x, kRewardY});
    } else {
        ui::grayButton(m_menu, "seven_icon_get.png", {x, kRewardY}, [this, reward] {
            onClickSign(reward);
        }).enabled(m_day == today && qualifies);
    }
}

void SevenDayCell::onClickSign(Reward reward) {
    AudioManager::playUIOpenEffect();
    WebApi::sevenDaySign(m_day, static_cast<int>(reward), {this, &SevenDayCell::signUpSuccessed, Reply::failed});
}

void SevenDayCell::signUpSuccessed(const char* body) {
    const auto reply = Reply::accept(body, {.showsRefusal = false});
    if (!reply) return;
    if (reply->has("bagCapacity")) return ui::tip("STRING_ACTIVE_CODE_TIP6");
    if (!reply->get("annexArray").empty()) ui::tip("STRING_ACTIVE_CODE_TIP2");
    events::settleClaim(*reply,
                        {keys::playerInfo.withNotices(), keys::playerItemArray.withNotices(), keys::playerBagItemArray,
                         keys::sevenDayRecordArray},
                        [] { Notifications::post(Topic::kUpdateSevenDay); });
}
