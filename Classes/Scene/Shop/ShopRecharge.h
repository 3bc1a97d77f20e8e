#pragma once

#include "Platform/SdkClient.h"
#include "Prelude.h"

class Reply;

/// A purchase for real money, from the server's order through the platform's payment to the server's verification.
/// Nothing is credited on the device. Leaving the scene gives the purchase up; the server still knows of the payment.
class ShopRecharge : public Node, public SdkClient {
public:
    /// `onCredited` runs when the store has taken what was bought.
    explicit ShopRecharge(std::function<void()> onCredited) : m_onCredited(std::move(onCredited)) {}

    void order(int goodsId);

    void onOrderSuccess(const std::string& orderId, const SdkParams& data) override;
    void onExit() override;

    /// Raises the spinner for the purchase under way; it is lowered when the purchase ends.
    void loadingOn() { setWaiting(true); }
    void sendVerifyRequest();
    void addOrderSeccessed(const char* body);
    void addOrderFailed();
    void verifyReceiptSeccessed(const char* body);
    void verifyReceiptFailed();

private:
    /// Holds the spinner, once at most.
    void setWaiting(bool waiting);
    void pay(const Reply& order);
    void verifyLater();
    void askAgain();
    void giveUp();
    void takeVerification(const Reply& reply);

    std::function<void()> m_onCredited;
    int m_iShopOrderId = 0;
    int m_retries = 0;
    bool m_waiting = false;
};
