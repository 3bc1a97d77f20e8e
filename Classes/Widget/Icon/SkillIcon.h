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

    void updateInfo() override;
    void updateInfo(int skillId) override;
    /// Null empties the icon.
    void updateInfo(const SkillInfo* skill);
    void updateInfo(const CastellanSkillInfo* skill);

    int getSkillId() const { return m_skillId; }
    void setSkillId(int skillId) { m_skillId = skillId; }

private:
    void showSkill(int skillId, const std::string& picture, int level);

    int m_skillId = 0;
};
