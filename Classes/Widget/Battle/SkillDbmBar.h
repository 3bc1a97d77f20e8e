#pragma once

#include "Prelude.h"

class SkillIcon;

/// What a boss's warning bar fills towards.
enum class SKILL_DBM_TYPE { enrage = 0, skill = 1, health = 2, none = 3 };

/// Warns of a boss's enrage, of its next skill or of a skill that comes at a certain health. A call that is meant for
/// another kind of bar does nothing.
class SkillDbmBar : public Sprite {
public:
    using EndCallback = std::function<void(SkillDbmBar*)>;

    /// Null for a kind that is none of the three, or a lacking background.
    static SkillDbmBar* create(SKILL_DBM_TYPE kind);
    /// A bar of no kind yet, which follows the battle's pause.
    SkillDbmBar();

    /// The background, bar, marker and captions of the kind; false for another kind or a lacking background.
    bool initWithDate(SKILL_DBM_TYPE kind);

    SKILL_DBM_TYPE getSkillDbmType() const { return m_kind; }
    float getPercentage() const { return m_bar->getPercentage(); }
    /// Called shortly after a skill or health bar has filled.
    void setCB(EndCallback onEnd) { m_onEnd = std::move(onEnd); }

    /// Counts down to the enrage and then hides; for 0 seconds it hides at once.
    void setKB(float seconds);
    /// Counts down to a skill; for 0 seconds it ends at once.
    void setCD(const std::string& skillName, int skillId, float seconds);
    void stopUpdateCD();

    /// Fills as `updateHpInfo` reports a health that falls from `start` to `target`.
    void setHp(const std::string& skillName, int skillId, float start, float target);
    void updateHpInfo(float health);

    /// Calls the end callback, when one is set.
    void callBack();
    /// Ends the bar as its end does, for a timer.
    void delayCB(float) { callBack(); }
    /// A movement listener that takes the armature away at any of its events.
    static void armatureCB(Armature* armature, MovementEvent event, const std::string& movement);

private:
    void addEnrageCaption();
    void addSkillCaption();
    void showSkill(const std::string& name, int skillId);
    void showProgress(float percentage);
    void startCountDown(float seconds);
    void updateCountDown(float dt);
    void finishEnrage();
    void finishSkill();

    SKILL_DBM_TYPE m_kind = SKILL_DBM_TYPE::none;
    float m_total = 0;
    float m_elapsed = 0;
    float m_startHealth = 0;
    float m_targetHealth = 0;
    bool m_reached = false;
    EndCallback m_onEnd;
    ProgressTimer* m_bar = nullptr;
    Node* m_marker = nullptr;
    Label* m_seconds = nullptr;
    Label* m_name = nullptr;
    SkillIcon* m_icon = nullptr;
};
