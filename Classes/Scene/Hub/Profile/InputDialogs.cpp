/*
 * Builds two small input dialogs, one that renames the player and one that redeems gift codes. A
 * shared base draws the box, the title and the confirm and cancel buttons, and each subclass adds
 * its edit box and its own commitTouched. A confirm press turns empty text away with a tip and
 * otherwise leads to a web request, whose answer comes back to a success method or to the shared
 * apiFailed. Renaming asks a further question before it sends, while a code is sent at once.
 */
#include "Scene/Hub/Profile/InputDialogs.h"

#include "Manager/AudioManager.h"
#include "Manager/Notifications.h"
#include "Manager/Reply.h"
#include "Manager/ResultManager.h"
#include "Manager/Stores.h"
#include "Model/Player/PlayerInfo.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"
#include "Widget/NameField.h"
#include "Widget/Overlay/CommitLayer.h"

namespace {

// In cocos2d a smaller number gets the touch earlier, so this is one step ahead of -ZORDER_COMMIT.
// The buttons and the edit boxes share it.
constexpr int kControlPriority = -ZORDER_COMMIT - 1;
constexpr Color3 kPlaceholderColor{100, 100, 100};
constexpr int kLongestName = 16;

/// The server's reasons for refusing a gift code.
const std::map<int, const char*> kCodeRefusals = {
    {1100, "STRING_ACTIVE_CODE_TIP"},
    {1101, "STRING_ACTIVE_CODE_TIP3"},
    {1102, "STRING_ACTIVE_CODE_TIP4"},
    {1103, "STRING_ACTIVE_CODE_TIP5"},
};

}  // namespace

// The menu is made inside the panel, so m_panel has to be initialised first. Members are
// initialised in the order of their declaration, so m_panel must stay declared above m_menu.
InputDialog::InputDialog(const std::string& titlePicture)
    : Overlay(ZORDER_COMMIT), m_panel(ui::alertBox(this, {480, 300}, ui::visibleCenter() + Vec2(0, 100))),
      m_menu(ui::menu(m_panel, kControlPriority).z(1)) {
    ui::sprite(m_panel, titlePicture, ui::belowTop(m_panel, 60, -120));
    ui::button(m_menu, "btn_commit.png", ui::midline(m_panel, 75, -100), {this, &InputDialog::commitTouched});
    ui::button(m_menu, "btn_cancel.png", ui::midline(m_panel, 75, 100), {this, &InputDialog::cancelTouched});
}

Sprite* InputDialog::addInputFrame(float dx) {
    return ui::sprite(m_panel, "bk_setting_input.png", ui::belowTop(m_panel, 135, dx));
}

void InputDialog::cancelTouched() {
    AudioManager::playUICloseEffect();
    removeFromParent();
}

// Leaving the parent may release the dialog, so nothing after the removal touches its members.
void InputDialog::apiFailed() {
    removeFromParent();
    Reply::failed();
}

void ChangeNameLayer::CommitOn() {
    make<ChangeNameLayer>()->popIn();
}

ChangeNameLayer::ChangeNameLayer() : InputDialog("lbl_change_name.png") {
    Sprite* frame = addInputFrame(-30);
    m_name = ui::place(frame, make<NameField>(Size(330, 30), 20, kLongestName, kControlPriority),
                       frame->getContentCenter() - Vec2(10, 0));
    m_name->setPlaceholderColor(kPlaceholderColor);
    m_name->setReturnKey(TextField::ReturnKey::done);
    ui::button(menu(), "btn_select_dice.png", {panel()->getWidth() - 50, panel()->getHeight() / 2 + 10},
               {this, &ChangeNameLayer::randTouched});
}

void ChangeNameLayer::randTouched() {
    AudioManager::playUIOpenEffect();
    m_name->requestRandomName(playerData()->getPlayerInfo()->getGender());
}

void ChangeNameLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    if (m_name->getText().empty()) return ui::tip("STRING_REGISTER_TIPS_1");
    // A count of 0 picks STRING_CHANGE_NAME_TIPS_1; a player who has renamed once or more gets
    // STRING_CHANGE_NAME_TIPS_2.
    const bool isFirst = playerData()->getPlayerInfo()->getChangeNameTimes() == 0;
    CommitLayer::CommitOn(tr(isFirst ? "STRING_CHANGE_NAME_TIPS_1" : "STRING_CHANGE_NAME_TIPS_2"),
                          weakCall(this, &ChangeNameLayer::sendName));
}

// Runs once the question is confirmed, and reads the name from the field at that moment rather
// than taking it from commitTouched.
void ChangeNameLayer::sendName() {
    WebApi::changeName(m_name->getText(), {this, &ChangeNameLayer::changeNameSuccess, &ChangeNameLayer::apiFailed});
}

// Handles refusals as well as successes. A reply that cannot be parsed leaves the dialog open, so
// the typed name is still there; a readable one ends with the dialog closed.
void ChangeNameLayer::changeNameSuccess(const char* body) {
    ResultManager* results = ResultManager::sharedInstance();
    const JsonValue envelope = results->callBackJsonParse(body);
    if (envelope.isNull()) return;
    if (const int code = envelope["code"].asInt(); code == ResultManager::kSuccessCode) {
        Reply(envelope["data"]).store(keys::playerInfo.withNotices(), keys::playerHero);
    } else {
        results->handle(code, envelope["msg"].asString());
    }
    // Posted after the store above, because an observer such as MainUserInfoLayer::updateInfo
    // reads the name back from the player data and would otherwise show the old one.
    Notifications::post(Topic::kUpdatePlayerName);
    Notifications::post(Topic::kUpdateCastellanInfo);
    removeFromParent();
}

void ActiveCodeLayer::CommitOn() {
    make<ActiveCodeLayer>()->popIn();
}

ActiveCodeLayer::ActiveCodeLayer() : InputDialog("lbl_active_code.png") {
    Sprite* frame = addInputFrame(0);
    m_code = ui::textField(frame, {350, 40}, frame->getContentCenter(), kControlPriority, 24);
    m_code->setPlaceholder(tr("STRING_ACTIVE_CODE"));
    m_code->setPlaceholderFont(GAME_FONT, 20);
    m_code->setPlaceholderColor(kPlaceholderColor);
    m_code->setReturnKey(TextField::ReturnKey::done);
}

void ActiveCodeLayer::commitTouched() {
    AudioManager::playUIOpenEffect();
    if (m_code->getText().empty()) return ui::tip("STRING_ACTIVE_CODE_TIP");
    WebApi::activeCode(m_code->getText(), {this, &ActiveCodeLayer::activeSuccess, &ActiveCodeLayer::apiFailed});
}

void ActiveCodeLayer::activeSuccess(const char* body) {
    ResultManager* results = ResultManager::sharedInstance();
    const JsonValue envelope = results->callBackJsonParse(body);
    if (envelope.isNull()) return;
    const int code = envelope["code"].asInt();
    // The known refusals are looked up before the general check below, which would end them
    // silently. For example, 1101 shows STRING_ACTIVE_CODE_TIP3. The contains test has to come
    // first, as at() throws for a missing key.
    if (kCodeRefusals.contains(code)) return ui::failureTip(kCodeRefusals.at(code));
    // Any other refusal leaves the dialog as it is, without a word.
    if (code != ResultManager::kSuccessCode) return;
    if (!envelope["data"]["annexArray"].empty()) ui::tip("STRING_ACTIVE_CODE_TIP7");
    // With the box emptied, a second press on confirm stops at the empty check in commitTouched
    // instead of sending the same code again.
    m_code->setText("");
}
