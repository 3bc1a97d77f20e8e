#pragma once

#include "Scene/Hub/MajorLayer.h"

/// The player's home screen: the town and the hint banner.
class MajorScene : public Scene {
public:
    static MajorScene* scene();
    MajorScene();
    void setMajorLayer(MajorLayer* layer) { m_layer = layer; }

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

    // These pass to the town layer.
    void guideMission(int missionId) { m_layer->guideMission(missionId); }
    void guideHero() { m_layer->guideHero(); }
    void guideBag() { m_layer->guideBag(); }
    void guideRecruit() { m_layer->guideRecruit(); }
    void guideDungeon() { m_layer->guideDungeon(); }
    void guideCastle() { m_layer->guideCastle(); }
    void guideMine() { m_layer->guideMine(); }
    void guideCompaign() { m_layer->guideCompaign(); }
    void guideMarket() { m_layer->guideMarket(); }
    void guideMounts() { m_layer->guideMounts(); }
    void guideBlackSimith() { m_layer->guideBlackSmith(); }
    void guideBagAdjust() { m_layer->guideBagAdjust(); }
    void guideBagTouchedCard() { m_layer->guideBagTouchedCard(); }
    void guideBagTouchedBtn() { m_layer->guideBagTouchedBtn(); }
    void guideCastleTaxBtn() { m_layer->guideCastleTaxBtn(); }
    void guideCastleBuildBtn() { m_layer->guideCastleBuildBtn(); }
    void guideMineBtn1() { m_layer->guideMineBtn1(); }
    void guideMineBtn2() { m_layer->guideMineBtn2(); }
    void guideMineBtn3() { m_layer->guideMineBtn3(); }
    void guideMineBtn4() { m_layer->guideMineBtn4(); }

private:
    MajorLayer* m_layer = nullptr;
    Node* m_manorHeroLayer = nullptr;
};
