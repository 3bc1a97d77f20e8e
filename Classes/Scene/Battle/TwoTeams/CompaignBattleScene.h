#pragma once

#include "Scene/Battle/TwoTeams/TwoTeamBattleLayer.h"

/// The screen of an arena fight.
class CompaignBattleScene : public Scene {
public:
    static Scene* scene(CompaignBattleEntity* battle);
};

/// Reports the outcome, and shows it with the rank that the server answers.
class CompaignBattleLayer : public TwoTeamBattleLayer {
public:
    explicit CompaignBattleLayer(CompaignBattleEntity* battle);

private:
    void reportEnd(bool won) override;
    void endBattleSuccessed(const char* body);
};
