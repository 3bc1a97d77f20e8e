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

    // The casting routine of each kind under its own name, as `playSkill` runs it: `playSkill124` casts a skill as
    // kind 124. Those of the kinds that find their victims themselves take no target.

    template <int kKind>
    static void playSkillOfKind(const SkillInfo* skill, int casterId, int targetId) {
        playSkillAs(kKind, skill, casterId, targetId);
    }
    template <int kKind>
    static void playSkillOfKindAlone(const SkillInfo* skill, int casterId) {
        playSkillAs(kKind, skill, casterId, 0);
    }
    static constexpr auto playSkill1 = &playSkillOfKindAlone<1>;
    static constexpr auto playSkill2 = &playSkillOfKind<2>;
    static constexpr auto playSkill3 = &playSkillOfKindAlone<3>;
    static constexpr auto playSkill4 = &playSkillOfKind<4>;
    static constexpr auto playSkill5 = &playSkillOfKindAlone<5>;
    static constexpr auto playSkill6 = &playSkillOfKind<6>;
    static constexpr auto playSkill7 = &playSkillOfKind<7>;
    static constexpr auto playSkill8 = &playSkillOfKind<8>;
    static constexpr auto playSkill9 = &playSkillOfKind<9>;
    static constexpr auto playSkill10 = &playSkillOfKind<10>;
    static constexpr auto playSkill11 = &playSkillOfKind<11>;
    static constexpr auto playSkill12 = &playSkillOfKind<12>;
    static constexpr auto playSkill13 = &playSkillOfKind<13>;
    static constexpr auto playSkill14 = &playSkillOfKind<14>;
    static constexpr auto playSkill15 = &playSkillOfKind<15>;
    static constexpr auto playSkill16 = &playSkillOfKind<16>;
    static constexpr auto playSkill17 = &playSkillOfKindAlone<17>;
    static constexpr auto playSkill18 = &playSkillOfKind<18>;
    static constexpr auto playSkill19 = &playSkillOfKind<19>;
    static constexpr auto playSkill20 = &playSkillOfKind<20>;
    static constexpr auto playSkill21 = &playSkillOfKindAlone<21>;
    static constexpr auto playSkill22 = &playSkillOfKindAlone<22>;
    static constexpr auto playSkill23 = &playSkillOfKind<23>;
    static constexpr auto playSkill24 = &playSkillOfKind<24>;
    static constexpr auto playSkill25 = &playSkillOfKindAlone<25>;
    static constexpr auto playSkill26 = &playSkillOfKindAlone<26>;
    static constexpr auto playSkill27 = &playSkillOfKindAlone<27>;
    static constexpr auto playSkill28 = &playSkillOfKind<28>;
    static constexpr auto playSkill29 = &playSkillOfKindAlone<29>;
    static constexpr auto playSkill30 = &playSkillOfKindAlone<30>;
    static constexpr auto playSkill31 = &playSkillOfKindAlone<31>;
    static constexpr auto playSkill32 = &playSkillOfKindAlone<32>;
    static constexpr auto playSkill33 = &playSkillOfKindAlone<33>;
    static constexpr auto playSkill34 = &playSkillOfKind<34>;
    static constexpr auto playSkill35 = &playSkillOfKind<35>;
    static constexpr auto playSkill36 = &playSkillOfKindAlone<36>;
    static constexpr auto playSkill37 = &playSkillOfKindAlone<37>;
    static constexpr auto playSkill38 = &playSkillOfKind<38>;
    static constexpr auto playSkill39 = &playSkillOfKind<39>;
    static constexpr auto playSkill40 = &playSkillOfKind<40>;
    static constexpr auto playSkill41 = &playSkillOfKind<41>;
    static constexpr auto playSkill42 = &playSkillOfKindAlone<42>;
    static constexpr auto playSkill43 = &playSkillOfKindAlone<43>;
    static constexpr auto playSkill44 = &playSkillOfKind<44>;
    static constexpr auto playSkill45 = &playSkillOfKind<45>;
    static constexpr auto playSkill46 = &playSkillOfKindAlone<46>;
    static constexpr auto playSkill47 = &playSkillOfKindAlone<47>;
    static constexpr auto playSkill48 = &playSkillOfKind<48>;
    static constexpr auto playSkill49 = &playSkillOfKindAlone<49>;
    static constexpr auto playSkill50 = &playSkillOfKindAlone<50>;
    static constexpr auto playSkill51 = &playSkillOfKindAlone<51>;
    static constexpr auto playSkill52 = &playSkillOfKindAlone<52>;
    static constexpr auto playSkill53 = &playSkillOfKindAlone<53>;
    static constexpr auto playSkill54 = &playSkillOfKindAlone<54>;
    static constexpr auto playSkill55 = &playSkillOfKindAlone<55>;
    static constexpr auto playSkill56 = &playSkillOfKindAlone<56>;
    static constexpr auto playSkill57 = &playSkillOfKind<57>;
    static constexpr auto playSkill58 = &playSkillOfKindAlone<58>;
    static constexpr auto playSkill59 = &playSkillOfKind<59>;
    static constexpr auto playSkill60 = &playSkillOfKind<60>;
    static constexpr auto playSkill61 = &playSkillOfKindAlone<61>;
    static constexpr auto playSkill62 = &playSkillOfKindAlone<62>;
    static constexpr auto playSkill63 = &playSkillOfKindAlone<63>;
    static constexpr auto playSkill64 = &playSkillOfKind<64>;
    static constexpr auto playSkill65 = &playSkillOfKindAlone<65>;
    static constexpr auto playSkill66 = &playSkillOfKind<66>;
    static constexpr auto playSkill67 = &playSkillOfKind<67>;
    static constexpr auto playSkill68 = &playSkillOfKind<68>;
    static constexpr auto playSkill69 = &playSkillOfKind<69>;
    static constexpr auto playSkill71 = &playSkillOfKind<71>;
    static constexpr auto playSkill72 = &playSkillOfKindAlone<72>;
    static constexpr auto playSkill73 = &playSkillOfKind<73>;
    static constexpr auto playSkill74 = &playSkillOfKindAlone<74>;
    static constexpr auto playSkill75 = &playSkillOfKind<75>;
    static constexpr auto playSkill76 = &playSkillOfKind<76>;
    static constexpr auto playSkill77 = &playSkillOfKind<77>;
    static constexpr auto playSkill78 = &playSkillOfKindAlone<78>;
    static constexpr auto playSkill79 = &playSkillOfKind<79>;
    static constexpr auto playSkill81 = &playSkillOfKindAlone<81>;
    static constexpr auto playSkill82 = &playSkillOfKindAlone<82>;
    static constexpr auto playSkill83 = &playSkillOfKindAlone<83>;
    static constexpr auto playSkill84 = &playSkillOfKindAlone<84>;
    static constexpr auto playSkill86 = &playSkillOfKindAlone<86>;
    static constexpr auto playSkill87 = &playSkillOfKind<87>;
    static constexpr auto playSkill88 = &playSkillOfKindAlone<88>;
    static constexpr auto playSkill89 = &playSkillOfKindAlone<89>;
    static constexpr auto playSkill90 = &playSkillOfKind<90>;
    static constexpr auto playSkill91 = &playSkillOfKind<91>;
    static constexpr auto playSkill92 = &playSkillOfKindAlone<92>;
    static constexpr auto playSkill93 = &playSkillOfKind<93>;
    static constexpr auto playSkill94 = &playSkillOfKindAlone<94>;
    static constexpr auto playSkill95 = &playSkillOfKindAlone<95>;
    static constexpr auto playSkill96 = &playSkillOfKindAlone<96>;
    static constexpr auto playSkill97 = &playSkillOfKind<97>;
    static constexpr auto playSkill98 = &playSkillOfKind<98>;
    static constexpr auto playSkill99 = &playSkillOfKindAlone<99>;
    static constexpr auto playSkill100 = &playSkillOfKindAlone<100>;
    static constexpr auto playSkill101 = &playSkillOfKindAlone<101>;
    static constexpr auto playSkill102 = &playSkillOfKind<102>;
    static constexpr auto playSkill103 = &playSkillOfKindAlone<103>;
    static constexpr auto playSkill104 = &playSkillOfKindAlone<104>;
    static constexpr auto playSkill105 = &playSkillOfKind<105>;
    static constexpr auto playSkill106 = &playSkillOfKindAlone<106>;
    static constexpr auto playSkill107 = &playSkillOfKindAlone<107>;
    static constexpr auto playSkill108 = &playSkillOfKindAlone<108>;
    static constexpr auto playSkill109 = &playSkillOfKindAlone<109>;
    static constexpr auto playSkill110 = &playSkillOfKindAlone<110>;
    static constexpr auto playSkill111 = &playSkillOfKindAlone<111>;
    static constexpr auto playSkill112 = &playSkillOfKind<112>;
    static constexpr auto playSkill113 = &playSkillOfKindAlone<113>;
    static constexpr auto playSkill114 = &playSkillOfKindAlone<114>;
    static constexpr auto playSkill117 = &playSkillOfKindAlone<117>;
    static constexpr auto playSkill118 = &playSkillOfKind<118>;
    static constexpr auto playSkill119 = &playSkillOfKindAlone<119>;
    static constexpr auto playSkill121 = &playSkillOfKindAlone<121>;
    static constexpr auto playSkill122 = &playSkillOfKindAlone<122>;
    static constexpr auto playSkill123 = &playSkillOfKindAlone<123>;
    static constexpr auto playSkill124 = &playSkillOfKind<124>;
    static constexpr auto playSkill125 = &playSkillOfKindAlone<125>;
    static constexpr auto playSkill126 = &playSkillOfKind<126>;
    static constexpr auto playSkill127 = &playSkillOfKind<127>;
    static constexpr auto playSkill128 = &playSkillOfKindAlone<128>;
    static constexpr auto playSkill129 = &playSkillOfKindAlone<129>;
    static constexpr auto playSkill130 = &playSkillOfKind<130>;
    static constexpr auto playSkill131 = &playSkillOfKindAlone<131>;
    static constexpr auto playSkill132 = &playSkillOfKind<132>;
    static constexpr auto playSkill133 = &playSkillOfKindAlone<133>;
    static constexpr auto playSkill134 = &playSkillOfKind<134>;
    static constexpr auto playSkill135 = &playSkillOfKindAlone<135>;
    static constexpr auto playSkill136 = &playSkillOfKind<136>;
    static constexpr auto playSkill137 = &playSkillOfKind<137>;
    static constexpr auto playSkill138 = &playSkillOfKindAlone<138>;
    static constexpr auto playSkill139 = &playSkillOfKindAlone<139>;
    static constexpr auto playSkill140 = &playSkillOfKind<140>;
    static constexpr auto playSkill141 = &playSkillOfKind<141>;
    static constexpr auto playSkill142 = &playSkillOfKindAlone<142>;
    static constexpr auto playSkill143 = &playSkillOfKind<143>;
    static constexpr auto playSkill144 = &playSkillOfKind<144>;
    static constexpr auto playSkill145 = &playSkillOfKindAlone<145>;
    static constexpr auto playSkill146 = &playSkillOfKindAlone<146>;
    static constexpr auto playSkill147 = &playSkillOfKindAlone<147>;
    static constexpr auto playSkill148 = &playSkillOfKind<148>;
    static constexpr auto playSkill149 = &playSkillOfKindAlone<149>;
    static constexpr auto playSkill150 = &playSkillOfKindAlone<150>;
    static constexpr auto playSkill151 = &playSkillOfKindAlone<151>;
    static constexpr auto playSkill152 = &playSkillOfKindAlone<152>;
    static constexpr auto playSkill153 = &playSkillOfKindAlone<153>;
    static constexpr auto playSkill156 = &playSkillOfKindAlone<156>;
    static constexpr auto playSkill157 = &playSkillOfKind<157>;
    /// Last stand: saves the hero from the blow of `damage` that would fell it. True if it did.
    static bool playSkill154(const SkillInfo* skill, int casterId, int& damage);
    /// Chain lightning on every so many attacks, by the number of this one. True if it fired.
    static bool playSkill155(const SkillInfo* skill, int casterId, int targetId, int& attackCount);

    // The castellan's skills by kind, as `playCastellanSkill` runs them.
    static bool playCastellanSkill10(int castellanSkillId, BaseBattleEntity* battle);
    static bool playCastellanSkill11(int castellanSkillId, BaseBattleEntity* battle);
    static bool playCastellanSkill20(int castellanSkillId, BaseBattleEntity* battle);
    static bool playCastellanSkill30(int castellanSkillId, BaseBattleEntity* battle);
    static bool playCastellanSkill40(int castellanSkillId, BaseBattleEntity* battle);

    static void preloadSkillEffect(int skillId);
    /// Unloads the armatures that `preloadSkillEffect` loads; the sounds stay.
    static void removeSkillEffect(int skillId);
    static void preloadCastellanSkillEffect(int castellanSkillId);
    static void preloadBossSkillEffect(int dungeonMonsterId);
    static void preloadGuildBossSkillEffect(int guildMonsterId);

private:
    /// Casts the skill with the routine of that kind; a target id of 0 is none.
    static void playSkillAs(int kind, const SkillInfo* skill, int casterId, int targetId);
};
