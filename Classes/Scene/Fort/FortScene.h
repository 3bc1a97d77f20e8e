#pragma once

#include "Widget/Kit/TouchLayer.h"

class FortScene;

enum class FORT_BUILD { exploration = 1, teamCampaign, heroStar, heroAdvance, munitionStore, backToCity };

/// The picture of the fort, which is dragged sideways, with its buildings and the resource bar.
class FortLayer : public TouchLayer {
public:
    explicit FortLayer(FortScene* fortScene);

    void buildTouched(FORT_BUILD building);

private:
    /// Gives the node that has the middle of the picture as its origin.
    Node* addGrounds();
    void addBuildings(Node* grounds);

    FortScene* m_fortScene;
};

/// The fort. Each visit to a building makes its screen anew, and the screen removes itself.
class FortScene : public Scene {
public:
    static FortScene* scene();

    void activateExplorationLayer();
    void activateHeroStarLayer();
    void activateHeroAdvancedLayer();
    void activateMunitionStoreLayer();
};
