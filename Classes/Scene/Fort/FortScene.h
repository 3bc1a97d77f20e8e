#pragma once

#include "Widget/Kit/TouchLayer.h"

class FortScene;
class FortScreen;

enum class FORT_BUILD { exploration = 1, teamCampaign, heroStar, heroAdvance, munitionStore, backToCity };

/// The picture of the fort, which is dragged sideways, with its buildings and the resource bar.
class FortLayer : public TouchLayer {
public:
    explicit FortLayer(FortScene* fortScene);

    /// The scene whose screens the buildings open.
    void setFortScene(FortScene* fortScene) { m_fortScene = fortScene; }
    void buildTouched(FORT_BUILD building);

private:
    /// Gives the node that has the middle of the picture as its origin.
    Node* addGrounds();
    void addBuildings(Node* grounds);

    FortScene* m_fortScene;
};

/// The fort. Each visit to a building makes its screen anew; its return closes it through the scene.
class FortScene : public Scene {
public:
    static FortScene* scene();

    void activateExplorationLayer();
    void activateHeroStarLayer();
    void activateHeroAdvancedLayer();
    void activateMunitionStoreLayer();

    // Each does nothing while its screen is not open.
    void deactivateExplorationLayer() { deactivate(m_exploration); }
    void deactivateHeroStarLayer() { deactivate(m_heroStar); }
    void deactivateHeroAdvancedLayer() { deactivate(m_heroAdvanced); }
    void deactivateMunitionStoreLayer() { deactivate(m_munitionStore); }

private:
    void activate(FortScreen*& slot, FortScreen* screen);
    void deactivate(FortScreen*& slot);

    // Each holds its screen exactly while it is open.
    FortScreen* m_exploration = nullptr;
    FortScreen* m_heroStar = nullptr;
    FortScreen* m_heroAdvanced = nullptr;
    FortScreen* m_munitionStore = nullptr;
};
