#pragma once

#include "Widget/Button/MenuItemScaleImage.h"

/// The button of a castellan skill. While it cools down it is grey, and its colour comes back clockwise.
class BattleSkillBtn : public MenuItemScaleImage {
public:
    static BattleSkillBtn* create(int castellanSkillId, MenuCallback callback = {}, bool gray = false);
    BattleSkillBtn(int castellanSkillId, MenuCallback callback, bool gray);
    ~BattleSkillBtn() override;

    /// Empty for a skill of an unknown kind.
    static std::string pictureOf(int castellanSkillId);

    void updateInfo(int castellanSkillId);
    int getCastellanSkillId() const { return m_skillId; }
    void setOn(bool on);

    void setCD();
    bool inCD() const { return m_coolingDown; }
    /// Freezes the cool-down.
    void stop();

    // The battle's pause and resume: the cool-down waits.
    void pause(Object* sender);
    void resume(Object* sender);
    /// A movement listener that takes the armature away at any of its events.
    static void armatureCallback(Armature* armature, MovementEvent event, const std::string& movement);

private:
    void addOverlay(const std::string& picture);
    void updateProgress(float dt);
    void updateSeconds();
    void finishCoolDown();

    int m_skillId = 0;
    float m_coolDown;
    float m_elapsed = 0;
    bool m_coolingDown = false;
    // The overlay, which only a skill of a known kind has.
    Node* m_grayCopy = nullptr;
    ProgressTimer* m_progress = nullptr;
    Label* m_seconds = nullptr;
};
