/*
 * Hero skills and castellan skills come from different records but are both reduced to an id, a
 * picture path and a level, which showSkill draws. The level is written as the icon's count text.
 */
#include "Widget/Icon/SkillIcon.h"

#include "Manager/Stores.h"
#include "Model/Battle/SkillInfo.h"

SkillIcon* SkillIcon::create() {
    return make<SkillIcon>();
}

SkillIcon* SkillIcon::create(int skillId) {
    // An unknown id is passed on as null, which empties the new icon.
    return create(masterData()->getSkillInfo(skillId));
}

SkillIcon* SkillIcon::create(const SkillInfo* skill) {
    SkillIcon* icon = create();
    icon->updateInfo(skill);
    return icon;
}

SkillIcon::SkillIcon() : BaseIcon(IconType::skill) {}

void SkillIcon::updateInfo() {
    BaseIcon::updateInfo();
    // Otherwise showSkill would skip the same skill when the emptied icon is filled again.
    m_skillId = 0;
}

void SkillIcon::updateInfo(int skillId) {
    if (const SkillInfo* skill = masterData()->getSkillInfo(skillId)) updateInfo(skill);
}

void SkillIcon::updateInfo(const SkillInfo* skill) {
    if (!skill) return updateInfo();
    showSkill(skill->getId(), pictures::skill(skill->getIconId()), skill->getLevel());
}

void SkillIcon::updateInfo(const CastellanSkillInfo* skill) {
    if (!skill) return updateInfo();
    // The id holds the skill's number in its tens and its level less one in its last digit.
    const int id = skill->getId();
    // Id 123 is skill 12 at level 4, with picture "jnc012.jpg".
    showSkill(id, pictures::castellanSkill(id), id % 10 + 1);
}

void SkillIcon::showSkill(int skillId, const std::string& picture, int level) {
    if (std::exchange(m_skillId, skillId) == skillId) return;
    setPic(picture);
    setCountInfo(fmt::format("Lv {}", level));
}
