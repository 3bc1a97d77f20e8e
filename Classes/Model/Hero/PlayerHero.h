#pragma once

#include "Model/Battle/BattleNumericalModel.h"
#include "Model/Battle/SkillInfo.h"

/// A hero that a player owns, which is also its live state in battle. Its `Enhanced` and `Real` layers are only as
/// current as the last `updateEnhanced`, since they depend on the player's other records.
class PlayerHero : public Record<PlayerHero, BattleNumericalModel> {
    RECORD(PlayerHero);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(bool, IsCastellan, "is_castellan");  // the player's own character
    FIELD(int, MonsterId, "monster_id");       // the template
    FIELD(int, ModelId, "model_id");
    FIELD(int, Scale, "scale");  // percent
    FIELD(Text, Name, "name");
    FIELD(int, RaceId, "race_id");
    FIELD(int, OccupationId, "occupation_id");
    FIELD(int, OccupationLevel, "occupation_level");
    FIELD(int, Star, "star");
    FIELD(int, LevelExp, "level_exp");
    FIELD(AttackDistanceType, AttackDistanceType, "attack_distance_type");
    FIELD(int, AttackEffectId, "attack_effect");
    // The `PlayerEquipment` in each slot, or 0.
    FIELD(int, WeaponId, "weapon_id");
    FIELD(int, OffHandId, "off_hand_id");
    FIELD(int, HeadId, "head_id");
    FIELD(int, ShoulderId, "shoulder_id");
    FIELD(int, ChestId, "chest_id");
    FIELD(int, LegId, "leg_id");
    FIELD(int, FeetId, "feet_id");
    FIELD(int, JewelryId, "jewelry_id");
    FIELD(int, SkillId1, "skill_id_1");
    FIELD(int, SkillId2, "skill_id_2");
    FIELD(int, SkillId3, "skill_id_3");
    FIELD(int, SkillId4, "skill_id_4");
    FIELD(int, HiddenSkillId, "hidden_skill_id");
    LIST_FIELD(std::vector<int>, DestinyIds, "destiny_ids");
    FIELD(int, Advance, "advance");

    static constexpr int kSkillSlots = 4;

    PlayerHero();
    using Record::create;
    /// A hero as its template describes it. It shares the cached skill records.
    static PlayerHero* create(const MonsterInfo* monster);
    static PlayerHero* create(const PlayerHero&) = delete;
    bool initWithMonsterInfo(const MonsterInfo* monster);
    /// The same hero with skills of its own and empty upper layers, to run `updateEnhanced` on.
    PlayerHero* clone() const;

    std::vector<int> getDestintIds() const { return m_DestinyIds; }
    bool isRanged() const { return m_AttackDistanceType == AttackDistanceType::ranged; }
    /// By `EquipmentSlot`; 0 for any other number.
    int getEquipmentId(int slot) const;
    /// The worn pieces that the store knows, in slot order.
    std::vector<PlayerEquipment*> getWornEquipment() const;

    // Skills

    /// Slots count from 1; any other number gives 0.
    int getSkillId(int slot) const;
    /// The hero's own copies of those of its four skills that exist.
    const std::vector<Ref<SkillInfo>>& getSkillArray() const { return m_skills; }
    /// May be null.
    SkillInfo* getHiddenSkill() const { return m_hiddenSkill; }
    /// Adds copies of the skills that the ids name. The readers have done so already.
    void initSkills();
    /// Lets time pass for every skill. A critical blow first makes the skills of kinds 93 and 137 ready.
    void updateSkillCoolDownSecond(float dt, bool critical);
    /// Whether the hidden skill is a leap that is ready and reaches further than `distance`. If so, it is spent.
    bool canUseLeapSkill(float distance);

    // Attributes and power

    /// Applies the attribute formula, restores full health and makes the four skills ready.
    void updateEnhanced() override;
    /// Runs `updateEnhanced` and gives the battle power.
    int getBattleCount();
    /// As `getBattleCount`, and remembers the result for `getBattlePower`.
    int calcBattlePower();
    int getBattlePower() const { return m_battlePower; }
    /// The mean score of the eight slots, rounded down.
    int getEquipmentCount() const;
    /// The mean of the base attack bounds.
    int getAttackPoint() const;

    // Formations

    /// The occupation's rank from the front of a formation, 1 to 5.
    int getBattleOrder() const;
    /// Whether it is in the fight formation.
    bool isBattle() const;
    /// Whether it is in the fight formation, in a team of the team campaign or away exploring.
    bool isOnBattle() const;

    std::string getOccupationStr() const;
    std::string getRaceStr() const;
    std::string getAttackStr() const;

    void dump() const override;

protected:
    void finishReading(const RecordSource& source);

private:
    std::vector<Ref<SkillInfo>> m_skills;
    Ref<SkillInfo> m_hiddenSkill;
    int m_battlePower = 0;
};
