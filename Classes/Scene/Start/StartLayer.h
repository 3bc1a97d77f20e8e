#pragma once

#include "Web/Socket/GameDelegate.h"
#include "Widget/Dialog/ActivateLayer.h"

class BindLayer;
class Reply;
class StartScene;

/// Shows the chosen server to a logged-in account, and starts the game on it. It is a socket handler for as long as it
/// lives, though it takes no message.
class StartLayer : public ActivateLayer, public GameUtility<StartLayer, true> {
public:
    explicit StartLayer(StartScene* scene);

    void setStartScene(StartScene* scene) { m_scene = scene; }
    void onactivatedEnd() override;
    /// Made on first use and brought up to date on every one.
    BindLayer* getBindLayer();

private:
    void addServerPlate();
    void addStartButton();
    void addAccountButtons();
    /// Shows the current server and makes it the host of all further calls.
    void checkLoginState();

    void onClickServer();
    void onClickBind();
    void onClickLogout();
    void onClickStart();
    /// Asks the current server for the player.
    void checkResource2Done();
    void startGameSeccessed(const char* body);
    /// The start request failed on its way: the network alert with OK only; the panel stays.
    void apiFailed();
    void loadPlayer(const Reply& reply);
    void startGame();

    StartScene* m_scene;
    Menu* m_menu;
    Label* m_serverNumber = nullptr;
    Sprite* m_serverStatus = nullptr;
    Label* m_serverName = nullptr;
    BindLayer* m_bind = nullptr;
};
