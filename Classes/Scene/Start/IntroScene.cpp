/*
 * Shows the health advice for a moment, then prepares the data and textures and replaces itself
 * with the start scene. Entering the layer starts a timer, whose end calls gotoNextScene; that
 * takes the resource version first, then the tables, the master data and the sheets. If the tables
 * fail, the chain stops at an alert, and answering it runs the whole chain again.
 */
#include "Scene/Start/IntroScene.h"

#include "Dao/DbManager.h"
#include "Manager/Resources/Assets.h"
#include "Manager/Resources/ResourceManager.h"
#include "Manager/Stores.h"
#include "Scene/Start/StartRules.h"
#include "Scene/Start/StartScene.h"
#include "Scene/Transition/RunningScreen.h"
#include "Util/AplMaker.h"
#include "Widget/Kit/Build.h"
#include "Widget/Overlay/AlertLayer.h"

namespace {

constexpr float kAdvisorySeconds = 1.5f;

/// Every screen draws from these two, so no purge may drop them.
void keepCommonTextures() {
    // Being static, the references outlive this scene; a later visit assigns them anew instead of
    // adding more.
    static std::array<Ref<Texture>, 2> kept;
    kept = {TextureCache::load("image/ui/common-0.pvr.ccz"), AplMaker::createAplTextureWith("image/ui/common_apl-0")};
}

void loadSheets() {
    assets::loadJpgSheet("effect/ui_effect/start_btn_effect");
    keepCommonTextures();
    assets::loadCommonSheets();
    assets::loadSheet("image/ui/start-0");
    assets::loadAplSheet("image/ui/start_apl-0");
    assets::loadSheet("image/ui/channel-0");
}

}  // namespace

Scene* IntroScene::scene() {
    auto* scene = make<IntroScene>();
    markScreen(scene, SceneIdentifier::intro);
    scene->addChild(make<IntroLayer>());
    return scene;
}

IntroLayer::IntroLayer() {
    const Vec2 center = getContentCenter();
    ui::label(this, tr("HEALTH_TITLE"), 36, center + Vec2(0, 200));
    // The lines step down by 64 from 68 above the centre: 68, 4, -60 and so on.
    Vec2 place = center + Vec2(0, 68);
    for (const char* key : kHealthAdvice) {
        ui::label(this, tr(key), 30, place);
        place.y -= 64;
    }
}

void IntroLayer::onEnter() {
    Layer::onEnter();
    runAction(sequence(delay(kAdvisorySeconds), call([this] { gotoNextScene(); })));
}

void IntroLayer::gotoNextScene() {
    ResourceManager::sharedInstance()->initResourceVersion();
    // Without the master database no screen could work, so a full disk is reported and the install tried again.
    if (!DbManager::sharedInstance()->initTables()) {
        // loadSheets has not run at this point, so the common sheets are loaded ahead of the
        // alert.
        assets::loadCommonSheets();
        return AlertLayer::AlertOn(tr("STRING_ERROR_STORAGE"), weakCall(this, &IntroLayer::gotoNextScene));
    }
    masterData()->initAllInfo();
    loadSheets();
    Director::shared().replaceScene(StartScene::scene());
}
