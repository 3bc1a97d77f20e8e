#pragma once

#include "Scene/Hero/Panels/HeroBasePanel.h"

class MainBagLayer;

/// One destiny: the heroes that it needs and what it gives.
class DestinyCell : public Sprite {
public:
    DestinyCell();

    /// A cell is filled once; an unknown destiny leaves it empty.
    void updateInfo(int destinyId);
    void updateInfo(const DestinyInfo* destiny);

private:
    void addHeroes(const DestinyInfo& destiny);
    void addEffect(const DestinyInfo& destiny);

    Sprite* m_namePlate;
};

/// The fourth tab: a hero's fixed destinies, or the castellan's fate stone and those that it lists.
class HeroDestinyPanel : public HeroBasePanel {
public:
    explicit HeroDestinyPanel(HeroLayer* heroLayer);

    void updateInfo(const PlayerHero* hero);
    /// Shows the same hero again, after the bag has set a stone.
    void updateDestiny();

private:
    void showDestinies(const std::vector<int>& destinyIds, float viewHeight, float indent);
    void showStone(int itemId);
    void showEmptySlot();
    void openBag();
    void unUseDestiny();
    void unUseDestinySuccess(const char* body);

    Sprite* m_hint;
    Sprite* m_stoneArea;
    MainBagLayer* m_bag = nullptr;
};
