/*
 * Runs the two panels where a name and password are typed, one to log in and one to register. A
 * touch checks the text locally, then sends the request; an accepted reply stores the user,
 * remembers the name and password through logins, and ends in finishLogin. The reply handlers read
 * the name and password from the boxes again, so these must keep their text until then.
 */
#include "Scene/Start/Account/CredentialsLayer.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Scene/Start/Account/RememberedLogins.h"
#include "Scene/Start/StartReplies.h"
#include "Scene/Start/StartRules.h"
#include "Scene/Start/StartScene.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr int kLongestName = 16;
constexpr int kLongestPassword = 10;

}  // namespace

// The fields can be built in the initialiser list because the AccountPanel base is complete by
// then and has made the panel they sit on.
CredentialsLayer::CredentialsLayer(StartScene* scene)
    : AccountPanel(scene), m_name(addField("start_icon_login_name.png", 236, "STRING_LOGIN_TIPS_1", kLongestName)),
      m_password(addField("start_icon_password.png", 156, "STRING_LOGIN_TIPS_2", kLongestPassword)) {
    m_name->setReturnKey(TextField::ReturnKey::done);
    m_password->setMasked(true);
    ui::button(menu(), "start_btn_return.png", ui::midline(panel(), 66, -110),
               {this, &CredentialsLayer::returnTouched});
}

TextField* CredentialsLayer::addField(const std::string& icon, float y, const char* placeholderKey, int maxLength) {
    Sprite* frame = addInputFrame(icon, y);
    TextField* field = ui::textField(frame, {320, 44}, frame->getContentCenter(), controlPriority(), 24);
    field->setPlaceholder(tr(placeholderKey));
    field->setMaxLength(maxLength);
    return field;
}

void CredentialsLayer::activate(Object*) {
    // Text from an earlier visit, the password above all, must not reappear when the panel opens
    // again.
    clearFields();
    AccountPanel::activate();
}

void CredentialsLayer::clearFields() {
    m_name->setText("");
    m_password->setText("");
}

// Only a reply that was refused empties the boxes. When the request itself fails, Reply::failed is
// called instead and the typed text stays for another try.
std::optional<Reply> CredentialsLayer::acceptReply(const char* body) {
    auto reply = Reply::accept(body);
    if (!reply) clearFields();
    return reply;
}

void CredentialsLayer::returnTouched() {
    AudioManager::playUICloseEffect();
    leaveFor(&StartScene::activateStartLoginLayer);
}

StartAccountLayer::StartAccountLayer(StartScene* scene) : CredentialsLayer(scene) {
    addButton("login", 110, {this, &StartAccountLayer::loginTouched});
}

void StartAccountLayer::loginTouched() {
    AudioManager::playUICloseEffect();
    if (const char* refusal = loginRefusal(name(), password())) return ui::tip(refusal);
    WebApi::login(name(), password(), {this, &StartAccountLayer::loginSuccess, Reply::failed});
}

void StartAccountLayer::loginSuccess(const char* body) {
    const auto reply = acceptReply(body);
    if (!reply) return;
    const int userId = storeLoggedInUser(reply->data());
    // Logging in again with a known name must not add a second entry for it.
    if (!logins::has(name())) logins::append(userId, name());
    logins::keepPassword(name(), password());
    finishLogin();
}

StartRegisterLayer::StartRegisterLayer(StartScene* scene) : CredentialsLayer(scene) {
    addButton("register", 110, {this, &StartRegisterLayer::registerTouched});
}

void StartRegisterLayer::registerTouched() {
    AudioManager::playUICloseEffect();
    if (const char* refusal = registrationRefusal(name(), password())) return ui::tip(refusal);
    WebApi::registerAccount(name(), password(), masterData()->getChannelId(), RememberedLogin::kNamed,
                            {this, &StartRegisterLayer::registerSuccess, Reply::failed});
}

void StartRegisterLayer::registerSuccess(const char* body) {
    const auto reply = acceptReply(body);
    if (!reply) return;
    const int userId = reply->get("uid").asInt();
    // finishLogin takes the user id from the player data, so storing it comes first.
    storeUser(userId);
    logins::append(userId, name());
    logins::keepPassword(name(), password());
    finishLogin();
}
