#pragma once

#include "Manager/NewItemLogManager.h"

/// The panel that rises from below the screen with a gained item or piece of equipment, and where it went.
class NewItemLog1 : public Sprite {
public:
    /// Null for an unknown id.
    static NewItemLog1* create(NEW_ITEM_TYPE type, int id, NEW_ITEM_TATGET target);
    NewItemLog1();

    /// Where it rises to.
    void updatePostion(Vec2 target) { m_target = target; }
    /// Moves it on, and answers whether it has been shown for long enough.
    bool updateStatus(float dt);
    /// Floats away and removes itself.
    void fadeOut();

private:
    void addGoods(Node* icon, const std::string& name, int grade, const std::string& kind);
    void addDestination(NEW_ITEM_TATGET target);

    float m_elapsed = 0;
    Vec2 m_target;
};

/// The line that tells of a gained amount: "Got", what, and how much.
class NewItemLog2 : public Sprite {
public:
    /// Null for an unknown item.
    static NewItemLog2* create(NEW_ITEM_TYPE type, int id, int count);
    NewItemLog2();

    bool updateStatus(float dt);
    void fadeOut();

private:
    float m_elapsed = 0;
};
