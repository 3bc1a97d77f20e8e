#pragma once

#include "Model/Fwd.h"
#include "Widget/GraySprite.h"

class HeroSkillPanel;

/// One row of the skill list: a skill, its next level, the price and the button.
class SkillCell : public GraySprite {
public:
    enum class Type { heroSkill = 0, castellanSkill = 1, empty = 2 };

    /// `panel` performs what the button asks for.
    explicit SkillCell(HeroSkillPanel* panel);

    /// A cell is filled once; null leaves it empty.
    void updateInfo(const SkillInfo* skill);
    void updateInfo(const CastellanSkillInfo* skill, bool learnt);

    Type getType() const { return m_type; }
    int getSkillId() const { return m_skillId; }
    bool isLearn() const { return m_learnt; }

private:
    template <class Skill>
    void addNameAndIcon(const char* plate, const Skill* skill);
    template <class Skill>
    void addNextLevel(const Skill* next);
    void addCardPrice(const SkillInfo& skill);
    /// The button, under the level or the coins that `wanted` takes.
    void addCoinOffer(const char* buttonPicture, const CastellanSkillInfo* wanted);
    MenuItem* addButton(const char* picture);
    void btnTouched();

    HeroSkillPanel* m_panel;
    Type m_type = Type::empty;
    int m_skillId = 0;
    bool m_learnt = true;
};
