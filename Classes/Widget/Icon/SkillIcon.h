#pragma once

#include "Model/Fwd.h"
#include "Widget/Icon/BaseIcon.h"

/// The icon of a hero's or the castellan's skill, with its level.
class SkillIcon : public BaseIcon {
public:
    static SkillIcon* create();
    static SkillIcon* create(int skillId);
    static SkillIcon* create(const SkillInfo* skill);
    SkillIcon();

    virtual int getSkillId() const { return m_skillId; }
    virtual void setSkillId(int skillId) { m_skillId = skillId; }
    /// Null empties the icon.
    virtual void updateInfo(const SkillInfo* skill);
    virtual void updateInfo(const CastellanSkillInfo* skill);

    void updateInfo() override;
    void updateInfo(int skillId) override;

private:
    void showSkill(int skillId, const std::string& picture, int level);

    int m_skillId = 0;
};
