#pragma once

#include "Model/Fwd.h"
#include "Scene/Social/SocialRules.h"

class FriendInfo;
class KrLabelTTF;
class MainFriendLayer;

/// A row of the friends panel; by itself an empty one. Each kind is made bare and filled by its updateInfo.
class FriendCell : public Sprite {
public:
    static constexpr Size kSize{807, 65};

    explicit FriendCell(MainFriendLayer* panel);

    /// The player of a friend's, a found player's or a request's row; 0 for the others.
    virtual int getFriendId() const { return 0; }

protected:
    static constexpr float kMiddle = 32.5f;
    static constexpr Vec2 kButtonPosition{746, 28.5f};

    /// The level and the name, made by the first call and rewritten by the others.
    void showPlayer(const social::Acquaintance& player);
    /// The button plays the open sound before its action.
    Node* addButton(const std::string& picture, std::function<void()> action, Vec2 position = kButtonPosition);
    /// Puts the row's send or add control, tagged 100, in place of the one before.
    void replaceControl(Node* control);

    /// Null when a reply outlives the hub.
    Weak<MainFriendLayer> m_panel;

private:
    Menu* m_menu;
    BitmapLabel* m_level = nullptr;
    KrLabelTTF* m_name = nullptr;
};

/// A friend, who can be sent energy once a day.
class FriendFriendCell : public FriendCell {
public:
    explicit FriendFriendCell(MainFriendLayer* panel) : FriendCell(panel) {}

    /// Null fills the row again from the store's record of the kept friend; nothing while none is kept.
    void updateInfo(const PlayerFriend* friendship);
    int getFriendId() const override { return m_friendId; }

private:
    void sendEnergy();
    void sendEnergySuccessed(const char* body);

    int m_friendId = 0;
    BitmapLabel* m_lastSeen = nullptr;
};

/// A player who was found or suggested.
class FriendSearchCell : public FriendCell {
public:
    explicit FriendSearchCell(MainFriendLayer* panel) : FriendCell(panel) {}

    /// Null, once a player is kept, marks him as asked.
    void updateInfo(const FriendInfo* player);
    int getFriendId() const override { return m_playerId; }

private:
    void addFriend();
    void addFriendSuccessed(const char* body);

    int m_playerId = 0;
};

/// A gift of energy that waits.
class FriendEnergyCell : public FriendCell {
public:
    explicit FriendEnergyCell(MainFriendLayer* panel) : FriendCell(panel) {}

    /// Once, on a new row.
    void updateInfo(const PlayerFriendEnergyLog& gift);

private:
    void getEnergy();
    void getEnergySuccessed(const char* body);

    int m_giftId = 0;
};

/// A request for friendship.
class FriendRequireCell : public FriendCell {
public:
    explicit FriendRequireCell(MainFriendLayer* panel) : FriendCell(panel) {}

    /// Once, on a new row.
    void updateInfo(const PlayerFriend& request);
    int getFriendId() const override { return m_requesterId; }

private:
    void commitTouched();
    void ignoreTouched();
    void commitSuccessed(const char* body);
    void ignoreSuccessed(const char* body);

    int m_requesterId = 0;
};
