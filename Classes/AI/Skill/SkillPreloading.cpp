// Loads the art and sounds of a battle's skills before it begins.

#include "AI/Boss/BossTurn.h"
#include "AI/Skill/SkillManager.h"
#include "AI/Skill/SkillTable.h"
#include "Manager/AudioManager.h"
#include "Manager/Resources/ResourceManager.h"

namespace {

/// Only the kinds of the skills matter here; a boss's script chooses their levels.
struct BossSkills {
    int monsterId;
    // Unused slots are zero: the row for monster 50 names three skills and leaves four zeros. A
    // row with more than seven skills needs a larger array to compile.
    std::array<int, 7> skillIds;
};

// Rows may stand in any order, since preloadBoss compares the id of each one.
constexpr BossSkills kDungeonBosses[] = {
    {50, {7105, 1305, 1205}},
    {253, {405, 305}},
    {440, {6305}},
    {441, {2805, 2705}},
    {633, {1105}},
    {850, {605, 505}},
    {1037, {2005, 1605, 1505}},
    {1267, {4711, 4611}},
    {1441, {5011, 4911, 4811}},
    {1631, {5111, 5211}},
    {1828, {5511, 5411, 5311}},
    {2013, {5611, 5111}},
    {2223, {5511, 4511, 4411, 4311}},
    {2408, {1400}},
    {2510, {6311}},
    {2705, {400, 11500}},
    {2812, {9511, 9211}},
    {2912, {9511, 9211}},
    {3012, {9511, 9211}},
    {3112, {9511, 9211}},
    {3200, {9511, 9911, 10011}},
    {3300, {10111, 10211}},
    {3400, {10311, 10411}},
    {3500, {10511, 10611, 10711, 10811, 10911, 11011, 11111}},
    {3600, {11211, 11311, 11411}},
    {3800, {5011, 10411, 9511}},
    {4000, {11611, 2805}},
    {4200, {11911, 11711, 11811}},
    {4400, {9011, 1311, 9111, 5600}},
    {4600, {11311, 11211, 12002}},
    {4800, {12111, 5105}},
    {5000, {1305, 12805, 10905}},
    {5100, {12905, 13005}},
    {5200, {13105, 13205}},
    {5300, {13305, 13405}},
    {5400, {13505, 9105, 6905}},
};

// Kept apart from the dungeon table even where the skills agree, as for 20062 and 3200, so a
// change to one boss does not reach its counterpart.
constexpr BossSkills kGuildBosses[] = {
    {20057, {5011, 4911, 4811}},
    {20058, {5111, 5211}},
    {20059, {5411, 5311, 5511}},
    {20060, {5104, 5602}},
    {20061, {4511, 5511, 4311, 4411}},
    {20062, {9511, 9911, 10011}},
    {20063, {10111, 10211}},
    {20064, {10411, 10311}},
    {20065, {10511, 10611, 10711, 10811, 10911, 11011, 11111}},
    {20066, {11211, 11411, 11311}},
    {20081, {9511, 9211}},
    {20089, {5011, 10411, 9511}},
    {20090, {11611, 2805}},
    {20091, {11911, 11711, 11811}},
    {20092, {9011, 1311, 9111, 5600}},
    {20093, {11311, 11211, 12002}},
    {20094, {12111, 5105}},
    {20101, {1305, 12805, 10905}},
    {20102, {12905, 13005}},
    {20103, {13105, 13205}},
    {20104, {13305, 13405}},
    {20105, {13505, 9105, 6905}},
    {20107, {13811, 13911}},
    {20108, {10411, 14011, 14111}},
    {20109, {14311, 14211, 14411}},
    {20110, {14611, 14511, 14711}},
    {20111, {14811, 14911, 15011, 15111}},
};

// Loading and unloading both build their path here, so a file is removed under the same key it was
// added with.
std::string exportPath(const char* name) {
    return fmt::format("effect/skill/{}.ExportJson", name);
}

// Takes the result of a lookup directly; a null row means there is nothing to load.
void preload(const SkillRow* row) {
    if (!row) return;
    for (const char* name : row->exports) ArmatureCache::addFile(exportPath(name));
    for (const char* sound : row->sounds) AudioManager::preloadBattleEffect(sound);
}

// The enrage skill is loaded before the table is searched, so a monster without a row still gets
// that one. The zeros that pad a row are passed on too, and an id for which no row is found loads
// nothing.
void preloadBoss(std::span<const BossSkills> bosses, int monsterId) {
    SkillManager::preloadSkillEffect(kEnrageSkillId);
    for (const BossSkills& boss : bosses) {
        if (boss.monsterId != monsterId) continue;
        for (const int skillId : boss.skillIds) SkillManager::preloadSkillEffect(skillId);
    }
}

}  // namespace

// The remover is registered before the row is looked up, so it is set even when the id has no row.
// Repeated calls set the same function again.
void SkillManager::preloadSkillEffect(int skillId) {
    // The resource manager unloads what is loaded here when it clears a team-campaign round's resources.
    ResourceManager::setSkillEffectRemover(&SkillManager::removeSkillEffect);
    preload(findSkillRow(skillId));
}

// No count of users is kept here. Levels of a kind share their art, so removing one level's effect
// also drops the files another level of that kind would use.
void SkillManager::removeSkillEffect(int skillId) {
    const SkillRow* row = findSkillRow(skillId);
    if (!row) return;
    for (const char* name : row->exports) ArmatureCache::removeFile(exportPath(name));
}

// Castellan ids have their own lookup. This path does not register the remover, and
// removeSkillEffect searches with findSkillRow instead, so do not pass it a castellan id.
void SkillManager::preloadCastellanSkillEffect(int castellanSkillId) {
    preload(findCastellanRow(castellanSkillId));
}

// Expects an id from the dungeon table; a guild boss's id finds no row there and gets only the
// enrage skill.
void SkillManager::preloadBossSkillEffect(int dungeonMonsterId) {
    preloadBoss(kDungeonBosses, dungeonMonsterId);
}

void SkillManager::preloadGuildBossSkillEffect(int guildMonsterId) {
    preloadBoss(kGuildBosses, guildMonsterId);
}
