/*
 * Sends the requests for orders, purchases and payment checks. The calls that deliver diamonds or
 * verify a payment go as POST without a spinner; the others leave post at its default.
 */
#include "Manager/Preferences/PreferenceManager.h"
#include "Web/Api/ApiCall.h"
#include "Web/WebApi.h"

// The shop id comes from the preferences, so the caller names just the product.
void WebApi::addShopOrder(int productId, const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/shop/addOrder", .spinner = false},
                {{"shopId", PreferenceManager::sharedInstance()->getShopId()}, {"productId", productId}}, callbacks);
}

void WebApi::shopBuy(int shopItemId, int count, const WebCallbacks& callbacks) {
    sendApiCall({"game/shop/buy"}, {{"shopItemId", shopItemId}, {"count", count}}, callbacks);
}

void WebApi::getDiamond(int playerId, const WebCallbacks& callbacks) {
    sendApiCall({"game/shop/getDiamond"}, {{"playerId", playerId}}, callbacks);
}

void WebApi::getOpenCharge(const WebCallbacks& callbacks) {
    sendApiCall({"game/shop/getOpenCharge"}, {}, callbacks);
}

void WebApi::sendDiamond(int shopOrderId, const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/shop/sendDiamond", .post = true, .spinner = false}, {{"shopOrderId", shopOrderId}},
                callbacks);
}

// The path begins with pay/pay, unlike the game paths around it.
void WebApi::verifyOrder(int shopOrderId, const WebCallbacks& callbacks) {
    sendApiCall({.path = "pay/pay/verifyOrder", .post = true, .spinner = false}, {{"shopOrderId", shopOrderId}},
                callbacks);
}

// Fire and forget: with empty callbacks, neither success nor failure gets back to the caller.
void WebApi::iapPay(int productId) {
    sendApiCall({.path = "game/iap/iapPay", .transport = WebTransport::own, .spinner = false},
                {{"productId", productId}}, {});
}

// The receipt is passed on as it is, and the order id ties it to its order.
void WebApi::verifyReceipt(int shopOrderId, const std::string& receipt, const WebCallbacks& callbacks) {
    sendApiCall({.path = "game/iap/verifyReceipt", .post = true, .spinner = false},
                {{"shopOrderId", shopOrderId}, {"receipt", receipt}}, callbacks);
}
