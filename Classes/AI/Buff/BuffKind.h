#pragma once

#include "AI/Buff/BuffNode.h"
#include "AI/Buff/BuffUtil.h"
#include "AI/Effect/Art.h"
#include "AI/Effect/Placement.h"

/// The interval of the ticking buffs that skills give.
inline constexpr float kEverySecond = 1;

/// A kind of buff with its figures, ready to be given to someone.
struct BuffDose {
    const BuffKind& kind;
    std::array<float, 4> figures;

    BuffNode* createWithData(const BuffOrigin& origin) const;
};

/// When a buff runs out. All but `endless` also do when their owner leaves the game.
enum class BuffLife {
    timed,
    /// When its source has left the registry, some time after its death.
    withSource,
    withOwner,
    endless,
};

/// What a buff does to the percent by which its owner's damage is raised.
enum class DamageTaken { same = 0, raised = 1, lowered = -1 };

/// One row of the table of buffs. Its figures are, in this order and as far as it has them: the amount of
/// `damageTaken`, that of each change, the duration, and the interval of its ticks. Amounts count once for each layer.
struct BuffKind {
    BuffClass buffClass = BuffClass::buff;
    BuffSuperpose superpose = BuffSuperpose::replace;
    BuffHook hook = BuffHook::none;
    BuffLife life = BuffLife::timed;
    DamageTaken damageTaken = DamageTaken::same;
    /// The list ends with the first empty entry.
    std::array<std::optional<BuffType>, 3> changes;
    /// Whether the owner's animations follow its new attack speed.
    bool refreshes = false;
    /// Without this figure a ticking buff ticks every second.
    bool takesInterval = false;
    Art art;
    Art secondArt;
    /// What the source of a halo shows in place of `art`.
    Art holderArt;
    /// Set for the kinds that come from no skill row: they have no source and no skill id either.
    std::optional<int> ownSubId;
    /// Makes the node, for the few kinds that need more than their row.
    BuffNode* (*factory)(const BuffDose&, const BuffOrigin&) = nullptr;

    BuffDose with(float first, float second = 0, float third = 0, float fourth = 0) const {
        return {*this, {first, second, third, fourth}};
    }
};
