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
};

/// Whether the loading screen silences the music. The other battles keep that of the screen they start from.
bool stopsMusic(SceneIdentifier target, SceneIdentifier source);
/// Whether the music of the player's current map follows that of a battle.
bool returnsToMapMusic(SceneIdentifier target, SceneIdentifier source);
