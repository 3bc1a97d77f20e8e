#include "Platform/SdkService.h"

#include "Platform/SdkBridge.h"

namespace {

/// Forwards to the Java helper.
class SdkServiceAndroidImpl : public SdkServiceDefault {
public:
    void initSDK() override { initSdkJni(); }
    void login() override { loginJni(clientHandle()); }
    void reLogin() override { reLoginJni(); }
    void sendGameInfo(const SdkRole& role) override { sendGameInfoJni(role); }
    void createRole(const SdkRole& role) override { createRoleJni(role); }
    void levelUp(const SdkRole& role) override { levelUpJni(role); }
    /// Ends the session and stays in the game; the helper's own "logout" belongs to the back key.
    void logout() override { clearSessionJni(); }
    void showUserCenter() override { showUserCenterJni(); }
    void pay(const SdkOrder& order) override { payJni(order, clientHandle()); }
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
    m_clientHandle = client ? client->getHandle() : SdkClient::kNoHandle;
}

int SdkServiceDefault::clientHandle() const {
    return SdkClient::fromHandle(m_clientHandle) ? m_clientHandle : SdkClient::kNoHandle;
}

void SdkServiceDefault::login() {
    if (SdkClient* client = SdkClient::fromHandle(m_clientHandle)) client->onLoginSuccess("", {});
}

void SdkServiceDefault::pay(const SdkOrder&) {
    constexpr int kCannotPay = -1;
    if (SdkClient* client = SdkClient::fromHandle(m_clientHandle)) client->onOrderError("", kCannotPay, "", {});
}
