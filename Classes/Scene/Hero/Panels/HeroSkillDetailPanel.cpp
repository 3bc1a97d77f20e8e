/*
 * Writes a skill's present and next level from the top downwards, then sizes the frame to the
 * text. Hero and castellan skills come from separate tables but share addLine, which moves both
 * depths on with each paragraph. The next level is the record at the id plus one; where there is
 * none, only the present level is described.
 */
#include "Scene/Hero/Panels/HeroSkillDetailPanel.h"

#include "Manager/Stores.h"
#include "Model/Battle/SkillInfo.h"
#include "Scene/Hero/HeroRules.h"
#include "Widget/Kit/Build.h"

namespace {

constexpr float kWidth = 360;
constexpr float kTitleSize = 20;
constexpr float kTextSize = 18;
constexpr float kGapBetweenLevels = 10;

}  // namespace

HeroSkillDetailPanel::HeroSkillDetailPanel()
    : NineSlice(ui::kAlertPicture, ui::kAlertInsets), m_content(ui::node(this)) {
    setContentSize({kWidth, 200});
}

void HeroSkillDetailPanel::updateInfo(SkillCell::Type type, int skillId, bool learnt) {
    m_content->removeAllChildren();
    m_depth = 30;
    // Starts level with m_depth, so that a skill without a record still gives a valid height, 30 +
    // 10 = 40.
    m_lastLineDepth = m_depth;
    if (type == SkillCell::Type::heroSkill) describeHeroSkill(skillId);
    if (type == SkillCell::Type::castellanSkill) describeCastellanSkill(skillId, learnt);
    setContentSize({kWidth, m_lastLineDepth + 10});
    // The lines have negative positions, so their node goes to the top edge, which is known only
    // after the resize.
    m_content->setPositionY(getHeight());
}

void HeroSkillDetailPanel::describeHeroSkill(int skillId) {
    const SkillInfo* skill = masterData()->getSkillInfo(skillId);
    if (!skill) return;
    describeLevel(*skill, "STRING_SKILL_TIPS_2", GAME_DEFAULT_CONTENT_COLOR_1);
    if (const SkillInfo* next = masterData()->getSkillInfo(skillId + 1)) {
        // Adds to the 5 that addLine leaves, so the two levels stand 15 apart.
        m_depth += kGapBetweenLevels;
        describeLevel(*next, "STRING_SKILL_TIPS_3", GAME_FLAG_GREEN);
    }
}

void HeroSkillDetailPanel::describeLevel(const SkillInfo& skill, const char* captionKey, Color3 color) {
    addLine(fmt::format("{}:{} Lv {}", tr(captionKey), skill.getName(), skill.getLevel()), kTitleSize, color);
    addLine(skill.getDescription2(), kTextSize, color);
    addLine(tr("STRING_COUNTDOWN_COLON_1", skill.getCoolDownSecond()), kTextSize, color);
    addLine(tr("STRING_SKILL_RATE_COLON", skill.getRate()), kTextSize, GAME_DEFAULT_CONTENT_COLOR_1);
}

void HeroSkillDetailPanel::describeCastellanSkill(int skillId, bool learnt) {
    const CastellanSkillInfo* skill = masterData()->getCastellanSkillInfo(skillId);
    if (!skill) return;
    // The colon belongs to the caption here, so a skill not yet learnt starts straight with its
    // name.
    describeLevel(*skill, learnt ? tr("STRING_SKILL_TIPS_2") + ":" : "", GAME_DEFAULT_CONTENT_COLOR_1);
    if (const CastellanSkillInfo* next = masterData()->getCastellanSkillInfo(skillId + 1)) {
        describeLevel(*next, tr("STRING_SKILL_TIPS_3") + ":", GAME_FLAG_GREEN);
    }
}

void HeroSkillDetailPanel::describeLevel(const CastellanSkillInfo& skill, const std::string& caption, Color3 color) {
    addLine(fmt::format("{}{} Lv {}", caption, skill.getName(), castellanSkillLevel(skill.getId())), kTitleSize, color);
    addLine(skill.getDescription(), kTextSize, color);
}

void HeroSkillDetailPanel::addLine(const std::string& text, float fontSize, Color3 color) {
    // At a depth of 30, a paragraph 24 high ends at 54 and the next starts at 59. The foot is kept
    // apart from the gap so that the panel ends just 10 below the text, here at 64.
    m_lastLineDepth = m_depth + ui::paragraph(m_content, text, fontSize, 330, {15, -m_depth}, color)->getHeight();
    m_depth = m_lastLineDepth + 5;
}
