#pragma once

#include "Model/Record.h"

/// An entry of the hero catalogue; its id is that of the hero's `MonsterInfo`.
class HeroInfo : public Record<HeroInfo> {
    RECORD(HeroInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, Star, "star");
    FIELD(int, OccupationId, "occupation_id");
};

/// What it takes to reach the star rank that is its id.
class HeroStarInfo : public Record<HeroStarInfo> {
    RECORD(HeroStarInfo);
    FIELD(int, Id, "id");
    FIELD(int, Level, "level");
    FIELD(int, ItemId, "item_id");
    FIELD(int, ItemCount, "item_count");
};

/// One advance step of an occupation at a star: its price, and the whole bonus of a hero who stands at it.
class HeroAdvancedInfo : public Record<HeroAdvancedInfo> {
    RECORD(HeroAdvancedInfo);
    FIELD(int, Id, "id");
    FIELD(int, Occupation, "occupation");
    FIELD(int, Star, "star");
    FIELD(int, Advance, "advance");
    FIELD(int, Level, "level");
    FIELD(int, ItemId, "item_id");
    FIELD(int, ItemCount, "item_count");
    FIELD(int, ContractCount, "contract_count");
    FIELD(int, CurrencyType, "currency_type");
    FIELD(int, CurrencyCount, "currency_count");
    FIELD(int, AttackMin, "attack_min");
    FIELD(int, AttackMax, "attack_max");
    FIELD(int, DefencePoint, "defence_point");
    FIELD(int, HealthPoint, "health_point");

    /// Otherwise it costs diamonds.
    bool costsCoins() const { return m_CurrencyType == 2; }
};

/// A hero's contract item and the price of its senior dismissal, by monster id.
class HeroSold : public Record<HeroSold> {
    RECORD(HeroSold);
    FIELD(int, Id, "id");
    FIELD(int, ItemId, "item_id");
    FIELD(int, Diamond, "diamond");
};

/// The total experience at which the level that is its id is complete.
class ExpInfo : public Record<ExpInfo> {
    RECORD(ExpInfo);
    FIELD(int, Id, "id");
    FIELD(int, Hero, "hero");
    FIELD(int, Castellan, "castellan");
};

/// The coins that reach an occupation level at a star.
class OccupationCostInfo : public Record<OccupationCostInfo> {
    RECORD(OccupationCostInfo);
    FIELD(int, Id, "id");
    FIELD(int, Level, "level");
    FIELD(int, Star, "star");
    FIELD(int, Cost, "cost");         // from the level below
    FIELD(int, CostSum, "cost_sum");  // from the start
};

/// How the heroes of an occupation and a star grow.
class OccupationGrowInfo : public Record<OccupationGrowInfo> {
    RECORD(OccupationGrowInfo);
    // With each hero level.
    VIRTUAL_FIELD(int, BaseAttackPointMin, "base_attack_point_min", .logged = false);
    VIRTUAL_FIELD(int, BaseAttackPointMax, "base_attack_point_max", .logged = false);
    VIRTUAL_FIELD(int, BaseDefencePoint, "base_defence_point", .logged = false);
    VIRTUAL_FIELD(int, BaseHealthPoint, "base_health_point", .logged = false);

    FIELD(int, Id, "id");
    FIELD(int, OccupationId, "occupation_id");
    FIELD(int, Star, "star");
    FIELD(int, LimitPerLevel, "limit_per_level");  // occupation levels allowed for each hero level

    // With each occupation level.
    FIELD(int, AttackPointMin, "attack_point_min");
    FIELD(int, AttackPointMax, "attack_point_max");
    FIELD(int, DefencePoint, "defence_point");
    FIELD(int, HealthPoint, "health_point");
};

/// A bonus that holds while the player owns certain heroes.
class DestinyInfo : public Record<DestinyInfo> {
    RECORD(DestinyInfo);
    FIELD(int, Id, "id");
    FIELD(Text, Name, "name");
    FIELD(int, Type, "type");  // an `AttributeType`
    FIELD(int, Rate, "rate");  // percent of attack, defence or health; points of a rate; thousandths of speed
    // The model ids of the heroes needed, or 0.
    FIELD(int, RelevantHero1, "relevant_hero_1");
    FIELD(int, RelevantHero2, "relevant_hero_2");
    FIELD(int, RelevantHero3, "relevant_hero_3");
    FIELD(int, RelevantHero4, "relevant_hero_4");
    FIELD(Text, Description, "description");

    static constexpr int kRelevantHeroes = 4;
    /// Counts from 1; any other number gives 0.
    int getRelevantHero(int index) const;
    bool isActive(const std::set<int>& ownedModelIds) const;
};

/// The player's fate-stone slot.
class PlayerDestiny : public Record<PlayerDestiny> {
    RECORD(PlayerDestiny);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, ItemId, "item_id");  // 0 while it is empty
    FIELD(int, UpdateTime, "update_time");
};

/// A hero that the player once had.
class PlayerHeroDisband : public Record<PlayerHeroDisband> {
    RECORD(PlayerHeroDisband);
    FIELD(int, Id, "id");
    FIELD(int, PlayerId, "player_id");
    FIELD(int, HeroId, "hero_id");  // its monster id
    FIELD(int, CreateTime, "create_time");
};

/// The four `CastellanSkillInfo` that the player has equipped; 0 is an empty slot.
class PlayerManorSkill : public Record<PlayerManorSkill> {
    RECORD(PlayerManorSkill);
    FIELD(int, Id, "id");
    FIELD(int, SkillId1, "skill_id_1");
    FIELD(int, SkillId2, "skill_id_2");
    FIELD(int, SkillId3, "skill_id_3");
    FIELD(int, SkillId4, "skill_id_4");

    static constexpr int kSlots = 4;
    /// Slots count from 1; any other number gives 0.
    int getSkillId(int slot) const;
};
