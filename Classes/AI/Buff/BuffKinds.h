#pragma once

#include "AI/Buff/BuffKind.h"

// Every kind of buff, with the figures that `with` takes for it. Times are seconds; amounts are flat.

// Stronger for a while.
extern const BuffKind BuffNodeTTZR;  ///< Culling blade: attack, duration.
extern const BuffKind BuffNodeLLZF;  ///< Blessing of strength: attack, delay of its art, duration.
extern const BuffKind BuffNodeJJ;    ///< Stolen armour: defence, duration.
extern const BuffKind BuffNodeHQSJ;  ///< Black spear: attack speed, duration.
extern const BuffKind BuffNodeJN;    ///< Rage: attack speed, duration.
extern const BuffKind BuffNodeJZHL;  ///< Fire focus: attack speed, duration.
extern const BuffKind BuffNodeKLZW;  ///< Frenzy: attack speed, duration.
extern const BuffKind BuffNodeLYZC;  ///< Flame hammer: attack speed, duration.
extern const BuffKind BuffNodeZG;    ///< War drum: attack speed, duration.
extern const BuffKind BuffNodeSX;    ///< The castellan's bloodlust: attack speed, duration.
extern const BuffKind BuffNodeSX2;   ///< A hero's bloodlust, which replaces the castellan's: attack speed, duration.
extern const BuffKind BuffNodeMWJL;  ///< Demon lord: attack, attack speed, duration.
extern const BuffKind BuffNodeSLSY;  ///< Slaughter feast: attack, attack speed, duration.
extern const BuffKind BuffNodeKL;    ///< Madness: attack, attack speed, duration.
extern const BuffKind BuffNodeTSXF;  ///< Avatar: critical rate, attack speed, duration.
extern const BuffKind BuffNodeKB;    ///< A boss's enrage: attack, attack speed, move speed, duration.

// Stronger without a time limit.
extern const BuffKind BuffNodeDJS;   ///< Speed-up between a dungeon's fights: move speed.
extern const BuffKind BuffNodeGWZG;  ///< Inspiring song, a halo: attack.
extern const BuffKind BuffNodeJJZL;  ///< Precision, a halo: critical rate.
extern const BuffKind BuffNodeHX2;   ///< What an awakening leaves: attack per layer.
extern const BuffKind BuffNodeCZ;    ///< Growth: percent of size per layer, attack per layer, most layers.

// Protection and healing.
extern const BuffKind BuffNodeSD;    ///< Holy shield: percent less damage, duration.
extern const BuffKind BuffNodeSSGH;  ///< Holy aura: percent less damage, duration.
extern const BuffKind BuffNodeHYBL;  ///< Fire barrier: percent less damage, duration.
extern const BuffKind BuffNodeJY;    ///< Last stand: percent less damage, attack speed, duration.
extern const BuffKind BuffNodeHX1;   ///< Awakening: duration, percent of damage taken, attack per layer afterwards.
extern const BuffKind BuffNodeYSPF;  ///< Rock skin: chance in percent, fraction of the damage taken off.
extern const BuffKind BuffNodeCLHD;  ///< Magnetic shield; made by `createMagneticShield`.
extern const BuffKind BuffNodeDDZD;  ///< Earth shield: healing per second, duration, healing when it breaks.
extern const BuffKind BuffNodeHF;    ///< Regeneration: healing per tick, duration, interval.
extern const BuffKind BuffNodeNJ;    ///< Serenity: healing per tick, duration, interval.

// Weaker.
extern const BuffKind BuffNodeXY;     ///< Stun, which heroes refuse and dungeon bosses ignore: duration.
extern const BuffKind BuffNodeJS;     ///< Slow, which dungeon bosses ignore: move speed, duration.
extern const BuffKind BuffNodeBXJS;   ///< Frost slow, likewise: move speed, duration.
extern const BuffKind BuffNodePJ;     ///< Armour break: defence, duration.
extern const BuffKind BuffNodeCFS;    ///< Weakness: attack, duration.
extern const BuffKind BuffNodeCH;     ///< Magnetised: attack, duration.
extern const BuffKind BuffNodeYZ;     ///< Suppression: attack, duration.
extern const BuffKind BuffNodeBSXJ;   ///< Frost trap: attack speed, duration.
extern const BuffKind BuffNodeBSZS;   ///< Frostburn with its art: attack speed, duration.
extern const BuffKind BuffNodeBSZS2;  ///< Frostburn: attack speed, duration.
extern const BuffKind BuffNodeSDXX;   ///< Frost nova: attack speed, duration.
extern const BuffKind BuffNodeHYXX;   ///< Flame star, which lasts for life: attack speed gained per layer.

// Curses.
extern const BuffKind BuffNodeZS;      ///< Burn: damage per tick, duration, interval.
extern const BuffKind BuffNodeZD;      ///< Poison: damage per tick, duration, interval.
extern const BuffKind BuffNodeDRQT;    ///< Searing curse: damage per second, duration.
extern const BuffKind BuffNodeLXZTH;   ///< Red dragon's blood: damage per second and layer, duration.
extern const BuffKind BuffNodeLJGHAY;  ///< Burning mark: damage per second and layer, duration.
extern const BuffKind BuffNodeLXZTQT;  ///< Bronze dragon's blood: percent more damage per layer, duration.
extern const BuffKind BuffNodeLJGHSS;  ///< Exposing mark: percent more damage per layer, duration.
extern const BuffKind BuffNodeHDZYJ;   ///< Vulnerability: percent more damage per layer, duration.
extern const BuffKind BuffNodeLXZTL;   ///< Green dragon's blood: the share of health that healing may reach, duration.

/// What a magnetic shield draws on: all the shields of one caster share its charges.
class ShieldGenerator {
public:
    virtual ~ShieldGenerator() = default;
    virtual bool isEffect() const = 0;
    /// A shield has absorbed a hit.
    virtual void onEffect() = 0;
};

/// A `BuffNodeCLHD` that takes `reduction` (a fraction) off each hit while the generator works. It keeps `holder`, the
/// object that the generator is part of, alive.
BuffNode* createMagneticShield(ShieldGenerator& generator, Object* holder, float reduction, const BuffOrigin& origin);

/// Hangs a buff under the owner's view and starts it. A fighter that is out of the game gets nothing.
void giveBuff(GameEntity& owner, BuffNode* buff, BodyPoint point, int depth = Depth::kBody);

/// Stuns a fighter, with the stars over its head.
void giveStun(GameEntity& owner, float seconds, int sourceId, int skillId);

/// Doubles a hero's pace until `removeBuff(0, BuffSubId::kSpeedUp)`.
void giveSpeedUp(GameEntity& hero);
