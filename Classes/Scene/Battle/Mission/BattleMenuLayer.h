#pragma once

#include "Scene/Battle/Hud/OneTeamMenuLayer.h"

class BuildBloodBar;
class DefenceBattleLayer;

/// The display of a battle for a building, with the building's health and the count of waves.
class BattleMenuLayer : public OneTeamMenuLayer {
public:
    static BattleMenuLayer* createWithBattleLayer(DefenceBattleLayer* layer);
    explicit BattleMenuLayer(DefenceBattleLayer* layer);

    /// Once, by the scene: the building's bar, the heroes and the castellan's skills for that mission.
    void updateInfo(int missionId);

    void setWaveInfo(int current, int total);
    void addWaveInfo(int count) { setWaveInfo(m_wave + count, m_waves); }
    void addKillCount(int heroId, int count);
    void updateBuildBloodInfo(float health);
    void changeBuildBloodInfo(float change);

    /// Draws the eye to the quit button, which even a beginner then has: for a battle that gets no result screen.
    void offerQuit();
    /// Does nothing.
    void clicked() {}

private:
    void addWavePanel();
    void addBuildingBar(int missionId);
    void returnTouched();
    /// The player has confirmed leaving.
    void missionReturn();

    Weak<DefenceBattleLayer> m_layer;
    int m_wave = 0;
    int m_waves = 0;
    Node* m_quitButton;
    Label* m_waveLabel;
    BuildBloodBar* m_buildingBar;
};
