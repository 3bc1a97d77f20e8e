#pragma once

#include "Prelude.h"

struct ExpeditionOpponent;

/// The expedition screen: the map and, over it, the choice of heroes for a fight.
class ExpeditionScene : public Scene {
public:
    static Scene* scene();

    ExpeditionScene();

    void activateExpeditionHeroLayer(const ExpeditionOpponent& opponent, int expeditionId);
};
