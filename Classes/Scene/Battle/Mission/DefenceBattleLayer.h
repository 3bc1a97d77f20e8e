#pragma once

#include "Scene/Battle/Field/OneTeamBattleLayer.h"

class BattleMenuLayer;
class DefenceBattleEntity;

/// A battle for a building, which is a mission or the tutorial: its two endings and the ways back. Its display is a
/// `BattleMenuLayer`.
class DefenceBattleLayer : public OneTeamBattleLayer {
public:
    int getMissionId() const { return m_missionId; }
    /// What is left of the building.
    float calcHpPercent() const;
    int calcStar() const;

    /// The player has confirmed the quit button.
    void missionReturn();
    // The result screen's ways on
    void playAgainCallback();
    /// Back to the missions; a mission battle counts as left from then on.
    virtual void backCallback();
    void cityReturn();

    void addKillCount(int heroId, int count) override;
    void addWaveInfo(int groups) override;
    void updateBuildBloodInfo(float health) override;
    void changeBuildBloodInfo(float change);
    /// Sets the display's count of waves; the battle only ever adds to it.
    void setWaveInfo(int current, int total);
    void ancientBloomCallback() override;

protected:
    DefenceBattleLayer(DefenceBattleEntity* battle, int missionId, SceneIdentifier screen, int touchPriority);

    BattleMenuLayer* hud() const;
    /// Whether the player has chosen to go back to the missions.
    bool hasLeft() const { return m_left; }

    /// Sends the stars; the reply brings up the result screen.
    void reportVictory();
    /// Moves the camera to the building, which explodes and then brings up the result screen.
    void showFall();
    void closeResultAndLeave(SceneIdentifier target, SceneParams params);

private:
    void missionCompleteSuccessed(const char* body);
    void apiFailed(HttpResponse* response);

    int m_missionId;
    bool m_left = false;
};
