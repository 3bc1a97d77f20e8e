#pragma once

#include "Widget/Dialog/DialogLayer.h"

class StartScene;

/// The common look and ending of the three panels for the game's own accounts.
class AccountPanel : public DialogLayer {
protected:
    explicit AccountPanel(StartScene* scene);

    /// An input frame with an icon at its left.
    Sprite* addInputFrame(const std::string& icon, float y);
    /// "start_btn_NAME.png" under "start_label_NAME.png", `dx` from the middle of the bottom row.
    void addButton(const std::string& name, float dx, MenuCallback callback);

    /// Closes this panel and opens another of the scene's.
    void leaveFor(void (StartScene::*activateNext)());
    /// Makes the user the logged-in one, on the configured channel.
    static void storeUser(int userId);
    /// Makes the logged-in user the default, and goes on to the start panel.
    void finishLogin();

private:
    Weak<StartScene> m_scene;
};
