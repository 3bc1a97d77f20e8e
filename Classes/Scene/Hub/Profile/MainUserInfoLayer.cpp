/*
 * Shows the player's profile and leads to the dialogs for renaming, choosing an avatar, changing
 * settings and logging out. The labels are built empty and are filled by updateInfo, which runs
 * when the panel is activated and when a rename is announced. A chosen avatar appears at once, and
 * the server is asked to keep it afterwards. The panel keeps no copy of the player's data and
 * reads the shared player info at each refresh.
 */
#include "Scene/Hub/Profile/MainUserInfoLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Scene/Hub/Profile/ChooseFigureLayer.h"
#include "Scene/Hub/Profile/InputDialogs.h"
#include "Scene/Hub/Profile/MainSettingLayer.h"
#include "Scene/Start/Session.h"
#include "Scene/Transition/TransitionScene.h"
#include "Util/Saturated.h"
#include "Web/Network/GameManager.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/TopBanner.h"

namespace {

/// The number that players see is their id plus this.
constexpr int kPlayerNumberOffset = 5000;

}  // namespace

MainUserInfoLayer::MainUserInfoLayer() {
    GameManager::shared()->addGameDelegate(this);
    assets::loadSheet("image/user/user_info-0");
    addPanel("image/ui/common_bg_6.png");
    ui::sprite(panel(), "bk_user_black.png");
    addDetails();
    addHeader();
    addButtons();
    // Observed after the labels and the avatar have been made, because updateInfo writes to them
    // without checking for null.
    Notifications::observe(Topic::kUpdatePlayerName, this, &MainUserInfoLayer::updateInfo);
}

void MainUserInfoLayer::addHeader() {
    Sprite* header = ui::sprite(panel(), "bk_user_top.png", ui::belowTop(panel(), 75));
    ui::sprite(header, "icon_decoration.png", ui::fromTopLeft(header, {0, 0})).anchor(Anchor::topLeft);
    ui::sprite(header, "icon_decoration.png", ui::fromTopRight(header, {0, 0})).anchor(Anchor::topRight).flipped();
    m_name = ui::label(header, "", 22, header->getContentCenter(), {240, 231, 79});
    ui::sprite(panel(), "bk_left_conner.png", {24, 24}).anchor(Anchor::bottomLeft);
    ui::sprite(panel(), "bk_right_conner.png", {panel()->getWidth() - 24, 24}).anchor(Anchor::bottomRight);
}

void MainUserInfoLayer::addDetails() {
    Sprite* details = ui::sprite(panel(), "bk_user_middle.png", panel()->getContentCenter() - Vec2(0, 8));
    m_avatar = ui::remotePicture(ui::sprite(details, "bk_figure.png", {125, 210}), "", {53, 61});
    Vec2 place = ui::midline(details, 250, -50);
    // The loop variable is a reference to the pointer, so the assignment fills m_lines itself;
    // with a plain copy the array would stay null. The lines go downwards in steps of 40, which
    // puts the fourth 120 below the first.
    for (Label*& line : m_lines) {
        line = ui::label(details, "", 22, place, {254, 234, 172}).anchor(Anchor::left);
        place.y -= 40;
    }
}

void MainUserInfoLayer::addButtons() {
    ui::button(menu(), "btn_change_name.png", ui::belowTop(panel(), 75, 180),
               {this, &MainUserInfoLayer::onClickChangeName});
    ui::button(menu(), "btn_change_figure.png", {150, panel()->getHeight() / 2 - 55},
               {this, &MainUserInfoLayer::onClickChangeFigure});
    ui::button(menu(), "btn_exit.png", ui::midline(panel(), 60, -100), {this, &MainUserInfoLayer::onClickLogout});
    ui::button(menu(), "btn_setting.png", ui::midline(panel(), 60, 100), {this, &MainUserInfoLayer::onClickSetting});
    addCloseButton({24, 38});
    raiseMenuAfterPopIn();
}

void MainUserInfoLayer::activate(Object*) {
    // The panel lives as long as the town, so lines written only when it was built would show an old level.
    updateInfo();
    DialogLayer::activate();
}

// Without player info the method returns early and the panel keeps the texts it had. Otherwise the
// name, the four lines and the avatar are all rewritten.
void MainUserInfoLayer::updateInfo() {
    const PlayerInfo* player = playerData()->getPlayerInfo();
    if (!player) return;
    const std::string level = std::to_string(player->getPlayerLevel());
    m_name->setText(player->getPlayerName());
    m_lines[0]->setText(tr("STRING_USER_INFO_TIP1") + level);
    m_lines[1]->setText(tr("STRING_USER_INFO_TIP2") + LevelProgress::of(*player).text);
    m_lines[2]->setText(tr("STRING_USER_INFO_TIP3") + level);
    // A player with id 1234 sees 6234.
    m_lines[3]->setText(tr("STRING_USER_INFO_TIP4") +
                        std::to_string(saturated::sum(player->getId(), kPlayerNumberOffset)));
    viewFigure(player->getPlayerFigure());
}

// A figure of 0 stands for no avatar and clears the picture instead of loading a portrait.
void MainUserInfoLayer::viewFigure(int figure) {
    if (figure == 0) return m_avatar->clearPic();
    m_avatar->setPic(pictures::roundPortrait(figure), 255, BasePic::WhileLoading::keep);
}

// Values below 1 are ignored, so the 0 that viewFigure takes for no avatar cannot be chosen or
// sent from here.
void MainUserInfoLayer::setFigure(int figure) {
    if (figure < 1) return;
    viewFigure(figure);
    WebApi::changeFigure(figure, {this, &MainUserInfoLayer::changeFigureSuccess, &MainUserInfoLayer::apiFailed});
}

// The new figure stays on the panel whatever the reply says, until the panel is shown again.
void MainUserInfoLayer::changeFigureSuccess(const char* body) {
    // Storing the reply matters for later refreshes: updateInfo takes the figure from the player
    // info. A rename notice also runs it, so after a refusal that too brings back the stored
    // figure.
    if (const auto reply = Reply::accept(body)) reply->storeAsPlayerInfo();
}

void MainUserInfoLayer::apiFailed() {
    Reply::failed();
}

// Closing deactivates the panel and does not remove it here, so a later activate works on the same
// object and the same settings child.
void MainUserInfoLayer::closeTouched() {
    AudioManager::playUIOpenEffect();
    deactivate();
}

void MainUserInfoLayer::onClickChangeName() {
    AudioManager::playUIOpenEffect();
    ChangeNameLayer::CommitOn();
}

void MainUserInfoLayer::onClickChangeFigure() {
    AudioManager::playUIOpenEffect();
    ChooseFigureLayer::CommitOn(this);
}

MainSettingLayer* MainUserInfoLayer::getMainSettingLayer() {
    return ui::lazyChild(this, m_settings);
}

void MainUserInfoLayer::onClickSetting() {
    AudioManager::playUIOpenEffect();
    getMainSettingLayer()->activate();
}

void MainUserInfoLayer::onClickLogout() {
    AudioManager::playUIOpenEffect();
    // The session is ended before the scene changes, so the intro scene comes up after the
    // log-out.
    session::logOut();
    TransitionScene::switchDirectlyTo(SceneIdentifier::intro, SceneIdentifier::hub);
}
