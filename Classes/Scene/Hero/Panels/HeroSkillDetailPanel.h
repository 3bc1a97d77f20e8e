#pragma once

#include "Model/Fwd.h"
#include "Scene/Hero/Panels/SkillCell.h"

/// What a skill does at its level and at the next. The panel grows downwards with its text.
class HeroSkillDetailPanel : public NineSlice {
public:
    HeroSkillDetailPanel();

    void updateInfo(SkillCell::Type type, int skillId, bool learnt);

private:
    void describeHeroSkill(int skillId);
    void describeLevel(const SkillInfo& skill, const char* captionKey, Color3 color);
    void describeCastellanSkill(int skillId, bool learnt);
    void describeLevel(const CastellanSkillInfo& skill, const std::string& caption, Color3 color);
    void addLine(const std::string& text, float fontSize, Color3 color);

    Node* m_content;
    /// From the top of the panel down to the next line.
    float m_depth = 0;
    /// Down to the foot of the last line.
    float m_lastLineDepth = 0;
};
