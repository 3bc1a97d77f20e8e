#pragma once

#include "Model/Fwd.h"
#include "Scene/Fort/Growth/GrowthScreen.h"

class HeroAdvancedPanel;
class HeroAdvancedSuccessLayer;
class HeroViewItem;
class TableView;

/// Advances heroes of ten stars or more, one step at a time.
class HeroAdvancedLayer : public GrowthScreen {
public:
    HeroAdvancedLayer();

private:
    void deactivateFrom(FortScene& scene) const override;
    void addHeroList();
    Node* makeCell(int index) const;

    void updateInfo();
    void select(int index);
    void updateHeroInfo();
    void showCosts(const PlayerHero& hero, const HeroAdvancedInfo* step);
    void heroAdvance();
    void heroAdvanceSuccessed(const char* body);
    void showResult(const PlayerHero* advanced);
    void updatePlayerHero(PlayerHero* advanced);

    /// Keeps its order for as long as the screen is open.
    std::vector<Ref<PlayerHero>> m_heroes;
    int m_selected = -1;
    TableView* m_table = nullptr;
    HeroViewItem* m_card;
    HeroAdvancedPanel* m_current;
    HeroAdvancedPanel* m_next;
    ItemIcon* m_material;
    ItemIcon* m_contract;
    MenuItem* m_button;
    HeroAdvancedSuccessLayer* m_result = nullptr;
};
