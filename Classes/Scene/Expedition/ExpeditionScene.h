#pragma once

#include "Prelude.h"

class ExpeditionOpponent;
class ExpeditionHeroLayer;
class ExpeditionRuleLayer;

/// The expedition screen: the map and, over it, the choice of heroes for a fight.
class ExpeditionScene : public Scene {
public:
    static Scene* scene();

    ExpeditionScene();

    void activateExpeditionHeroLayer(ExpeditionOpponent* opponent, int expeditionId);
    void deactivateExpeditionHeroLayer();
    /// A new rules dialog each time, so that it opens at the top of its text.
    void activateExpeditionRuleLayer();

    ExpeditionHeroLayer* getExpeditionHeroLayer() const { return m_heroes; }
    void setExpeditionHeroLayer(ExpeditionHeroLayer* layer) { m_heroes = layer; }
    ExpeditionRuleLayer* getExpeditionRuleLayer() const { return m_rules; }
    void setExpeditionRuleLayer(ExpeditionRuleLayer* layer) { m_rules = layer; }

private:
    ExpeditionRuleLayer* m_rules = nullptr;
    ExpeditionHeroLayer* m_heroes = nullptr;
};
