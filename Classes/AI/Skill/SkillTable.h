#pragma once

#include "AI/Entity/EntityManager.h"
#include "AI/Skill/Cast.h"

/// A casting routine. Its signature says what it needs: a target that is in the game, if it takes one, and one value of
/// the skill row for each `int`. Without those it is not run.
class SkillRoutine {
public:
    SkillRoutine() = default;

    template <std::same_as<int>... Values>
    SkillRoutine(void (*routine)(const Cast&, Values...))
        : m_run([routine](const Cast& cast, const std::vector<int>& row) {
              if (const auto values = firstValues<sizeof...(Values)>(row))
                  std::apply([&](Values... each) { routine(cast, each...); }, *values);
          }) {}

    template <std::same_as<int>... Values>
    SkillRoutine(void (*routine)(const Cast&, GameEntity&, Values...))
        : m_run([routine](const Cast& cast, const std::vector<int>& row) {
              GameEntity* target = findLivingFighter(cast.targetId());
              if (const auto values = firstValues<sizeof...(Values)>(row); values && target)
                  std::apply([&](Values... each) { routine(cast, *target, each...); }, *values);
          }) {}

    /// One that reads the row itself, for a routine that draws before it looks at the values.
    SkillRoutine(void (*routine)(const Cast&, const std::vector<int>&)) : m_run(routine) {}

    void operator()(const Cast& cast, const std::vector<int>& row) const {
        if (m_run) m_run(cast, row);
    }

private:
    std::function<void(const Cast&, const std::vector<int>&)> m_run;
};

using Names = std::vector<const char*>;

/// One row of the table that casts, preloads and releases skills.
struct SkillRow {
    std::vector<int> kinds;
    /// None for the kinds that `SkillManager::playSkill` does not cast.
    SkillRoutine routine;
    /// Under "effect/skill/", without the extension. They include the art of the kind's own buffs.
    Names exports;
    Names sounds;
};

using SkillTable = std::vector<SkillRow>;

constexpr int skillKindOf(int skillId) {
    return skillId / 100;
}

constexpr int castellanKindOf(int castellanSkillId) {
    return castellanSkillId / 10;
}

/// Null for a kind that does nothing and shows nothing.
const SkillRow* findSkillRow(int skillId);
const SkillRow* findCastellanRow(int castellanSkillId);
