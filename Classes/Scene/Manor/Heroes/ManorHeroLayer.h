#pragma once

#include "Widget/Kit/ScreenLayer.h"

class LittleHeroViewItem;
class MajorScene;
class ManorHeroDetailLayer;
class ManorHeroItem;
class ManorHeroTips;
class MenuItemScaleImage;
class ScrollView;

/// The heroes' hall: the catalogue of all heroes, and the bonuses for collecting them.
class ManorHeroLayer : public ScreenLayer {
public:
    ManorHeroLayer();

    /// The hub scene that opened the screen, and removes it.
    void setMajorScene(MajorScene* scene) { m_majorScene = scene; }
    /// Lists the heroes of the chosen occupation anew.
    void updateInfo();

    /// Nothing for a hero without a master row.
    void activateManorHeroDetailLayer(int heroId);
    /// A portrait's tap: the detail of its hero.
    void onClickItem(const LittleHeroViewItem* card);

private:
    void addFilters(Node* board);
    ScrollView* addList(Node* board, Rect frame);
    void addBonuses(Node* board);

    // The filters, by occupation.
    void onClickAll();
    void onClickSoldier();
    void onClickMaster();
    void onClickHunter();
    void onClickSacrifice();

    /// Chooses the heroes of an occupation, or all of them for 0.
    void showOccupation(int occupation);
    void returnTouched();
    void activateManorHeroTips(int manorHeroId, ManorHeroItem* item);

    MajorScene* m_majorScene = nullptr;
    /// 0 for every occupation.
    int m_occupation = 0;
    /// By occupation.
    std::vector<MenuItemScaleImage*> m_filters;
    ScrollView* m_portraits;
    ManorHeroDetailLayer* m_detail = nullptr;
    ManorHeroTips* m_question = nullptr;
};
