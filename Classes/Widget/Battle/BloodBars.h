#pragma once

#include "AI/View/BloodBar.h"

/// A plain value bar, for screens outside battle too. It is empty when it is made with 0.
class CommonBloodBar : public BloodBar {
public:
    static CommonBloodBar* create(const std::string& background, const std::string& bar, float maximum, float current);
    CommonBloodBar(const std::string& background, const std::string& bar, float maximum, float current);
};

/// The wide bar at the top of a battle's display, with a name at its left and the percentage on it.
class TitledBloodBar : public BloodBar {
public:
    float getHpPercent() const { return getBar()->getPercentage(); }

protected:
    /// A current value of 0 means full.
    TitledBloodBar(const std::string& bar, const std::string& titleFont, float maximum, float current);

    Label* m_title;
    Label* m_percentage;
};

/// A boss's health, with a mark that shows while the boss is enraged.
class BossBloodBar : public TitledBloodBar {
public:
    static BossBloodBar* create(float maximum, float current);
    BossBloodBar(float maximum, float current);

    /// A current value of 0 means full.
    void updateInfo(float maximum, float current);
    void setName(const std::string& name) { m_title->setText(name); }
    /// Shows the mark from `delay` seconds from now, for `duration` seconds.
    void setCd(float delay, float duration);

private:
    void redraw() override;
    void showWholePercentage();
    void updateCd(float dt);

    Node* m_warning;
    float m_warningStart = 0;
    float m_warningEnd = 0;
    float m_clock = 0;
    /// The warning has come, and waits to go.
    bool m_warningShown = false;
};

/// The defended building's health, with an alarm that shows while it is under attack.
class BuildBloodBar : public TitledBloodBar {
public:
    static BuildBloodBar* create(float maximum, float current);
    BuildBloodBar(float maximum, float current);

    /// Raises the alarm until three seconds after the last call.
    void setOnAttack();

private:
    void redraw() override;
    void showPercentage();
    void updateAlarm(float dt);

    Armature* m_alarm;
    float m_sinceAttack = 0;
};
