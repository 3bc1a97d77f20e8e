#pragma once

#include "Widget/Kit/TouchLayer.h"

enum class FORT_BUILD { exploration = 1, teamCampaign, heroStar, heroAdvance, munitionStore, backToCity };

/// The picture of the fort, which is dragged sideways, with its buildings and the resource bar.
class FortLayer : public TouchLayer {
public:
    FortLayer();

    void buildTouched(FORT_BUILD building);

private:
    /// Gives the node that has the middle of the picture as its origin.
    Node* addGrounds();
    void addBuildings(Node* grounds);
};

class FortScene : public Scene {
public:
    static FortScene* scene();
};
