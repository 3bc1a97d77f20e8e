#pragma once

#include "Model/Fwd.h"
#include "Scene/Fort/Growth/GrowthScreen.h"
#include "Widget/Icon/LittleHeroViewItem.h"

class HeroAdvancedPanel;
class HeroAdvancedSuccessLayer;
class HeroViewItem;
class TableView;

/// The rules of advancing a hero.
class HeroAdvancedRuleLayer : public GrowthRules {
public:
    HeroAdvancedRuleLayer();
};

/// A hero of the list, framed while chosen.
class LittleHeroViewItemCell : public LittleHeroViewItem {
public:
    /// Its tag in the row of the list that holds it.
    static constexpr int kTag = 100;

    LittleHeroViewItemCell();

    /// Frames the card; unlike the card's own selection it does not fade it.
    void select(bool selected);

private:
    NineSlice* m_frame;
};

/// Advances heroes of ten stars or more, one step at a time.
class HeroAdvancedLayer : public GrowthScreen {
public:
    HeroAdvancedLayer();

    /// Made on first use.
    HeroAdvancedSuccessLayer* getHeroAdvancedSuccessLayer();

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
