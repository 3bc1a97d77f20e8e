/*
 * Draws the rows of the sign-in panel and claims their rewards. Both kinds of row share
 * showReward, which lays out the items and turns the player's record into a claimed mark, an
 * active button or a disabled one. A claim sends the reward's id to the server, and takeClaim
 * stores what came back. Only if it succeeds are the topics posted on which MainSignLayer reloads
 * its table.
 */
#include "Scene/Task/SignCells.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Item/ItemRecords.h"
#include "Model/Player/RewardRecords.h"
#include "Scene/Task/MainSignLayer.h"
#include "Web/WebApi.h"
#include "Widget/Icon/ItemIcon.h"
#include "Widget/Kit/Build.h"
#include "Widget/Kit/RewardRow.h"
#include "Widget/Tips/IconTips.h"

namespace {

constexpr int kClaimed = 1;
constexpr Vec2 kButtonPosition{700, 85};
constexpr Vec2 kTipOffset{-10, -150};

// Keeps three cases apart: no record gives an empty value and a disabled button, kClaimed gives
// the mark, and any other state gives a button that can be pressed.
template <class Record>
std::optional<int> signedStateOf(const Record* record) {
    return record ? std::optional(record->getSigned()) : std::nullopt;
}

/// Stores what a claim gave and the records under `recordsKey`. False when nothing was given; a refusal is not shown.
bool takeClaim(const char* body, const ReplyKey& recordsKey) {
    const auto reply = Reply::accept(body, {.showsRefusal = false});
    if (!reply) return false;
    // A reply with this field gives nothing: the player gets a tip, no record is stored, and the
    // reward can be claimed again later.
    if (reply->has("bagCapacity")) {
        ui::tip("STRING_ACTIVE_CODE_TIP6");
        return false;
    }
    reply->store(keys::playerInfo.withNotices(), keys::playerItemArray, keys::playerBagItemArray);
    if (!reply->get("annexArray").empty()) ui::tip("STRING_ACTIVE_CODE_TIP2");
    reply->store(recordsKey);
    return true;
}

}  // namespace

RewardClaimRow::RewardClaimRow(MainSignLayer* panel) : m_panel(panel) {
    setPicture("bk_right.png");
}

void RewardClaimRow::showReward(const std::string& title, const FiveItemReward& reward,
                                std::optional<int> signedState) {
    m_rewardId = reward.getId();
    ui::bitmapLabel(this, title, {30, 152}, "font/sign_up_font.fnt").anchor(Anchor::left);
    // Items stand 112 apart from x 80, so a fifth one is centred at 528, clear of the button at
    // 700.
    Vec2 position(80, 84);
    for (const Goods& item : ui::goodsOf(reward)) {
        addItem(item, position);
        position.x += 112;
    }

    if (signedState == kClaimed) {
        ui::sprite(this, "icon_getted.png", kButtonPosition);
        return;
    }
    ui::button(ui::gameMenu(this, m_panel->controlPriority()), "btn_get_sign.png", kButtonPosition, [this] {
        claim();
    }).enabled(signedState.has_value());
}

void RewardClaimRow::addItem(const Goods& item, Vec2 position) {
    // The tag carries the item id to onClickTip, which has no other link to the item.
    Node* touchArea = ui::node(this, position).anchor(Anchor::center).tag(item.id);
    touchArea->setContentSize({100, 100});
    m_panel->onTap(touchArea, [panel = m_panel, touchArea] { onClickTip(panel, touchArea); });

    ItemIcon* icon = touchArea->addCentered(ItemIcon::create());
    const ItemInfo* info = masterData()->getItemInfo(item.id);
    // An item that the master data lacks keeps its touch area and a bare icon, without count or
    // name.
    if (!info) return;
    icon->updateInfo(info);
    if (item.count >= 1) icon->setCount(item.count);
    ui::label(this, info->getName(), 12, position - Vec2(0, 56), GAME_DEFAULT_CONTENT_COLOR_1);
}

/// The picture's tag is its item id.
void RewardClaimRow::onClickTip(MainSignLayer* panel, Node* picture) {
    IconTips* tips = panel->getItemTips();
    if (Node* tip = tips->showItem(picture->getTag(), picture)) {
        // The place is worked out in world coordinates and then converted, because the picture
        // sits in a scrolling row and the tip in another node.
        tip->setPosition(tips->toNodeSpace(picture->getWorldBoundingBox().center() + kTipOffset));
    }
}

void SignCell::updateInfo(int index, const SignUpInfo& day) {
    // Rows count from 0 and days from 1, so index 0 is titled as day 1. The state is found by the
    // record's id, not by the index.
    showReward(tr("STRING_SIGN_UP", index + 1), day, signedStateOf(playerData()->getPlayerSignRewardById(day.getId())));
}

void SignCell::onClickSign() {
    AudioManager::playUIOpenEffect();
    const std::vector<PlayerSignReward*> waiting = playerData()->getPlayerUnSignedRewardArray();
    // The front of the waiting list is taken as the earliest day to claim, which relies on the
    // list being in ascending order. With days 3 and 4 waiting, a touch on 4 gives a tip naming 3,
    // and a touch on 3 is sent. With nothing waiting, the limit is 1.
    const int first = waiting.empty() ? 1 : waiting.front()->getRewardId();
    if (rewardId() > first) return ui::tip("STRING_SIGN_UP_TIP", first);
    WebApi::signUp(rewardId(), {this, &SignCell::signUpSuccessed, Reply::failed});
}

void SignCell::signUpSuccessed(const char* body) {
    if (!takeClaim(body, keys::playerSignRewardArray)) return;
    Notifications::post(Topic::kUpdateSignUp);
    Notifications::post(Topic::kUpdateActivityInfo);
}

void LevelCell::updateInfo(int /*index*/, const LevelRewardInfo& level) {
    showReward(tr("STRING_SIGN_LEVEL_REWARD", level.getId()), level,
               signedStateOf(playerData()->getPlayerLevelRewardById(level.getId())));
}

// Level rewards may be claimed in any order, so there is no check like the one in onClickSign.
void LevelCell::onClickLevelReward() {
    AudioManager::playUIOpenEffect();
    WebApi::levelSign(rewardId(), {this, &LevelCell::levelRewardSuccessed, Reply::failed});
}

void LevelCell::updateTipsSuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    // The reply holds every hint's state: the ones kept before go.
    playerData()->clearPlayerTips();
    reply->store(keys::playerTipsArray);
}

void LevelCell::levelRewardSuccessed(const char* body) {
    if (!takeClaim(body, keys::playerLevelRewardArray)) return;
    // The row's id is read before the topics go out, since kUpdateLevelReward makes the panel
    // reload the table that holds this row.
    PreferenceManager::sharedInstance()->updatePlayerTipsByExtra(rewardId(), TipType::kLevelReward);
    Notifications::post(Topic::kUpdateTipsInfo);
    Notifications::post(Topic::kUpdateLevelReward);
    Notifications::post(Topic::kUpdateActivityInfo);
}
