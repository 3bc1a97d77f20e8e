/*
 * Prepares the hero, recruit and mount screens by loading their sheets and armatures before the
 * scene is built. The hero screen also preloads voices and recalculates battle powers for all the
 * player's heroes.
 */
#include "Manager/AudioManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Stores.h"
#include "Model/Battle/ModelInfo.h"
#include "Model/Hero/PlayerHero.h"
#include "Scene/Hero/HeroScene.h"
#include "Scene/Mount/MountsScene.h"
#include "Scene/Recruit/RecruitScene.h"
#include "Scene/Transition/Screens/Screens.h"
#include "Util/AplMaker.h"

namespace screens {
namespace {

// A hero whose model is not in the master data is skipped, and the remaining heroes still get
// their voices.
void preloadVoices(const PlayerHero& hero) {
    const ModelInfo* model = masterData()->getModelInfo(hero.getModelId());
    if (!model) return;
    for (const std::string& voice : model->getSelectSoundArray()) AudioManager::preloadHeroSelectSound(voice);
}

}  // namespace

Scene* processHero(const SceneParams& params) {
    // The screen's pictures are decoded side by side; each sheet then waits only for its own.
    const TextureBatch decoding(
        {"image/ui/hero-0.pvr.ccz", "image/ui/fate_stone-0.pvr.ccz"},
        {AplMaker::decodeAhead("image/ui/hero_apl-0"), AplMaker::decodeAhead("image/ui/hero_apl-1")});
    // The batch is a named local, so it lasts until the function returns. An unnamed temporary
    // would be destroyed before this first sheet is loaded.
    assets::loadSheet("image/ui/hero-0");
    assets::loadAplSheet("image/ui/hero_apl-0");
    assets::loadAplSheet("image/ui/hero_apl-1");
    assets::loadSheet("image/ui/fate_stone-0");
    assets::loadArmature(kCastellanGlow);
    for (const PlayerHero* hero : playerData()->getPlayerHeroArray()) preloadVoices(*hero);
    // Runs ahead of the scene's creation, so the scene starts with freshly calculated powers.
    for (PlayerHero* hero : playerData()->getPlayerHeroArray()) hero->calcBattlePower();
    return HeroScene::scene(params.getInt("original_panel", 1), params.getInt("original_hero"),
                            params.getBool("open_formation_layer"), params.getInt("skill_offset"));
}

Scene* processRecruit(const SceneParams& params) {
    assets::loadSheet("image/ui/recruit-0");
    assets::loadAplSheet("image/ui/recruit_apl-0");
    assets::loadSheet("effect/ui_effect/recruit_effect_1-0");
    assets::loadSheet("effect/ui_effect/recruit_effect_1-1");
    assets::loadJpgSheet("effect/ui_effect/recruit_effect_2");
    // The upper bound is included: five sheets, -0 to -4.
    for (int sheet = 0; sheet <= 4; ++sheet)
        assets::loadJpgSheet(fmt::format("effect/ui_effect/recruit_effect_3-{}", sheet));
    assets::loadSheet("effect/ui_effect/kacao_effect");
    assets::loadArmature(kRecruitHint);
    // Only the presence of "from" counts, not its value.
    return RecruitScene::scene(params.has("from"));
}

Scene* processMounts(const SceneParams&) {
    assets::loadSheet("image/ui/mounts-0");
    assets::loadAplSheet("image/ui/mounts_apl-0");
    return MountsScene::scene();
}

}  // namespace screens
