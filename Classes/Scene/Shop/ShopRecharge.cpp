#include "Scene/Shop/ShopRecharge.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reply.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Activity/SubscriptionEvents.h"
#include "Model/Item/ShopRecords.h"
#include "Model/Player/PlayerInfo.h"
#include "Platform/SdkService.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/AlertLayer.h"
#include "Widget/Overlay/LoadingFlagLayer.h"

namespace {

constexpr float kSecondsBeforeVerifying = 10;
constexpr int kMostRetries = 2;

/// As `Reply::accept`, with a step that follows a refusal but not a garbled body.
std::optional<Reply> acceptOr(const char* body, const std::function<void()>& afterRefusal) {
    ResultManager* results = ResultManager::sharedInstance();
    const JsonValue envelope = results->callBackJsonParse(body);
    if (envelope.isNull()) return std::nullopt;
    if (envelope["code"].asInt() == ResultManager::kSuccessCode) return Reply(envelope["data"]);
    results->handle(envelope["code"].asInt(), envelope["msg"].asString(), true);
    afterRefusal();
    return std::nullopt;
}

/// The month card counts as the diamonds of one day.
int diamondsOf(const ShopItemInfo& goods) {
    const ActivityYuekaParams* card = playerData()->getActivityYueka();
    return card && goods.getId() == ActivityYuekaParams::kShopItemId ? card->getEffect() : goods.getShopItemCount();
}

}  // namespace

void ShopRecharge::setWaiting(bool waiting) {
    // Once the shop is left, nothing would ever turn a new indicator off.
    waiting = waiting && isRunning();
    if (std::exchange(m_waiting, waiting) == waiting) return;
    waiting ? LoadingFlagLayer::loadingOn() : LoadingFlagLayer::loadingOff();
}

void ShopRecharge::onExit() {
    setWaiting(false);
    Node::onExit();
}

// ---- Ordering and paying

void ShopRecharge::order(int goodsId) {
    logInfo("ShopItem::buyTouched");
    // Each order has all its tries, or one after a refused or unconfirmed verification would give up early.
    m_retries = 0;
    setWaiting(true);
    WebApi::addShopOrder(goodsId, {this, &ShopRecharge::addOrderSeccessed, &ShopRecharge::addOrderFailed});
}

void ShopRecharge::addOrderSeccessed(const char* body) {
    setWaiting(false);
    const auto reply = acceptOr(body, [this] { addOrderFailed(); });
    // A payment begun after the shop was left would have nobody to verify it.
    if (reply && isRunning()) pay(*reply);
}

void ShopRecharge::addOrderFailed() {
    setWaiting(false);
    ui::failureTip("STRING_SHOP_BUY_TIPS_2");
}

void ShopRecharge::pay(const Reply& order) {
    const ShopItemInfo* goods = masterData()->getShopItemInfo(order.get("productId").asInt());
    // Goods that this device's master data lacks would leave the payment without a price or a name to show.
    if (!goods) return addOrderFailed();
    m_iShopOrderId = order.get("id").asInt();

    const PlayerInfo* player = playerData()->getPlayerInfo();
    const JsonValue submitTime = order.get("submit_time");
    SdkService::shared()->setClient(this);
    SdkService::shared()->pay(0, static_cast<double>(goods->getMoneyCount()), static_cast<double>(diamondsOf(*goods)),
                              order.get("orderNum").asString(), goods->getName(),
                              {{"roleName", player->getPlayerName()},
                               {"orderId", std::to_string(m_iShopOrderId)},
                               {"diamond", std::to_string(player->getDiamond())},
                               {"submitTime", submitTime.isString() ? submitTime.asString() : "0"}});
}

void ShopRecharge::onOrderSuccess(const std::string&, const SdkParams&) {
    setWaiting(true);
    verifyLater();
}

// ---- Verifying

void ShopRecharge::verifyLater() {
    scheduleOnce(&ShopRecharge::sendVerifyRequest, kSecondsBeforeVerifying);
}

void ShopRecharge::sendVerifyRequest() {
    logInfo("ShopLayer::sendVerifyRequest m_iShopOrderId: {}", m_iShopOrderId);
    WebApi::verifyOrder(m_iShopOrderId,
                        {this, &ShopRecharge::verifyReceiptSeccessed, &ShopRecharge::verifyReceiptFailed});
}

void ShopRecharge::askAgain() {
    // Once the shop is left, there is nobody to tell and nothing to verify.
    if (!isRunning()) return;
    ui::failureTip("STRING_SHOP_BUY_TIPS_6");
    verifyLater();
}

void ShopRecharge::giveUp() {
    setWaiting(false);
    AlertLayer::AlertOn(tr("STRING_SHOP_BUY_TIPS_5"));
}

void ShopRecharge::verifyReceiptSeccessed(const char* body) {
    const auto reply = acceptOr(body, [this] { giveUp(); });
    if (reply && reply->get("verified").asInt() != 1) return giveUp();
    if (!reply || !reply->has("playerInfo")) return setWaiting(false);
    takeVerification(*reply);
}

void ShopRecharge::takeVerification(const Reply& reply) {
    const auto diamonds = [] {
        const PlayerInfo* player = playerData()->getPlayerInfo();
        return player ? player->getDiamond() : 0;
    };
    const int before = diamonds();
    reply.store(keys::playerActivityYueka, keys::playerInfo);
    if (!reply.has("playerActivityYueka") && diamonds() == before) {
        return ++m_retries > kMostRetries ? giveUp() : askAgain();
    }

    setWaiting(false);
    if (!reply.has("playerShopRecord")) return;
    reply.store(keys::playerShopRecord);
    m_onCredited();
    ui::tip("STRING_SHOP_BUY_TIPS_7");
}

/// A failed transfer is allowed one try more than a reply without a change.
void ShopRecharge::verifyReceiptFailed() {
    logInfo("verifyReceiptFailed");
    m_retries++ > kMostRetries ? giveUp() : askAgain();
}
