#pragma once

#include "Model/Battle/BattleNumericalModel.h"

/// A monster, or the template of a hero. A battle works on a copy, which it gives its place in that battle.
class MonsterInfo : public Record<MonsterInfo, BattleNumericalModel> {
    RECORD(MonsterInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, ModelId, "model_id");
    FIELD(int, Scale, "scale");  // percent
    FIELD(int, OccupationId, "occupation_id");
    FIELD(int, RaceId, "race_id");
    FIELD(int, Star, "star");
    FIELD(AttackDistanceType, AttackDistanceType, "attack_distance_type");
    FIELD(int, AttackEffectId, "attack_effect");
    FIELD(int, MajorSkillId, "major_skill_id");
    FIELD(std::vector<int>, SkillContent, "skill_content");
    FIELD(int, HiddenSkillId, "hidden_skill_id");
    FIELD(std::vector<int>, DestinyIds, "destiny_ids");

    // The place in a battle.
    PROPERTY(int, GroupId);
    PROPERTY(int, DungeonMonsterId);
    PROPERTY(bool, IsLeader);
    PROPERTY(bool, IsBoss);
    PROPERTY(int, PatrolGroupId);
    PROPERTY(int, GuildMonsterId);

    using Record::create;
    /// A copy that has no place in a battle yet.
    static MonsterInfo* create(const MonsterInfo& original);

    bool isRanged() const { return m_AttackDistanceType == AttackDistanceType::ranged; }
    /// The cached records of its skills, not copies; unknown ids are skipped.
    std::vector<Ref<SkillInfo>> getSkillArray() const;

    void dump() const override;
};
