#include "Scene/Battle/Preparation/BattleFiles.h"

#include "Manager/Resources/Assets.h"

namespace battleFiles {
namespace {

constexpr const char* kVictoryGlow = "effect/ui_effect/shengliglow.ExportJson";

void loadArmatures(std::initializer_list<const char*> files) {
    for (const char* file : files) assets::loadArmature(file);
}

/// What every battle shows: the heroes' icons and their appearance.
void loadHeroDisplay() {
    assets::loadSheet("image/ui/battle-0");
    assets::loadAplSheet("image/ui/battle_apl-0");
    assets::loadCommonSheets();
    assets::loadSheet("effect/ui_effect/xueliangjingshi");
    loadArmatures({"effect/ui_effect/zhandouUIvfx.ExportJson", "effect/common/hero_appear/herospawn_u.ExportJson",
                   "effect/common/hero_appear/herospawn_d.ExportJson", "effect/battle/touxianghuixue.ExportJson"});
    Audio::preloadEffect("music/skill_strHitSound_0001.wav");
}

/// For the battles that the player steers: the flash of a skill that is ready, and the mark of a tap.
void loadOrders() {
    constexpr const char* kSkillReady = "effect/ui_effect/E_icon_l_w.ExportJson";
    assets::removeArmature(kSkillReady);
    loadArmatures({kSkillReady, "effect/common/arrow/zhandoudianjibiaoji.ExportJson"});
}

}  // namespace

void loadMission() {
    loadHeroDisplay();
    loadOrders();
    assets::loadAplSheet("image/ui/battle_mission_apl-0");
    loadArmatures({kVictoryGlow, "effect/ui_effect/jidibeigongji.ExportJson"});
}

void loadTutorial() {
    loadMission();
    assets::loadSheet("image/ui/select-0");
    assets::loadAplSheet("image/ui/select_apl-0");
    assets::loadSheet("image/ui/task-0");
    assets::loadAplSheet("image/ui/guide_first_apl-0");
}

void loadBoss() {
    loadHeroDisplay();
    loadOrders();
    assets::loadSheet("image/ui/battle_dungeon-0");
    assets::loadAplSheet("image/ui/battle_dungeon_apl-0");
    loadArmatures({"effect/boss/bosskbuivfx.ExportJson", "effect/boss/bosskbvfx.ExportJson",
                   "effect/ui_effect/DBM_skill.ExportJson", "effect/ui_effect/DBM_skillend_d.ExportJson",
                   "effect/ui_effect/DBM_skillend_up.ExportJson", "effect/ui_effect/DBM_kuangbao.ExportJson",
                   "effect/ui_effect/DBM_kuangbaoend.ExportJson", "effect/speedup/fx_speedup.ExportJson"});
}

void loadTwoTeams(const char* ownSheet) {
    loadHeroDisplay();
    assets::loadSheet("image/ui/battle_compaign-0");
    assets::loadAplSheet("image/ui/battle_compaign_apl-0");
    if (ownSheet) assets::loadSheet(ownSheet);
    loadArmatures({kVictoryGlow, "effect/ui_effect/djsforzhandou.ExportJson"});
}

void loadStatistics() {
    loadTwoTeams();
    loadOrders();
}

}  // namespace battleFiles
