#pragma once

#include "Widget/Tips/FriendInfoTips.h"

class GuildLayer;
class GuildPostSetLayer;

/// A player's popup with the guild's buttons: add as a friend, set the post and fire.
class GuildFriendTips : public FriendInfoTips {
public:
    GuildFriendTips();

    void setGuildLayer(GuildLayer* home);
    /// For anyone but a member of the player's own guild, all three buttons are hidden.
    void updateInfo(const FriendInfo* player, bool isMember);
    GuildPostSetLayer* getGuildPostSetLayer();

    /// These ask the server, for the player shown.
    void setPost(int post);
    void fireMember();

private:
    void addTouched();
    void setPostTouched();
    void fireTouched();
    void addFriendSuccessed(const char* body);
    void postChanged(int post);

    Weak<GuildLayer> m_home;
    Node* m_addButton;
    Node* m_postButton;
    Node* m_fireButton;
    GuildPostSetLayer* m_postDialog = nullptr;
};

/// The choice of a post, over a member's popup.
class GuildPostSetLayer : public DialogLayer {
public:
    GuildPostSetLayer();

    void setGuildFriendTips(GuildFriendTips* owner) { m_owner = owner; }
    void activate(Object* sender = nullptr) override;
    /// Closes with the close sound.
    void cancelTouched();
    void closeTouched() override { cancelTouched(); }

private:
    struct Choice {
        MenuItem* button;
        Label* name;
    };

    void setPostTouched(MenuItem* button);

    GuildFriendTips* m_owner = nullptr;
    /// By post; the leader's is never offered.
    std::vector<Choice> m_choices;
};
