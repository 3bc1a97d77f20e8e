#pragma once

// Names for the numbers in master rows and replies. Records hand these out as plain integers, since the data may hold
// values that have no name here and since picture names and requests are made from them.

struct Occupation {
    enum : int {
        warrior = 1,
        mage = 2,
        hunter = 3,
        priest = 4,
        /// Stands for the castellan where bonuses are grouped by occupation.
        castellan = 5,
    };
};

struct Gender {
    enum : int { unchosen = 0, male = 1, female = 2 };
};

/// Where a piece of equipment is worn, which is also its `getType()`.
struct EquipmentSlot {
    enum : int { weapon = 1, offHand, head, shoulder, chest, leg, feet, jewelry };
    static constexpr int kCount = 8;
};

/// The quality of an item, a piece of equipment or a mount.
struct Grade {
    enum : int { white = 1, green, blue, purple, orange };
};

/// `ItemInfo::getType()`.
struct ItemKind {
    enum : int {
        material = 1,
        recipe = 2,
        consumable = 3,
        chest = 4,
        pack = 5,
        dungeonChest = 7,
        heroCard = 8,
        mountItem = 9,
        heroPack = 10,
        fateStone = 11,
        fateBox = 12,
        advancedHeroCard = 13,
    };
};

/// Which table the id of a reward, a product or a bag slot points into.
struct GoodsKind {
    enum : int { item = 1, equipment = 2 };
};

/// What a bonus of a destiny, a set, a mount or a manor hero raises.
struct AttributeType {
    enum : int {
        attackMax = 1,
        attackMin = 2,
        defence = 3,
        health = 4,
        hit = 5,
        parry = 6,
        dodge = 7,
        critical = 8,
        attackSpeed = 9,
        /// The variants of the attack bonuses that a female castellan's destinies use.
        secondAttackMax = 10,
        secondAttackMin = 11,
    };
};

/// When a skill is tried.
struct SkillTrigger {
    enum : int {
        attackTurn = 0,
        /// At set-up, after a revive and when a team member dies.
        aura = 1,
        afterHit = 2,
        secondAfterHit = 3,
        leap = 4,
        /// At set-up and after a revive.
        opening = 7,
        beforeHit = 8,
        normalAttack = 9,
    };
};

/// Any value but `ranged` means melee.
enum class AttackDistanceType : int { melee = 0, ranged = 1 };
