#pragma once

#include "Platform/SdkClient.h"
#include "Prelude.h"

class StartScene;

/// The title picture, and the road from a cold start to a logged-in account: the server list, the platform's login
/// and the account login.
class StartBaseLayer : public Layer, public SdkClient {
public:
    struct PlatformLogin {
        std::string userId;
        std::string accessCode;
    };

    explicit StartBaseLayer(StartScene* scene);
    ~StartBaseLayer() override;

    /// A login that the platform reported while no start scene was running.
    void setEarlierLogin(PlatformLogin login) {
        m_earlierLogin = std::move(login);
        m_showStartLayer = true;
    }
    // The same, a part at a time: the flag says whether there was one.
    void setShowStartLayer(bool shown) { m_showStartLayer = shown; }
    void setUserId(const std::string& userId) { m_earlierLogin.userId = userId; }
    void setAccessCode(const std::string& accessCode) { m_earlierLogin.accessCode = accessCode; }
    void setStartScene(StartScene* scene) { m_scene = scene; }

    void onEnter() override;
    void onExit() override;
    void onLoginSuccess(const std::string& accessCode, const SdkParams& params) override;
    void onLoginError(int code, const std::string& message, const SdkParams& params) override;
    /// Asks for the server list again, as `checkVersion` does.
    void getServerList();

private:
    void addScenery();
    void addLoginButton();
    void addSmallPrint();

    void initGame();
    void checkVersion();
    void getServerListSuccessed(const char* body);
    void versionLowCall();
    void onClickCreateRole();
    void loginSuccessed(const char* body);
    void apiFailed(HttpResponse* response);

    StartScene* m_scene;
    Menu* m_loginMenu = nullptr;
    std::string m_updateUrl;
    bool m_showStartLayer = false;
    PlatformLogin m_earlierLogin;
};
