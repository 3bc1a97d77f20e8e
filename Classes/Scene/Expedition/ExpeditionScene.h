#pragma once

#include "Prelude.h"

struct ExpeditionOpponent;

/// The expedition screen: the map and, over it, the choice of heroes for a fight.
class ExpeditionScene : public Scene {
public:
    static Scene* scene();

    ExpeditionScene();

    void activateExpeditionHeroLayer(const ExpeditionOpponent& opponent, int expeditionId);
    /// A new rules dialog each time, so that it opens at the top of its text.
    void activateExpeditionRuleLayer();

private:
    Node* m_rules = nullptr;
};
