#pragma once

#include "Prelude.h"

/// The first screen after a launch or a log-out.
class IntroScene : public Scene {
public:
    static Scene* scene();
};

/// Shows the health advisory, prepares the game's data behind it and gives way to the start scene.
class IntroLayer : public Layer {
public:
    IntroLayer();

    void onEnter() override;

private:
    void gotoNextScene();
};
