#pragma once

#include "Model/Record.h"

/// One skill at one level. It counts its own cool-down, so every fighter works on a copy.
class SkillInfo : public Record<SkillInfo> {
    RECORD(SkillInfo);
    FIELD(int, Id, "id");  // kind x 100 + level
    FIELD(Text, Name, "name");
    FIELD(int, Level, "level");
    FIELD(int, LevelUpNeed, "level_up_need");  // skill cards
    FIELD(int, TriggerType, "trigger_type");   // a `SkillTrigger`
    FIELD(int, SkillDistance, "skill_distance");
    FIELD(int, Rate, "rate");  // percent
    FIELD(int, CoolDownSecond, "cool_down_second");
    FIELD(Text, Description1, "description1");
    FIELD(Text, Description2, "description2");
    FIELD(int, ActionNum, "action_num");
    FIELD(std::vector<int>, SkillValue, "skill_value");  // their meaning depends on the kind
    FIELD(int, EffectId, "effect_id");
    FIELD(int, IconId, "icon_id");
    FIELD(float, NextCoolDownSecond, kNoKey);  // what is left of the cool-down; it runs on below 0

    COPYING_FACTORY(SkillInfo);

    int getKind() const { return m_Id / 100; }
    bool isReady() const { return m_NextCoolDownSecond <= 0; }
    void updateCoolDownSecond(float dt) { m_NextCoolDownSecond -= dt; }
    void resetCoolDownSecond() { m_NextCoolDownSecond = static_cast<float>(m_CoolDownSecond); }
    /// The item that raises the skill from its level; 0 when there is none.
    int getSkillCardId() const;
};

/// A skill that the player casts by hand.
class CastellanSkillInfo : public Record<CastellanSkillInfo> {
    RECORD(CastellanSkillInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(Text, Description, "description");
    FIELD(int, Cost, "cost");  // coins
    FIELD(int, LevelRequire, "level_require");
    FIELD(int, CdTime, "cd_time", .logged = false);
    FIELD(int, Gender, "gender", .logged = false);
    FIELD(std::vector<int>, SkillValue, "skill_value", .logged = false);

    /// Whether the player has the level and the coins.
    bool isLearnable() const;
};
