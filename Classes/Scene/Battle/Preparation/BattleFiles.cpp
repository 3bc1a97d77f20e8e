/*
 * Loads the sheets and armatures that each kind of battle screen needs, and preloads the hit
 * sound. The public functions differ in which groups they combine: the mission and tutorial
 * screens share their sheets and effects, and the two-team and statistics screens share one
 * routine with two switches. Nothing is kept here between calls. The mission and tutorial loaders
 * leave the hit sound out, so it has to be asked for separately, while the boss and two-team
 * loaders preload it as their last step.
 */
#include "Scene/Battle/Preparation/BattleFiles.h"

#include "Manager/Resources/Assets.h"

namespace battleFiles {
namespace {

constexpr const char* kVictoryGlow = "effect/ui_effect/shengliglow.ExportJson";
constexpr const char* kSkillReady = "effect/ui_effect/E_icon_l_w.ExportJson";
constexpr const char* kTapMark = "effect/common/arrow/zhandoudianjibiaoji.ExportJson";
constexpr const char* kScreenGlow = "effect/ui_effect/zhandouUIvfx.ExportJson";
constexpr const char* kSpawnUp = "effect/common/hero_appear/herospawn_u.ExportJson";
constexpr const char* kSpawnDown = "effect/common/hero_appear/herospawn_d.ExportJson";
constexpr const char* kPortraitHeal = "effect/battle/touxianghuixue.ExportJson";
constexpr const char* kHitSound = "music/skill_strHitSound_0001.wav";

void loadArmatures(std::initializer_list<const char*> files) {
    for (const char* file : files) assets::loadArmature(file);
}

/// The flash of a skill that is ready, always read afresh.
void reloadSkillReady() {
    // Removal has to come first: done after the load, it would drop the armature that was just
    // read.
    assets::removeArmature(kSkillReady);
    assets::loadArmature(kSkillReady);
}

/// The low-health warning on the heroes' icons.
void loadHealthWarning() {
    assets::loadSheet("effect/ui_effect/xueliangjingshi");
}

/// The sheets of a battle that defends a building.
void loadMissionSheets() {
    assets::loadSheet("image/ui/battle-0");
    assets::loadAplSheet("image/ui/battle_apl-0");
    assets::loadAplSheet("image/ui/battle_mission_apl-0");
}

// Used by both the mission and the tutorial, so a change here reaches both screens.
void loadMissionEffects() {
    loadArmatures({kVictoryGlow, "effect/ui_effect/jidibeigongji.ExportJson"});
    reloadSkillReady();
    loadHealthWarning();
    loadArmatures({kScreenGlow, kSpawnUp, kSpawnDown, kTapMark, kPortraitHeal});
}

/// The damage statistics battle adds the skill flash and the tap mark to the two-team files.
void loadTwoTeamFiles(const char* ownSheet, bool steered) {
    assets::loadArmature(kVictoryGlow);
    assets::loadSheet("image/ui/battle-0");
    assets::loadAplSheet("image/ui/battle_apl-0");
    assets::loadSheet("image/ui/battle_compaign-0");
    assets::loadAplSheet("image/ui/battle_compaign_apl-0");
    assets::loadCommonSheets();
    // Null skips this step, as the statistics battle does.
    if (ownSheet) assets::loadSheet(ownSheet);
    if (steered) reloadSkillReady();
    loadHealthWarning();
    loadArmatures({kScreenGlow, kSpawnUp, kSpawnDown, "effect/ui_effect/djsforzhandou.ExportJson"});
    if (steered) assets::loadArmature(kTapMark);
    assets::loadArmature(kPortraitHeal);
    Audio::preloadEffect(kHitSound);
}

}  // namespace

void preloadHitSound() {
    Audio::preloadEffect(kHitSound);
}

void loadMission() {
    loadMissionSheets();
    assets::loadCommonSheets();
    loadMissionEffects();
}

// Takes the mission's sheets and effects whole, and loads the select, task and guide sheets
// between them.
void loadTutorial() {
    assets::loadCommonSheets();
    loadMissionSheets();
    assets::loadSheet("image/ui/select-0");
    assets::loadAplSheet("image/ui/select_apl-0");
    assets::loadSheet("image/ui/task-0");
    assets::loadAplSheet("image/ui/guide_first_apl-0");
    loadMissionEffects();
}

// This is the one set that leaves out the victory glow, so a boss screen that shows it has to load
// it by other means.
void loadBoss() {
    assets::loadSheet("image/ui/battle-0");
    assets::loadAplSheet("image/ui/battle_apl-0");
    assets::loadSheet("image/ui/battle_dungeon-0");
    assets::loadAplSheet("image/ui/battle_dungeon_apl-0");
    assets::loadCommonSheets();
    reloadSkillReady();
    loadHealthWarning();
    loadArmatures({kScreenGlow, "effect/boss/bosskbuivfx.ExportJson", "effect/boss/bosskbvfx.ExportJson", kSpawnUp,
                   kSpawnDown, kTapMark, "effect/ui_effect/DBM_skill.ExportJson",
                   "effect/ui_effect/DBM_skillend_d.ExportJson", "effect/ui_effect/DBM_skillend_up.ExportJson",
                   "effect/ui_effect/DBM_kuangbao.ExportJson", "effect/ui_effect/DBM_kuangbaoend.ExportJson",
                   kPortraitHeal, "effect/speedup/fx_speedup.ExportJson"});
    Audio::preloadEffect(kHitSound);
}

// Passes false for `steered`, so neither the skill flash nor the tap mark is loaded.
void loadTwoTeams(const char* ownSheet) {
    loadTwoTeamFiles(ownSheet, false);
}

void loadStatistics() {
    loadTwoTeamFiles(nullptr, true);
}

}  // namespace battleFiles
