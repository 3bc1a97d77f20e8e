/*
 * Gives a player's popup one button and the request behind it: adding a friend from the chat, or
 * deleting one from the friends panel. Each subclass hands its picture and touch handler to the
 * shared base, which sizes the panel with or without the button. A successful reply closes the
 * popup; a refused one leaves it open.
 */
#include "Scene/Social/PlayerCards.h"

#include "Manager/AudioManager.h"
#include "Manager/Reply.h"
#include "Manager/Stores.h"
#include "Model/Social/FriendInfo.h"
#include "Scene/Social/SocialRules.h"
#include "Web/WebApi.h"
#include "Widget/Kit/Build.h"

FriendActionTips::FriendActionTips(const std::string& buttonPicture, MenuCallback action)
    : m_button(ui::button(menu(), buttonPicture, ui::midline(panel(), 50), std::move(action))) {}

void FriendActionTips::show(const FriendInfo* player, bool withButton) {
    FriendInfoTips::updateInfo(player);
    // The content's origin follows the panel's top edge, so the extra 50 opens up at the bottom,
    // where the button sits.
    const float height = withButton ? 370 : 320;
    panel()->setContentSize({panel()->getWidth(), height});
    content()->setPositionY(height);
    m_button->setVisible(withButton);
}

ChatFriendTips::ChatFriendTips() : FriendActionTips("btn_add_friend.png", [this] { addTouched(); }) {}

void ChatFriendTips::updateInfo(const FriendInfo* player) {
    show(player, !social::isFriend(player->getId()));
}

void ChatFriendTips::addTouched() {
    AudioManager::playUIOpenEffect();
    WebApi::addFriend(getPlayerId(), {this, &ChatFriendTips::addFriendSuccessed, &ChatFriendTips::apiFailed});
}

void ChatFriendTips::apiFailed() {
    Reply::failed();
}

void ChatFriendTips::addFriendSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    // An accepted reply is not enough: without an integer result the popup stays open and no tip
    // is shown.
    if (!reply || !reply->get("result").isInt()) return;
    deactivate();
    ui::tip("STRING_FRIEND_ADD");
}

PlayerFriendTips::PlayerFriendTips(std::function<void()> onDeleted)
    : FriendActionTips("friend_btn_delete.png", [this] { deleteTouched(); }), m_onDeleted(std::move(onDeleted)) {}

void PlayerFriendTips::deleteTouched() {
    AudioManager::playUIOpenEffect();
    WebApi::deleteFriend(getPlayerId(), {this, &PlayerFriendTips::deleteFriendSuccessed, Reply::failed});
}

void PlayerFriendTips::deleteFriendSuccessed(const char* body) {
    const auto reply = Reply::accept(body);
    if (!reply || !reply->get("result").isInt()) return;
    // The friend leaves the stored list before the callback runs, so a panel that redraws itself
    // there no longer finds them.
    playerData()->removeFriend(getPlayerId());
    m_onDeleted();
    deactivate();
}
