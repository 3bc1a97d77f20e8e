/*
 * Offers a remembered account for login, a visitor login by device id, and the ways to the
 * register and account panels. The pull-down lists m_entries, a copy of the saved logins taken
 * when it opens, while m_chosen is the account that the login button uses. Choosing a row updates
 * the saved default and m_chosen together. Both kinds of login end in finishLogin.
 */
#include "Scene/Start/Account/StartLoginLayer.h"

#include "Manager/Preferences/PreferenceManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Platform/GamePlatform.h"
#include "Scene/Start/StartReplies.h"
#include "Scene/Start/StartScene.h"
#include "Util/Cipher.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

/// `separator` stands between the word for a visitor and the user id.
std::string shownName(const RememberedLogin& entry, const char* separator) {
    // For visitor 42 this gives the visitor word followed by @42 in a row of the list, or by @:42
    // in the frame.
    if (entry.type != RememberedLogin::kVisitor) return entry.name;
    return fmt::format("{}{}{}", tr("STRING_LOGIN_VISITOR"), separator, entry.userId);
}

}  // namespace

StartLoginCell::StartLoginCell() : Sprite("start_input_bg.png") {}

void StartLoginCell::updateInfo(const RememberedLogin& entry, int touchPriority, MenuCallback onRemove) {
    ui::sprite(this, "start_game_icon.png", {32, kSize.height / 2});
    ui::label(this, shownName(entry, "@"), 24, {64, kSize.height / 2}).anchor(Anchor::left);
    m_onRemove = std::move(onRemove);
    ui::button(ui::menu(this, touchPriority), "start_delete_account.png", {kSize.width - 32, kSize.height / 2},
               {this, &StartLoginCell::removeTouched});
}

void StartLoginCell::updateInfoOthers() {
    ui::label(this, tr("STRING_LOGIN_TIPS_10"), 24, getContentCenter(), GAME_YELLOW);
}

StartLoginLayer::StartLoginLayer(StartScene* scene) : AccountPanel(scene) {
    Sprite* frame = addInputFrame("start_game_icon.png", 236);
    m_chosenName = ui::label(frame, "", 24, {64, frame->getHeight() / 2}).anchor(Anchor::left);
    addPullDown(frame);
    addButton("visit", -160, {this, &StartLoginLayer::onClickQuickLogin});
    addButton("register", 0, {this, &StartLoginLayer::onClickRegist});
    addButton("login", 160, {this, &StartLoginLayer::onClickLogin});
}

void StartLoginLayer::addPullDown(const Node* frame) {
    const Rect box = frame->getBoundingBox();
    ui::button(menu(), "start_btn_pull_down.png", {box.maxX() - 32, box.center().y},
               {this, &StartLoginLayer::userTouched});

    // The list is three rows high, 448 by 186, and longer lists scroll. Its origin lies 186 below
    // the frame's, so it hangs from the frame's bottom edge.
    const Size size{StartLoginCell::kSize.width, 3 * StartLoginCell::kSize.height};
    m_pullDown = ui::table(panel(), {box.origin - Vec2(0, size.height), size}, controlPriority(2),
                           {.size = StartLoginCell::kSize,
                            .count = [this] { return static_cast<int>(m_entries.size()) + 1; },
                            .make = [this](int index) { return makeCell(index); },
                            .onTap = [this](int index) { cellTouched(index); }})
                     .z(20)
                     .hidden();
    m_pullDown->setSwallowsTouches(true);
}

Node* StartLoginLayer::makeCell(int index) {
    auto* cell = make<StartLoginCell>();
    // The table counts one row more than there are entries, so the index equal to the size is the
    // extra last row, which leads to another account.
    if (index == std::ssize(m_entries)) {
        cell->updateInfoOthers();
    } else {
        // The id is copied into the callback, since m_entries is replaced whenever the list opens
        // or a row is deleted, and an index could then mean another account.
        cell->updateInfo(m_entries[index], controlPriority(3),
                         [this, userId = m_entries[index].userId] { removeLoginInfo(userId); });
    }
    return cell;
}

void StartLoginLayer::activate(Object*) {
    AccountPanel::activate();
    m_pullDown->setVisible(false);
    // Chosen anew on every opening, as another panel may have changed the list or the default
    // since.
    choose(logins::chooseDefault());
}

void StartLoginLayer::choose(std::optional<RememberedLogin> entry) {
    m_chosen = std::move(entry);
    m_chosenName->setText(m_chosen ? shownName(*m_chosen, "@:") : "");
}

void StartLoginLayer::userTouched() {
    // Refreshed before reloadData, because the table takes its row count and contents from
    // m_entries.
    m_entries = logins::defaultFirst();
    m_pullDown->setVisible(true);
    m_pullDown->reloadData();
}

void StartLoginLayer::cellTouched(int index) {
    if (index == std::ssize(m_entries)) return leaveFor(&StartScene::activateStartAccountLayer);
    // The choice is saved at once, before any login, so the next opening starts from it.
    PreferenceManager::sharedInstance()->setDefaultUser(m_entries[index].userId);
    choose(m_entries[index]);
    // Left open, the list would lie over the login button, and nothing but leaving the panel would close it.
    m_pullDown->setVisible(false);
}

void StartLoginLayer::removeLoginInfo(int userId) {
    logins::remove(userId);
    // If the default account was the one deleted, the new default is shown, or the frame goes
    // blank when no account is left. userTouched then rebuilds the open list.
    choose(logins::chooseDefault());
    userTouched();
}

void StartLoginLayer::onClickLogin() {
    if (!m_chosen) return leaveFor(&StartScene::activateStartAccountLayer);
    // Passwords live in memory only, so after a restart of the game a remembered account is still
    // listed but gets the tip until its password has been kept again.
    const std::string password = logins::passwordOf(m_chosen->name);
    if (m_chosen->name.empty() || password.empty()) return ui::tip("STRING_LOGIN_TIPS_9");
    WebApi::login(m_chosen->name, password, {this, &StartLoginLayer::loginSuccess, Reply::failed});
}

void StartLoginLayer::onClickRegist() {
    leaveFor(&StartScene::activateStartRegisterLayer);
}

void StartLoginLayer::onClickQuickLogin() {
    const std::string device = GamePlatform::getDeviceIdenti();
    WebApi::quickLogin(device, MD5Util::md5(device), masterData()->getChannelId(), RememberedLogin::kVisitor,
                       {this, &StartLoginLayer::quickLoginSuccess, Reply::failed});
}

void StartLoginLayer::loginSuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    storeLoggedInUser(reply->data());
    storeUserServers(reply->get("playerServerArray"));
    finishLogin();
}

void StartLoginLayer::quickLoginSuccess(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply) return;
    const int userId = reply->data().asInt();
    const std::string device = GamePlatform::getDeviceIdenti();
    storeUser(userId);
    // The device id serves as the visitor's name in the list, and the check keeps repeated visits
    // from adding further entries for it.
    if (!logins::has(device)) logins::append(userId, device);
    // An ordinary login sends the digest of this, which is the visitor's password.
    logins::keepPassword(device, device);
    finishLogin();
}
