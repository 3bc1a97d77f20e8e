#pragma once

#include "Platform/SdkClient.h"

/// Who is playing where, as the platform SDK is told it.
struct SdkRole {
    int playerId = 0;
    std::string playerName;
    int playerLevel = 0;
    int serverId = 0;
    std::string serverName;
};

/// What the platform SDK is asked to charge.
struct SdkOrder {
    double price = 0;
    double diamonds = 0;
    std::string orderNumber;
    std::string productName;
    /// "roleName", "orderId", "diamond" and "submitTime"; an absent one is sent empty.
    SdkParams params;
};

/// The screens' way to the platform SDK: login, payment and role reports.
class SdkService {
public:
    static SdkService* shared();
    virtual ~SdkService() = default;

    /// The latest client wins. One that is destroyed stops being the client by itself, so the screen that is left
    /// never takes the registration from the screen that follows it.
    virtual void setClient(SdkClient* client) = 0;
    virtual void login() = 0;
    virtual void reLogin() = 0;
    virtual void sendGameInfo(const SdkRole& role) = 0;
    virtual void createRole(const SdkRole& role) = 0;
    virtual void levelUp(const SdkRole& role) = 0;
    virtual void loginQuick() = 0;
    virtual void logout() = 0;
    virtual void showStatus() = 0;
    virtual void showUserCenter() = 0;
    virtual void pay(const SdkOrder& order) = 0;
    virtual void showToolBar() = 0;
    virtual void hideToolBar() = 0;
    virtual bool isVisitor() = 0;
    virtual void checkUpdate() = 0;
    virtual bool canGo() = 0;
    virtual void pause() = 0;
    virtual void registerSuccess(int userId) = 0;
    virtual void loginSuccess(int userId) = 0;
    virtual void paySuccess(int userId, const std::string& orderNumber, int amount) = 0;
    virtual void wxShare(const std::string& text) = 0;
    virtual void initSDK() {}
};

/// A platform without an SDK: a login succeeds at once, a payment fails, and the rest does nothing.
class SdkServiceDefault : public SdkService {
public:
    void setClient(SdkClient* client) override;
    void login() override;
    void sendGameInfo(const SdkRole&) override {}
    void createRole(const SdkRole&) override {}
    void levelUp(const SdkRole&) override {}
    void loginQuick() override {}
    void logout() override {}
    void showStatus() override {}
    void showUserCenter() override {}
    void pay(const SdkOrder& order) override;
    void showToolBar() override {}
    void hideToolBar() override {}
    bool isVisitor() override { return false; }
    void checkUpdate() override {}
    bool canGo() override { return true; }
    void pause() override {}
    void registerSuccess(int) override {}
    void loginSuccess(int) override {}
    void paySuccess(int, const std::string&, int) override {}
    void wxShare(const std::string&) override {}

protected:
    /// The handle of the registered client while it lives, else `SdkClient::kNoHandle`.
    int clientHandle() const;

private:
    int m_clientHandle = SdkClient::kNoHandle;
};
