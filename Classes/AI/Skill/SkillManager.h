#pragma once

#include "Prelude.h"

class BaseBattleEntity;
class GameEntity;
class SkillInfo;

/// Chooses skills and their targets, casts them, and loads their art. A skill's kind is its id / 100.
/// A cast whose caster or target has left the game, or whose row has too few values, silently does nothing.
class SkillManager {
public:
    using Skills = std::span<const Ref<SkillInfo>>;
    using Fighters = std::vector<GameEntity*>;

    /// Each selector picks at random among the ready skills of its triggers that pass their chance, or gives null.
    /// For an attack turn; restarts the skill's cool-down.
    static SkillInfo* selectSkill(Skills skills);
    /// After a hit was taken; restarts the skill's cool-down.
    static SkillInfo* selectSkill2(Skills skills);
    /// Before a hit is taken.
    static SkillInfo* selectSkill3(Skills skills);
    /// On a normal attack.
    static SkillInfo* selectSkill4(Skills skills);

    /// The first of the fighters in the game with the lowest share of its health left, or null.
    static GameEntity* selectHealTarget(const Fighters& fighters);
    /// The other side in its own order, including those who are out of the game. The list is the monster team's own
    /// for a hero against monsters: reorder that through `MovingEntity::swapOpponentWithLast`.
    static Fighters selectAttackTargetEntityArray(GameEntity* fighter);
    /// A random opponent in the game and in reach, or null; a range of 0 reaches everywhere.
    static GameEntity* selectRandAttackTargetEntity(GameEntity* fighter, float range);
    /// A random member of the fighter's own side, or null.
    static GameEntity* selectRandTargetEntity(GameEntity* fighter, bool includeSelf);
    /// A random hero of a hero's own side, a mage or a hunter if there is one, or null.
    static GameEntity* selectRandTargetEntity2(GameEntity* fighter, bool includeSelf);

    /// Casts a skill; a target id of 0 is none.
    static void playSkill(const SkillInfo* skill, int casterId, int targetId);
    /// Casts a skill that reacts to `value`, the damage about to be taken or the number of this attack, and may change
    /// it. False if the skill declined.
    static bool playPassiveSkill(const SkillInfo* skill, int casterId, int targetId, int& value);
    /// Casts one of the skills on the player's buttons, whose kind is its id / 10. False if it was not cast.
    static bool playCastellanSkill(int castellanSkillId, BaseBattleEntity* battle);
    /// Leaves one mark of a leap's trail where the leaper is, pointing at its target.
    static void playSkill85(int leaperId, int targetId);

    static void preloadSkillEffect(int skillId);
    /// Unloads the armatures that `preloadSkillEffect` loads; the sounds stay.
    static void removeSkillEffect(int skillId);
    static void preloadCastellanSkillEffect(int castellanSkillId);
    static void preloadBossSkillEffect(int dungeonMonsterId);
    static void preloadGuildBossSkillEffect(int guildMonsterId);
};
