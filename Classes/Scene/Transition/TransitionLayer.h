#pragma once

#include "Manager/SceneIdentifier.h"
#include "Manager/SceneParams.h"

/// The loading screen. Once it has been drawn it prepares its target in one go, and then gives way to it.
class TransitionLayer : public Layer {
public:
    static TransitionLayer* createWithData(SceneIdentifier target, SceneIdentifier source, SceneParams params);
    TransitionLayer(SceneIdentifier target, SceneIdentifier source, SceneParams params);
    /// Forgets the gain notices, the cached master data and the battle type of the screen that is being left.
    virtual bool initWithData(SceneIdentifier target, SceneIdentifier source, SceneParams params);

    void onEnter() override;
    bool onTouchBegan(Touch&) override { return true; }
    /// Counts one loading step and moves the bar on by its share; the last step prepares the mission battle. The
    /// preparation is a single step that nothing counts, so the total stays 0 and the bar at 0.
    void updateProgressTimer();

    void startLoading();
    /// Prepares the target and gives way to it.
    void delayProcess();

    // Each prepares one screen as `delayProcess` does for it, and gives way to it.
    void processBattle() { process(SceneIdentifier::missionBattle); }
    void processGuide() { process(SceneIdentifier::tutorialBattle); }
    void processDungeonBattle() { process(SceneIdentifier::dungeonBattle); }
    void processGuideDungeonBattle() { process(SceneIdentifier::tutorialDungeonBattle); }
    void processGuildBattle() { process(SceneIdentifier::guildBossBattle); }
    void processCompaignBattle() { process(SceneIdentifier::arenaBattle); }
    void processExpeditionBattle() { process(SceneIdentifier::expeditionBattle); }
    void processGuildCompaignBattle() { process(SceneIdentifier::guildCampaignBattle); }
    void processGuildLeagueBattle() { process(SceneIdentifier::guildLeagueBattle); }
    void processTeamCompaignBattle() { process(SceneIdentifier::teamCampaignBattle); }
    void processStatistics() { process(SceneIdentifier::statisticsBattle); }
    void processStart() { process(SceneIdentifier::start); }
    void processSelect() { process(SceneIdentifier::newPlayer); }
    void processCity() { process(SceneIdentifier::hub); }
    void processHero() { process(SceneIdentifier::heroes); }
    void processShop() { process(SceneIdentifier::shop); }
    void processMessage() { process(SceneIdentifier::mail); }
    void processMission() { process(SceneIdentifier::missions); }
    void processRecruit() { process(SceneIdentifier::recruit); }
    void processDungeon() { process(SceneIdentifier::dungeons); }
    void processCompaign() { process(SceneIdentifier::arena); }
    void processExpedition() { process(SceneIdentifier::expedition); }
    void processGuild() { process(SceneIdentifier::guild); }
    void processIntro() { process(SceneIdentifier::intro); }
    void processMounts() { process(SceneIdentifier::mounts); }
    void processGuildCompaign() { process(SceneIdentifier::guildCampaign); }
    void processFort() { process(SceneIdentifier::fort); }
    void processTeamCompaign() { process(SceneIdentifier::teamCampaign); }

    /// A model's sheets, in 16-bit colour.
    void loadModelSpriteFrames(int modelId);
    /// The armatures of the buffs.
    void processLoadBuff();

private:
    void process(SceneIdentifier screen);
    Scene* prepare(SceneIdentifier screen) const;
    void processReplaceScene(Scene* scene);
    void processDelayReplaceScene(Scene* scene);
    void offerWayBack() const;

    SceneIdentifier m_target = SceneIdentifier::current;
    SceneIdentifier m_source = SceneIdentifier::current;
    SceneParams m_params;
    ProgressTimer* m_progressBar = nullptr;
    int m_stepTotal = 0;
    int m_stepsDone = 0;
};

/// Whether the loading screen silences the music. The other battles keep that of the screen they start from.
bool stopsMusic(SceneIdentifier target, SceneIdentifier source);
/// Whether the music of the player's current map follows that of a battle.
bool returnsToMapMusic(SceneIdentifier target, SceneIdentifier source);
