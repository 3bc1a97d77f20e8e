/*
 * Loads the files of the intro, start and character selection screens and then builds their
 * scenes. The start and selection steps load the common sheets themselves, as entry screens do not
 * go through TransitionManager.
 */
#include "Manager/Resources/Assets.h"
#include "Scene/Start/IntroScene.h"
#include "Scene/Start/SelectScene.h"
#include "Scene/Start/StartRules.h"
#include "Scene/Start/StartScene.h"
#include "Scene/Transition/Screens/Screens.h"

namespace screens {
namespace {

// Sheets are numbered from 0, so a count of 4 loads the files ending in -0 to -3 for that figure.
void loadIdleSheets(int figure, int count) {
    for (int sheet = 0; sheet < count; ++sheet) {
        assets::loadSheet(fmt::format("image/model/castellan/idle_{}-{}", figure, sheet));
    }
}

}  // namespace

Scene* processIntro(const SceneParams&) {
    return IntroScene::scene();
}

Scene* processStart(const SceneParams& params) {
    assets::loadJpgSheet("effect/ui_effect/start_btn_effect");
    assets::loadCommonSheets();
    assets::loadSheet("image/ui/start-0");
    assets::loadAplSheet("image/ui/start_apl-0");
    assets::loadSheet("image/ui/channel-0");

    // All three parameters must be present, whatever their values; if one is missing, the start
    // scene is built without any of them.
    const bool replaysLogin = params.has("showStartLayer") && params.has("accessCode") && params.has("userId");
    if (!replaysLogin) return StartScene::scene();
    return StartScene::scene(params.getBool("showStartLayer"), params.getString("userId"),
                             params.getString("accessCode"));
}

Scene* processSelect(const SceneParams& params) {
    assets::loadArmature("effect/ui_effect/nanlingzhuvfx.ExportJson");
    assets::loadArmature("effect/ui_effect/nvlingzhuvfx.ExportJson");
    assets::loadArmature("effect/ui_effect/xuanren.ExportJson");
    loadIdleSheets(castellanModelOf(Castellan::hunter), 4);
    loadIdleSheets(castellanModelOf(Castellan::mage), 3);
    assets::loadCommonSheets();
    assets::loadSheet("image/ui/select-0");
    assets::loadAplSheet("image/ui/select_apl-0");
    // Panel 1 opens when the caller names none.
    return SelectScene::scene(params.getInt("originalPanel", 1));
}

}  // namespace screens
