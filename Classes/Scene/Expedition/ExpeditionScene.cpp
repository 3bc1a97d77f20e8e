/*
 * Holds the map layer and lays the rules or the choice of heroes over it on request. The map gets
 * a pointer to the scene and calls back through it.
 */
#include "Scene/Expedition/ExpeditionScene.h"

#include "Scene/Expedition/ExpeditionDialogs.h"
#include "Scene/Expedition/ExpeditionHeroLayer.h"
#include "Scene/Expedition/ExpeditionLayer.h"
#include "Widget/Kit/Build.h"

Scene* ExpeditionScene::scene() {
    return make<ExpeditionScene>();
}

ExpeditionScene::ExpeditionScene() {
    add(make<ExpeditionLayer>())->setExpeditionScene(this);
}

void ExpeditionScene::activateExpeditionRuleLayer() {
    if (m_rules) m_rules->removeFromParent();
    m_rules = ui::place(this, make<ExpeditionRuleLayer>()).get();
    m_rules->activate();
}

void ExpeditionScene::activateExpeditionHeroLayer(ExpeditionOpponent* opponent, int expeditionId) {
    m_heroes = ui::place(this, make<ExpeditionHeroLayer>()).z(100);
    m_heroes->setExpeditionScene(this);
    m_heroes->setExpeditionId(expeditionId);
    m_heroes->setExpeditionOpponent(opponent);
}

void ExpeditionScene::deactivateExpeditionHeroLayer() {
    if (!m_heroes) return;
    m_heroes->removeFromParent();
    // Forgotten at once, so that a second call finds nothing to remove and the getter doesn't hand
    // out a layer already taken down.
    m_heroes = nullptr;
}
