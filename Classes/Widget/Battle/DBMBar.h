#pragma once

#include "Prelude.h"

/// A bar that drains over a duration while it is on the screen.
class DBMBar : public Sprite {
public:
    using EndCallback = std::function<void(DBMBar*)>;

    DBMBar();

    /// Called once, in the first frame after the end, after which the bar stands still; it should remove the bar.
    void setTarget(EndCallback onEnd) { m_onEnd = std::move(onEnd); }
    void changeIcon(const std::string& picture) { m_icon->setPicture(picture); }
    void changeBar(const std::string& picture) { m_bar->setSprite(Sprite::create(picture)); }
    void changeLabel(const std::string& picture) { m_caption->setPicture(picture); }

    void update(float dt) override;

protected:
    float m_duration = 0;

private:
    float m_elapsed = 0;
    Sprite* m_icon;
    ProgressTimer* m_bar;
    Sprite* m_caption;
    Label* m_seconds;
    EndCallback m_onEnd;
};

/// How long a castellan skill lasts. For a skill that acts at once, it ends in its first frame.
class CastellanSkillDBM : public DBMBar {
public:
    static CastellanSkillDBM* create();

    void updateInfo(int castellanSkillId);
    int getCastellanSkillId() const { return m_skillId; }

private:
    int m_skillId = 0;
};
