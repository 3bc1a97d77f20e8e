#pragma once

#include "Model/Fwd.h"
#include "Scene/Social/SocialRules.h"

class FriendInfo;
class MainFriendLayer;

/// A row of the friends panel; by itself an empty one.
class FriendCell : public Sprite {
public:
    static constexpr Size kSize{807, 65};

    explicit FriendCell(MainFriendLayer* panel);

    /// The player of a friend's, a found player's or a request's row; 0 for the others.
    virtual int getFriendId() const { return 0; }

protected:
    static constexpr float kMiddle = 32.5f;
    static constexpr Vec2 kButtonPosition{746, 28.5f};

    void addPlayer(const social::Acquaintance& player);
    /// The button plays the open sound before its action.
    Node* addButton(const std::string& picture, std::function<void()> action, Vec2 position = kButtonPosition);

    /// Null when a reply outlives the hub.
    Weak<MainFriendLayer> m_panel;

private:
    Menu* m_menu;
};

/// A friend, who can be sent energy once a day.
class FriendFriendCell : public FriendCell {
public:
    FriendFriendCell(MainFriendLayer* panel, const PlayerFriend& friendship);

    int getFriendId() const override { return m_friendId; }

private:
    void showGiftState();
    void sendEnergy();
    void sendEnergySuccessed(const char* body);

    int m_friendId;
    Node* m_giftControl = nullptr;
};

/// A player who was found or suggested.
class FriendSearchCell : public FriendCell {
public:
    FriendSearchCell(MainFriendLayer* panel, const FriendInfo& player);

    int getFriendId() const override { return m_playerId; }

private:
    void addFriend();
    void addFriendSuccessed(const char* body);

    int m_playerId;
};

/// A gift of energy that waits.
class FriendEnergyCell : public FriendCell {
public:
    FriendEnergyCell(MainFriendLayer* panel, const PlayerFriendEnergyLog& gift);

private:
    void getEnergy();
    void getEnergySuccessed(const char* body);

    int m_giftId;
};

/// A request for friendship.
class FriendRequireCell : public FriendCell {
public:
    FriendRequireCell(MainFriendLayer* panel, const PlayerFriend& request);

    int getFriendId() const override { return m_requesterId; }

private:
    void commitTouched();
    void ignoreTouched();
    void commitSuccessed(const char* body);
    void ignoreSuccessed(const char* body);

    int m_requesterId;
};
