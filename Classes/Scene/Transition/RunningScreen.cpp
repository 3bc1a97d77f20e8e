/*
 * Tells which screen is up from the number that markScreen puts in the scene's tag; for an
 * untagged scene it falls back on the identifier held by DataManager.
 */
#include "Scene/Transition/RunningScreen.h"

#include "Manager/DataManager.h"
#include "Scene/Transition/TransitionScene.h"

std::optional<SceneIdentifier> runningScreen() {
    const Scene* scene = Director::shared().getRunningScene();
    if (!scene || dynamic_cast<const TransitionScene*>(scene)) return std::nullopt;
    if (scene->getTag() != Node::kNoTag) return static_cast<SceneIdentifier>(scene->getTag());
    return DataManager::sharedInstance()->getSceneIdentifier();
}

Scene* markScreen(Scene* scene, SceneIdentifier screen) {
    if (scene) scene->setTag(static_cast<int>(screen));
    return scene;
}
