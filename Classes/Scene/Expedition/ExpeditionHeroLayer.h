#pragma once

#include "Scene/Expedition/ExpeditionOpponent.h"
#include "Scene/Expedition/ExpeditionRules.h"
#include "Widget/Kit/ScreenLayer.h"

class ExpeditionHeroCard;
class ExpeditionScene;

/// Covers the map while the player picks the heroes for a fight, and starts it.
class ExpeditionHeroLayer : public ScreenLayer {
public:
    ExpeditionHeroLayer();

    /// The scene that closes this layer.
    void setExpeditionScene(ExpeditionScene* scene) { m_scene = scene; }
    /// The node being attacked.
    void setExpeditionId(int expeditionId) { m_expeditionId = expeditionId; }
    /// Without one, the fight button only checks the team.
    void setExpeditionOpponent(ExpeditionOpponent* opponent) { m_opponent = opponent; }

private:
    void addFrame();
    void addHeroList();
    void addTeam();

    void updateInfo();
    void updatePower();
    void onClickItem(int heroId);
    void onClickHero(int slot);

    void onClickFight();
    /// Fetches the packs that the fight needs, then starts it; nothing without an opponent.
    void checkResource();
    void startBattle();
    void startExpeditionBattleSuccessed(const char* body);
    /// Offers to send the start again.
    void apiFailed(HttpResponse* response);
    /// Closes the layer; the opponent dialog below stays open.
    void onClickReturn();

    ExpeditionScene* m_scene = nullptr;
    Ref<ExpeditionOpponent> m_opponent;
    int m_expeditionId = 0;
    /// The hero id at each place, 0 for an empty one. Picks fill the first empty place.
    std::vector<int> m_team = expeditionRules::storedTeam();
    /// By hero id.
    std::map<int, ExpeditionHeroCard*> m_entries;
    /// Those picked on this screen, as against those of the stored team.
    std::set<int> m_picked;
    std::array<Node*, expeditionRules::kTeamSize> m_slots;
    Label* m_power;
};
