#pragma once

#include "Model/Record.h"

/// An equipment template.
class EquipmentInfo : public Record<EquipmentInfo> {
    RECORD(EquipmentInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, Type, "type");  // an `EquipmentSlot`
    FIELD(int, Grade, "grade");
    FIELD(int, RequireLevel, "require_level");
    LIST_FIELD(std::set<int>, OccupationContent, "occupation_content", .logged = false);  // who may wear it
    FIELD(int, IconNum, "icon_num");
    FIELD(Text, Description, "description");
    BARE_FIELD(int, AttackPointMin, "attack_point_min");
    BARE_FIELD(int, AttackPointMax, "attack_point_max");
    BARE_FIELD(int, DefencePoint, "defence_point");
    BARE_FIELD(int, HealthPoint, "health_point");
    FIELD(int, HitRate, "hit_rate");
    FIELD(int, ParryRate, "parry_rate");  // thousandths
    FIELD(int, DodgeRate, "dodge_rate");
    FIELD(int, CriticalRate, "critical_rate");  // thousandths
    FIELD(int, AttackSpeed, "attack_speed");    // thousandths
    FIELD(int, MaxStackSize, "max_stack_size");
    FIELD(int, Judge, "judge");   // its score
    FIELD(int, SetId, "set_id");  // 0 for none
    FIELD(int, Cost, "cost");     // what it sells for

    /// On a `PlayerEquipment` these four include its enchantment.
    virtual int getAttackPointMin() const { return m_AttackPointMin; }
    virtual int getAttackPointMax() const { return m_AttackPointMax; }
    virtual int getDefencePoint() const { return m_DefencePoint; }
    virtual int getHealthPoint() const { return m_HealthPoint; }
    void setAttackPointMin(int value) { m_AttackPointMin = value; }
    void setAttackPointMax(int value) { m_AttackPointMax = value; }
    void setDefencePoint(int value) { m_DefencePoint = value; }
    void setHealthPoint(int value) { m_HealthPoint = value; }

    /// By `AttributeType`; 0 for any other number.
    virtual int getAttributePoint(int type) const;
    /// The names of the occupations that may wear it, joined by commas.
    std::string getOccupationRequire() const;
    std::string getGradeName() const;
    /// What an enchant level multiplies attack, defence and health by.
    static float getEnchantRate(int flag);
};

/// A piece that the player owns. The server sends it with its template's columns; `getId` is the piece's id.
class PlayerEquipment : public Record<PlayerEquipment, EquipmentInfo> {
    RECORD(PlayerEquipment);
    FIELD(int, PlayerId, "player_id");
    FIELD(int, HeroId, "hero_id");            // 0 while it lies in the bag
    FIELD(int, EquipmentId, "equipment_id");  // the template
    FIELD(int, EnchantFlag, "enchant_flag");  // 0 to 2

    using EquipmentInfo::getEnchantRate;
    float getEnchantRate() const { return getEnchantRate(m_EnchantFlag); }
    int getAttackPointMin() const override { return enchanted(m_AttackPointMin); }
    int getAttackPointMax() const override { return enchanted(m_AttackPointMax); }
    int getDefencePoint() const override { return enchanted(m_DefencePoint); }
    int getHealthPoint() const override { return enchanted(m_HealthPoint); }
    /// The mean of the enchanted attack bounds.
    int getAttackPoint() const;

    void dump() const override;

private:
    int enchanted(int value) const;
};

struct SetBonus {
    /// An `AttributeType`.
    int type = 0;
    int value = 0;

    bool operator==(const SetBonus&) const = default;
};

/// By the number of pieces needed, 2 to 6. Only a row gives them.
using SetBonuses = std::map<int, SetBonus>;
void readField(const RecordSource& source, const FieldDeclaration& field, SetBonuses& bonuses);

/// An equipment set. A hero gets every bonus for which it wears enough different pieces.
class EquipmentSetInfo : public Record<EquipmentSetInfo> {
    RECORD(EquipmentSetInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(SetBonuses, Effect, "effect");
};
