#pragma once

#include "Manager/SceneIdentifier.h"
#include "Scene/Transition/SceneParams.h"

/// The loading screen. Once it has been drawn it prepares its target in one go, and then gives way to it.
class TransitionLayer : public Layer {
public:
    static TransitionLayer* createWithData(SceneIdentifier target, SceneIdentifier source, SceneParams params);
    /// Forgets the gain notices, the cached master data and the battle type of the screen that is being left.
    TransitionLayer(SceneIdentifier target, SceneIdentifier source, SceneParams params);

    void onEnter() override;
    bool onTouchBegan(Touch&) override { return true; }
    /// Counts one loading step and moves the bar on by its share; the last step prepares the mission battle. The
    /// preparation is a single step that nothing counts, so the total stays 0 and the bar at 0.
    void updateProgressTimer();

private:
    void startLoading();
    void delayProcess();
    Scene* prepareTarget() const;
    void processReplaceScene(Scene* scene);
    void processDelayReplaceScene(Scene* scene);
    void offerWayBack() const;

    SceneIdentifier m_target;
    SceneIdentifier m_source;
    SceneParams m_params;
    ProgressTimer* m_progressBar = nullptr;
    int m_stepTotal = 0;
    int m_stepsDone = 0;
};

/// Whether the loading screen silences the music. The other battles keep that of the screen they start from.
bool stopsMusic(SceneIdentifier target, SceneIdentifier source);
/// Whether the music of the player's current map follows that of a battle.
bool returnsToMapMusic(SceneIdentifier target, SceneIdentifier source);
