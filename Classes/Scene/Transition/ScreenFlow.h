#pragma once

#include "Manager/SceneFlow.h"
#include "Scene/Transition/RunningScreen.h"
#include "Scene/Transition/TransitionScene.h"

/// The screens' flow: the marked running screen, and the changes through the screen table and the loading screen.
class ScreenFlow : public SceneFlow {
public:
    std::optional<SceneIdentifier> runningScreen() const override { return ::runningScreen(); }
    void switchDirectlyTo(SceneIdentifier target, SceneIdentifier source, const SceneParams& params) override {
        TransitionScene::switchDirectlyTo(target, source, params);
    }
    void logout() override { Director::shared().replaceScene(TransitionScene::logout(SceneIdentifier::current)); }
};
