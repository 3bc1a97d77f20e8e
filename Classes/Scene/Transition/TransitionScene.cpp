/*
 * Offers two routes between screens. `switchTo` puts a `TransitionLayer` on stage, which builds
 * the target later; `switchDirectlyTo` builds it first and replaces the running scene only if that
 * worked. The direct route does for itself what the layer does on the other: it clears the gain
 * notices, updates the tool bar and records the current screen.
 */
#include "Scene/Transition/TransitionScene.h"

#include "Manager/NewItemLogManager.h"
#include "Manager/Stores.h"
#include "Manager/StringManager.h"
#include "Platform/SdkService.h"
#include "Scene/Transition/TransitionLayer.h"
#include "Scene/Transition/TransitionManager.h"
#include "Widget/Overlay/AlertLayer.h"

TransitionScene* TransitionScene::create() {
    return make<TransitionScene>();
}

Scene* TransitionScene::scene(SceneIdentifier target, SceneIdentifier source, SceneParams params) {
    TransitionScene* scene = create();
    scene->addChild(TransitionLayer::createWithData(target, source, std::move(params)));
    return scene;
}

Scene* TransitionScene::logout(SceneIdentifier source, SceneParams params) {
    return scene(SceneIdentifier::intro, source, std::move(params));
}

Scene* TransitionScene::DirectScene(SceneIdentifier target, SceneIdentifier source, SceneParams params) {
    if (source == SceneIdentifier::hub && target != source) params.set("fromCity", true);
    if (source == SceneIdentifier::fort && target != source) {
        // Has to precede `updateToolBar`: from the fort to the hub the bar is hidden here and
        // shown again there, and the reverse order would leave it hidden.
        SdkService::shared()->hideToolBar();
        params.set("fromFort", true);
    }
    updateToolBar(target, source);
    NewItemLogManager::sharedInstance()->clear();

    const SceneIdentifier previous = playerData()->getSceneIdentifier();
    // Recorded before the build, so code that runs while the target is being created already reads
    // it as the current screen.
    playerData()->setSceneIdentifier(target);
    TransitionManager::sharedInstance()->clearScene(source);
    Scene* scene = TransitionManager::sharedInstance()->createScene(target, params);
    // A target that names no screen leaves the player on the one still shown, which stays the current screen.
    if (!scene) playerData()->setSceneIdentifier(previous);
    return scene;
}

void TransitionScene::switchTo(SceneIdentifier target, SceneIdentifier source, SceneParams params) {
    Director::shared().replaceScene(scene(target, source, std::move(params)));
}

void TransitionScene::switchDirectlyTo(SceneIdentifier target, SceneIdentifier source, SceneParams params) {
    if (Scene* next = DirectScene(target, source, std::move(params))) {
        Director::shared().replaceScene(next);
    } else {
        AlertLayer::AlertOn(tr("STRING_ERROR_SCREEN_FAILED"));
    }
}
