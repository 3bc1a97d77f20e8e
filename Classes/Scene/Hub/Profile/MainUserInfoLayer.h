#pragma once

#include "Web/Socket/GameDelegate.h"
#include "Widget/Dialog/DialogLayer.h"

class BasePic;
class MainSettingLayer;

/// The player's profile, from which to rename, change the avatar, open the settings or log out. It is a socket handler
/// for as long as it lives, though it takes no message.
class MainUserInfoLayer : public DialogLayer, public GameUtility<MainUserInfoLayer, true> {
public:
    MainUserInfoLayer();

    void activate(Object* sender = nullptr) override;
    void closeTouched() override;
    /// The close button's, which is `closeTouched`.
    void onClickClose() { closeTouched(); }
    /// Shows the figure as the avatar, and asks the server to keep it.
    void setFigure(int figure);
    /// The settings panel, made on first use.
    MainSettingLayer* getMainSettingLayer();

private:
    void addHeader();
    void addDetails();
    void addButtons();
    void updateInfo();
    void viewFigure(int figure);

    void onClickChangeName();
    void onClickChangeFigure();
    void onClickSetting();
    void onClickLogout();
    void changeFigureSuccess(const char* body);
    void apiFailed();

    Label* m_name = nullptr;
    BasePic* m_avatar = nullptr;
    std::array<Label*, 4> m_lines{};
    MainSettingLayer* m_settings = nullptr;
};
