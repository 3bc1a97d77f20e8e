#pragma once

#include "Widget/Tips/FriendInfoTips.h"

class MainChatLayer;
class MainFriendLayer;

/// A player's popup that can grow to make room for one button.
class FriendActionTips : public FriendInfoTips {
protected:
    FriendActionTips(const std::string& buttonPicture, MenuCallback action);

    void show(const FriendInfo* player, bool withButton);

private:
    Node* m_button;
};

/// The chat's popup, which offers friendship.
class ChatFriendTips : public FriendActionTips {
public:
    static ChatFriendTips* create() { return make<ChatFriendTips>(); }
    ChatFriendTips();

    /// The chat that shows it.
    void setMainChatLayer(MainChatLayer* chat) { m_chat = chat; }
    void updateInfo(const FriendInfo* player);

    static void apiFailed();

private:
    void addTouched();
    void addFriendSuccessed(const char* body);

    MainChatLayer* m_chat = nullptr;
};

/// The popup of the friends panel, which can end a friendship.
class PlayerFriendTips : public FriendActionTips {
public:
    explicit PlayerFriendTips(std::function<void()> onDeleted);

    /// The friends panel that shows it.
    void setMainFriendLayer(MainFriendLayer* panel) { m_panel = panel; }

    void updateInfo(const FriendInfo* player, bool deletable) { show(player, deletable); }

private:
    void deleteTouched();
    void deleteFriendSuccessed(const char* body);

    std::function<void()> m_onDeleted;
    MainFriendLayer* m_panel = nullptr;
};
