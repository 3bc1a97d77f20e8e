/*
 * Carries the screens' requests to the Java helper and remembers which client is to hear the
 * answers. The Android class overrides what the helper takes part in and inherits the rest, with
 * the registration, from SdkServiceDefault. A screen calls setClient before it logs in or pays,
 * since those calls send the client's handle along. The registration is a number looked up at each
 * use, so a destroyed client leaves no dangling pointer behind.
 */
#include "Platform/SdkService.h"

#include "Platform/SdkBridge.h"

namespace {

/// Forwards to the Java helper.
class SdkServiceAndroidImpl : public SdkServiceDefault {
public:
    void initSDK() override { initSdkJni(); }
    void login() override { loginJni(clientHandle()); }
    void reLogin() override { reLoginJni(); }
    void sendGameInfo(int playerId, const std::string& playerName, int playerLevel, int serverId,
                      const std::string& serverName) override {
        sendGameInfoJni(playerId, playerName, playerLevel, serverId, serverName);
    }
    void createRole(int playerId, const std::string& playerName, int playerLevel, int serverId,
                    const std::string& serverName) override {
        createRoleJni(playerId, playerName, playerLevel, serverId, serverName);
    }
    void levelUp(int playerId, const std::string& playerName, int playerLevel, int serverId,
                 const std::string& serverName) override {
        levelUpJni(playerId, playerName, playerLevel, serverId, serverName);
    }
    /// Ends the session and stays in the game; the helper's own "logout" belongs to the back key.
    void logout() override { clearSessionJni(); }
    void showUserCenter() override { showUserCenterJni(); }
    void pay(int, double price, double diamonds, const std::string& orderNumber, const std::string& productName,
             const SdkParams& params) override {
        // An absent key yields an empty string, and the lookup adds nothing to the caller's map.
        const auto value = [&params](const char* key) {
            const auto found = params.find(key);
            return found == params.end() ? std::string() : found->second;
        };
        // The order differs from this method's own: the product name comes before the order number
        // here. Both are strings, so the compiler would not catch a swap. The cast drops any
        // fraction, so 60.9 diamonds go out as 60.
        payJni(price, static_cast<int>(diamonds), productName, value("orderId"), orderNumber, value("roleName"),
               value("diamond"), value("submitTime"), clientHandle());
    }
    // The helper has nothing to hear of these yet.
    void registerSuccess(int) override {}
    void loginSuccess(int) override {}
    void paySuccess(int, const std::string&, int) override {}
    void wxShare(const std::string&) override {}
};

}  // namespace

SdkService* SdkService::shared() {
    static SdkServiceAndroidImpl instance;
    return &instance;
}

void SdkServiceDefault::setClient(SdkClient* client) {
    // Null takes the registration back.
    m_clientHandle = client ? client->getHandle() : SdkClient::kNoHandle;
}

int SdkServiceDefault::clientHandle() const {
    // Looked up afresh, because the client may have been destroyed since it registered; Java then
    // gets 0 instead of a stale number.
    return SdkClient::fromHandle(m_clientHandle) ? m_clientHandle : SdkClient::kNoHandle;
}

void SdkServiceDefault::login() {
    // The client is answered before this call returns, so it must be registered and ready
    // beforehand.
    if (SdkClient* client = SdkClient::fromHandle(m_clientHandle)) client->onLoginSuccess("", {});
}

void SdkServiceDefault::pay(int, double, double, const std::string&, const std::string&, const SdkParams&) {
    constexpr int kCannotPay = -1;
    if (SdkClient* client = SdkClient::fromHandle(m_clientHandle)) client->onOrderError("", kCannotPay, "", {});
}
