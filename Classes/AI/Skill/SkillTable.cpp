/*
 * Finds the table row for a skill by its kind. On its first call each lookup flattens its families
 * of rows into a map that lasts as long as the program, so the pointers it returns stay valid
 * between calls.
 */
#include "AI/Skill/SkillTable.h"

#include "AI/Skill/Kinds/SkillKinds.h"

namespace {

using RowsByKind = std::map<int, SkillRow>;

RowsByKind gather(std::initializer_list<SkillTable (*)()> families) {
    RowsByKind rows;
    for (const auto family : families) {
        for (const SkillRow& row : family()) {
            // Copies the row under each of its kinds. `emplace` keeps the earlier entry, so a kind
            // listed twice belongs to the family named first.
            for (const int kind : row.kinds) rows.emplace(kind, row);
        }
    }
    return rows;
}

const SkillRow* find(const RowsByKind& rows, int kind) {
    const auto found = rows.find(kind);
    return found == rows.end() ? nullptr : &found->second;
}

}  // namespace

const SkillRow* findSkillRow(int skillId) {
    static const RowsByKind rows =
        gather({arrowSkills, boltSkills, boonSkills, burstSkills, curseSkills, delayedSkills, drainSkills, fieldSkills,
                healSkills, leapSkills, passiveSkills, splashSkills, strikeSkills, whirlSkills});
    // Skill 5011, for example, is looked up as kind 50.
    return find(rows, skillKindOf(skillId));
}

const SkillRow* findCastellanRow(int castellanSkillId) {
    static const RowsByKind rows = gather({castellanSkills});
    return find(rows, castellanKindOf(castellanSkillId));
}
