#pragma once

#include "Scene/Hub/MajorLayer.h"

/// The player's home screen: the town and the hint banner.
class MajorScene : public Scene {
public:
    static MajorScene* scene();
    MajorScene();

    /// Whether the manor's hall of heroes lies over the town and the hint banner.
    bool showsManorHeroLayer() const { return m_manorHeroLayer != nullptr; }

    /// Shows the sign-in panel, on its level rewards if asked.
    void activateMainSignLayer(bool showLevel);
    void activateManorHeroLayer();
    void deactivateManorHeroLayer();

    // ---- For the tutorial. Each does what the player's own touch would.

    void setMenuOn() { m_layer->setMenuOn(); }
    void closeActivateLayer() { m_layer->closeActivateLayer(); }
    void setOriginalOffset(float x) { m_layer->setOriginalOffset(x); }

    /// Opens the mission map, at that mission unless it is 0.
    void guideMission(int missionId);
    void guideHero() { m_layer->menuItemTouched(MenuEntry::heroes); }
    void guideBag() { m_layer->menuItemTouched(MenuEntry::bag); }
    void guideRecruit() { m_layer->buildTouched(MAJOR_BUILD::recruit); }
    void guideDungeon() { m_layer->buildTouched(MAJOR_BUILD::dungeon); }
    void guideCastle() { m_layer->buildTouched(MAJOR_BUILD::castle); }
    void guideMine() { m_layer->buildTouched(MAJOR_BUILD::mine); }
    void guideCompaign() { m_layer->buildTouched(MAJOR_BUILD::compaign); }
    void guideMarket() { m_layer->buildTouched(MAJOR_BUILD::market); }
    void guideMounts() { m_layer->buildTouched(MAJOR_BUILD::mounts); }
    void guideBlackSimith() { m_layer->guideBlackSmith(); }

    void guideBagAdjust();
    void guideBagTouchedCard();
    void guideBagTouchedBtn();
    void guideCastleTaxBtn();
    void guideCastleBuildBtn();
    void guideMineBtn1();
    void guideMineBtn2();
    void guideMineBtn3();
    void guideMineBtn4();

private:
    MajorLayer* m_layer;
    Node* m_manorHeroLayer = nullptr;
};
