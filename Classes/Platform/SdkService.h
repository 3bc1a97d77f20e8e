#pragma once

#include "Platform/SdkClient.h"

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
    // The role reports tell who plays where: the player's id, name and level, and the server's id and name.
    virtual void sendGameInfo(int playerId, const std::string& playerName, int playerLevel, int serverId,
                              const std::string& serverName) = 0;
    virtual void createRole(int playerId, const std::string& playerName, int playerLevel, int serverId,
                            const std::string& serverName) = 0;
    virtual void levelUp(int playerId, const std::string& playerName, int playerLevel, int serverId,
                         const std::string& serverName) = 0;
    virtual void loginQuick() = 0;
    virtual void logout() = 0;
    virtual void showStatus() = 0;
    virtual void showUserCenter() = 0;
    /// The first number is not used. `params` holds "roleName", "orderId", "diamond" and "submitTime"; an absent one
    /// is sent empty.
    virtual void pay(int unused, double price, double diamonds, const std::string& orderNumber,
                     const std::string& productName, const SdkParams& params) = 0;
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
    void sendGameInfo(int, const std::string&, int, int, const std::string&) override {}
    void createRole(int, const std::string&, int, int, const std::string&) override {}
    void levelUp(int, const std::string&, int, int, const std::string&) override {}
    void loginQuick() override {}
    void logout() override {}
    void showStatus() override {}
    void showUserCenter() override {}
    void pay(int unused, double price, double diamonds, const std::string& orderNumber, const std::string& productName,
             const SdkParams& params) override;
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
