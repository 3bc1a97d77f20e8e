#pragma once

#include "Manager/NewItemLogManager.h"

/// The panel that rises from below the screen with a gained item or piece of equipment, and where it went.
class NewItemLog1 : public GainNotice {
public:
    /// Null for an unknown id.
    static NewItemLog1* create(NEW_ITEM_TYPE type, int id, NEW_ITEM_TATGET target);
    /// The same, added to the scene below its lower edge.
    static NewItemLog1* addTo(Scene& scene, NEW_ITEM_TYPE type, int id, NEW_ITEM_TATGET target);
    NewItemLog1();

    /// Where it rises to.
    void updatePostion(Vec2 target) { m_target = target; }
    /// Rises to just above the lower edge.
    void comeOnShow() override;
    bool updateStatus(float dt) override;
    void fadeOut() override;

private:
    void addGoods(Node* icon, const std::string& name, int grade, const std::string& kind);
    void addDestination(NEW_ITEM_TATGET target);

    float m_elapsed = 0;
    Vec2 m_target;
};

/// The line that tells of a gained amount: "Got", what, and how much.
class NewItemLog2 : public GainNotice {
public:
    /// Null for an unknown item.
    static NewItemLog2* create(NEW_ITEM_TYPE type, int id, int count);
    /// The same, added to the scene above its lower edge, hidden.
    static NewItemLog2* addTo(Scene& scene, NEW_ITEM_TYPE type, int id, int count);
    NewItemLog2();

    /// Fades in.
    void comeOnShow() override;
    bool updateStatus(float dt) override;
    void fadeOut() override;

private:
    float m_elapsed = 0;
};
